// The trial-balance tab of the declaration form: its grid, "&Detalle", "&Eliminar" and
// "&Importar", and the declaration's changed flag.

#include "tests/trialbalance/BalanceFixture.h"

#include "trialbalance/PestanaBalance.h"
#include "trialbalance/frmDetalleBalance.h"
#include "trialbalance/frmTransferencia.h"

#include "platform/ui/FilePicker.h"

#include <QComboBox>
#include <QHeaderView>
#include <QPushButton>
#include <sqlite3.h>

namespace {

// Correlative stored in the header when abreGuardada opens a sent declaration, and passed again as
// the fourth open parameter so the form finds that header.
const QString kCorrel = QStringLiteral("001");
// The exact text of the "&Eliminar" question; it is compared whole, so the two trailing CR-LF
// pairs must stay.
const QString kEliminar =
    QStringLiteral("¿Confirma que va a eliminar la información ingresada en el balance?") + QStringLiteral("\r\n\r\n");
const QString kConfirmar =
    QStringLiteral("La información del balance de comprobación se modificará. ¿Desea procesar el archivo?");
// Style expected on both the delete and the import questions: Yes/No buttons, question icon, and
// the second button (No) as default.
constexpr int k292 = ui::vbYesNo + ui::vbQuestion + ui::vbDefaultButton2;

// Opens the declaration form over a stored header, records every dialog the tab shows, and can
// script the import dialog.
class Pestana : public BalanceFixture {
protected:
    // Stores a header (with kCorrel only when historico), selects menu option 1 and opens the
    // form, then runs the test body on it.
    void abreGuardada(const std::function<void(Frm869 &)> &prueba, bool historico = false)
    {
        grabaCabecera(kRuc, historico ? kCorrel : QString());
        core::giOpcionMenu = 1;
        // Three parameters for an ordinary stored declaration; five for a sent one, whose third is
        // true and which also carries the correlative and one more text.
        const QVariantList p = historico ? QVariantList{kRuc, kRazon, true, kCorrel, QStringLiteral("12345678")}
                                         : QVariantList{kRuc, kRazon, false};
        abre(1, p, [&](Frm869 &f) {
            // Whatever opening the form showed or flagged is cleared here, so each test's
            // assertions see only what its own clicks caused.
            mensajes.clear();
            f.AlgunCambio = false;
            prueba(f);
        });
    }
    // The dialogs the tab showed, by class name, each closed at once unless `guion` handles it.
    std::vector<QString> mostrados;
    // Optional; while empty, each recorded dialog is just closed without any action.
    std::function<void(QDialog *)> guion;
    // The import dialog's script: the import folder chosen, one run.
    std::function<void(QDialog *)> importaEnElDialogo()
    {
        // ASSERT_TRUE inside this lambda returns only from the lambda, so a wrong dialog type ends
        // the script, not the test.
        return [this](QDialog *d) {
            auto *t = qobject_cast<balance::frmTransferencia *>(d);
            ASSERT_TRUE(t);
            t->show();
            // Points the dialog at the folder escribeImportacion writes to, so the click transfers
            // that file.
            t->listas->setPath(carpetaImportacion());
            t->cmdTransferir->click();
        };
    }
    // Replaces the fixture's dialog hook: each dialog's class name is appended in order, guion
    // runs if set, and 0 is returned as its result.
    void registraDialogos()
    {
        dialogo = [this](QDialog *d) {
            mostrados.push_back(QString::fromLatin1(d->metaObject()->className()));
            if (guion)
                guion(d);
            return 0;
        };
    }
};

TEST_F(Pestana, LaGrillaMuestraLasCuentasConSusColumnas)
{
    abreGuardada([&](Frm869 &f) {
        ui::QueryGrid *g = f.grdBalanceAPP;
        // The 334 rows are the chart bound when the form loads, before any change by this test.
        ASSERT_EQ(g->rowCount(), 334); // bound by the Load
        fija("101", "summay_d", "1234567");
        fija("101", "summay_h", "");
        // fija writes to the table directly, so the grid only shows the new values after this
        // refresh.
        f.refrescaBalance();
        auto *m = g->queryModel();
        // Code, account, fourteen amount columns and a trailing column with an empty caption.
        ASSERT_EQ(m->columnCount(), 17);
        const QStringList captions = {
            "Codigo", "Cuentas", "  Sumas del mayor                 Debe", "  Sumas del mayor                Haber",
            "Saldos al 31/12/2004            Deudor", "Saldos al 31/12/2004          Acreedor",
            "   Transferencias y         Cancelaciones                 Debe",
            "   Transferencias y         Cancelaciones                Haber", "Cuentas de balance             Activo",
            "Cuentas de balance           Pasivo", "      Resultados              por naturaleza               Pérdidas",
            "      Resultados              por naturaleza               Ganáncias",
            "Adic. y deduc. para determinar renta neta        Adiciones",
            "Adic. y deduc. para determinar renta neta       Deducciones",
            "     Determinación               del REI                        Debe",
            "     Determinación               del REI                       Haber", ""};
        for (int c = 0; c < 17; ++c)
            EXPECT_EQ(m->headerData(c, Qt::Horizontal).toString(), captions[c]) << c;
        // Rows in the chart's order; amounts grouped and right-aligned; empty stays empty.
        EXPECT_EQ(m->text(0, 0), QStringLiteral("101"));
        EXPECT_EQ(m->text(0, 1), QStringLiteral("Caja"));
        // 1234567 is shown grouped by thousands; summay_h, set to empty text, shows as empty
        // rather than as 0.
        EXPECT_EQ(m->text(0, 2), QStringLiteral("1,234,567"));
        EXPECT_EQ(m->text(0, 3), QString());
        EXPECT_EQ(m->text(0, 16), QString());
        // Amounts are right-aligned, and neither the model nor the view allows editing.
        EXPECT_EQ(m->data(m->index(0, 2), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
        EXPECT_FALSE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);
        EXPECT_EQ(g->editTriggers(), QAbstractItemView::NoEditTriggers);
    });
}

TEST_F(Pestana, DetalleSinFilaYDeVueltaEnSuFila)
{
    registraDialogos();
    QString elegida;
    guion = [&](QDialog *d) {
        auto *e = qobject_cast<balance::frmDetalleBalance *>(d);
        ASSERT_TRUE(e);
        e->show();
        // The account is read from the first six characters of the combo text and trimmed below
        // before comparing with the row's code.
        elegida = e->cboCuentas->currentText().left(6);
        e->done(0);
    };
    abreGuardada([&](Frm869 &f) {
        f.grdBalanceAPP->setCurrentRow(7);
        const QString codigo = f.grdBalanceAPP->text(0);
        f.cmdDetalleBalance->click();
        // The current row's code is handed to the detail form through this global.
        EXPECT_EQ(core::gsCodCuenta, codigo);
        EXPECT_EQ(elegida.trimmed(), codigo);
        EXPECT_EQ(f.grdBalanceAPP->currentRow(), 7);
        EXPECT_TRUE(mensajes.empty());
        // The script closes the detail with done(0), so nothing is accepted and the declaration is
        // not marked as changed.
        EXPECT_FALSE(f.AlgunCambio); // nothing accepted

        // The double click opens it too.
        f.pestanaBalance().grdBalanceAPP_DblClick();
        // The double click opened a second detail dialog, as the button did.
        EXPECT_EQ(mostrados.size(), 2u);

        // With an empty grid there is no row to send: an error is shown and no further dialog
        // opens.
        f.grdBalanceAPP->clear();
        f.cmdDetalleBalance->click();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, QStringLiteral("Tiene que seleccionar el registro a modificar."));
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(mostrados.size(), 2u);
    });
}

// A sent declaration (historico true): the tab still acts on the working table but never marks the
// declaration as changed.
TEST_F(Pestana, EnUnaEnviadaElDobleClicNoAbreNadaNiMarcaCambios)
{
    registraDialogos();
    abreGuardada(
        [&](Frm869 &f) {
            f.grdBalanceAPP->setCurrentRow(0);
            // On a sent declaration the double click records no dialog.
            f.pestanaBalance().grdBalanceAPP_DblClick();
            EXPECT_TRUE(mostrados.empty());

            // The buttons work on the working copy all the same, and nothing asks to save it.
            escribeImportacion("101|5||||||||\r\n");
            guion = importaEnElDialogo();
            f.CmdImportar->click();
            EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("5"));
            EXPECT_FALSE(f.AlgunCambio);
            // Answers the delete question, so the amounts are cleared; AlgunCambio still stays
            // false.
            respuestas = {ui::vbYes};
            f.CmdEliminar->click();
            EXPECT_EQ(conImportes(), 0);
            EXPECT_FALSE(f.AlgunCambio);
        },
        true);
}

TEST_F(Pestana, EliminarPreguntaYSiembraDeNuevo)
{
    abreGuardada([&](Frm869 &f) {
        fija("101", "summay_d", "5");
        // No leaves the amount, and no further message follows the question.
        respuestas = {ui::vbNo};
        f.CmdEliminar->click();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, kEliminar);
        EXPECT_EQ(mensajes[0].style, k292);
        EXPECT_EQ(mensajes[0].title, Frm869::caption());
        EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("5"));
        EXPECT_FALSE(f.AlgunCambio);

        // A failing reseed: shown, all rolled back, the form goes on.
        ASSERT_EQ(sqlite3_exec(database()->handle(),
                               "CREATE TRIGGER falla BEFORE INSERT ON TMPF971BALANCE BEGIN INSERT INTO NOHAY VALUES (1); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        // The trigger makes the reseed's inserts fail: the question and then an error are shown,
        // the delete is rolled back, and the single amount remains.
        respuestas = {ui::vbYes};
        mensajes.clear();
        f.CmdEliminar->click();
        ASSERT_EQ(mensajes.size(), 2u);
        EXPECT_EQ(mensajes[1].title, QStringLiteral("Error"));
        EXPECT_EQ(valor("101", "summay_d"), QStringLiteral("5"));
        EXPECT_EQ(conImportes(), 1);
        EXPECT_FALSE(f.AlgunCambio);
        // Without dropping the trigger, the next delete would fail the same way.
        ASSERT_EQ(sqlite3_exec(database()->handle(), "DROP TRIGGER falla", nullptr, nullptr, nullptr), SQLITE_OK);

        respuestas = {ui::vbYes};
        f.CmdEliminar->click();
        // A successful delete clears every amount, reseeds the descriptions and all 334 rows,
        // marks the declaration, and clears bBalanceConDatos.
        EXPECT_EQ(conImportes(), 0);
        EXPECT_EQ(valor("101", "descrip"), QStringLiteral("Caja"));
        EXPECT_EQ(f.grdBalanceAPP->rowCount(), 334);
        EXPECT_TRUE(f.AlgunCambio);
        EXPECT_FALSE(f.pestanaBalance().bBalanceConDatos);

        // An empty grid: no question at all.
        f.grdBalanceAPP->clear();
        // An empty grid skips the question entirely.
        mensajes.clear();
        f.CmdEliminar->click();
        EXPECT_TRUE(mensajes.empty());
    });
}

TEST_F(Pestana, ImportarPreguntaDesdeLaSegundaVezNoTrasEliminar)
{
    registraDialogos();
    abreGuardada([&](Frm869 &f) {
        // No data: the first import asks nothing; the dialog closes without a run.
        f.CmdImportar->click();
        // The hook closes the dialog without running an import, yet bBalanceConDatos becomes true,
        // so the next click asks.
        EXPECT_TRUE(mensajes.empty());
        EXPECT_EQ(mostrados, std::vector<QString>{"balance::frmTransferencia"});
        EXPECT_TRUE(f.pestanaBalance().bBalanceConDatos);
        EXPECT_FALSE(f.AlgunCambio);

        // The second asks, though the first brought nothing; No shows nothing.
        respuestas = {ui::vbNo};
        // No closes the question before the dialog, so the recorded count stays at one.
        f.CmdImportar->click();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, kConfirmar);
        EXPECT_EQ(mensajes[0].style, k292);
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Confirmar"));
        EXPECT_EQ(mostrados.size(), 1u);

        // After "&Eliminar" it asks nothing while no amount is entered.
        respuestas = {ui::vbYes};
        // The delete clears bBalanceConDatos, so the following import asks nothing while no amount
        // is stored.
        f.CmdEliminar->click();
        mensajes.clear();
        f.CmdImportar->click();
        EXPECT_TRUE(mensajes.empty());
        EXPECT_EQ(mostrados.size(), 2u);

        // Data entered meanwhile: it asks at once; Yes shows the dialog.
        respuestas = {ui::vbYes};
        mensajes.clear();
        f.CmdEliminar->click();
        EXPECT_FALSE(f.pestanaBalance().bBalanceConDatos);
        // An amount stored after the delete makes the import ask even though the flag is false;
        // the two messages are the delete question and this confirmation.
        fija("999", "adiciones", "1");
        respuestas = {ui::vbYes};
        f.CmdImportar->click();
        ASSERT_EQ(mensajes.size(), 2u);
        EXPECT_EQ(mensajes[1].text, kConfirmar);
        EXPECT_EQ(mostrados.size(), 3u);

        // REI amounts alone are data too: it asks before they are overwritten; No keeps them.
        respuestas = {ui::vbYes};
        f.CmdEliminar->click();
        // A single REI amount is enough to make the import ask.
        fija("128", "rei_h", "4");
        respuestas = {ui::vbNo};
        mensajes.clear();
        f.CmdImportar->click();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, kConfirmar);
        EXPECT_EQ(mostrados.size(), 3u);
        EXPECT_EQ(valor("128", "rei_h"), QStringLiteral("4"));
    });
}

TEST_F(Pestana, UnaImportacionCompletaMarcaLaDeclaracion)
{
    registraDialogos();
    // From 100 debit and 40 credit the balance is 60; adding transfers 10 and subtracting 5 gives
    // 65 in cuebal_a.
    escribeImportacion("101|100|40|10|5|||||\r\n");
    guion = importaEnElDialogo();
    abreGuardada([&](Frm869 &f) {
        f.grdBalanceAPP->setCurrentRow(3);
        f.CmdImportar->click();
        EXPECT_TRUE(f.AlgunCambio);
        // Amount columns follow the code and account columns, hence the offset of 2 before the
        // column index.
        EXPECT_EQ(f.grdBalanceAPP->queryModel()->text(0, 2 + balance::cuebal_a), QStringLiteral("65"));
        // The refresh after the import keeps the row that was current.
        EXPECT_EQ(f.grdBalanceAPP->currentRow(), 3);
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, QStringLiteral("La importación fue satisfactoria."));
    });
}

} // namespace
