/*
 * Tests the dialog that lists stored, unsent declarations, built from CAB joined with CONT. It
 * covers the SQL from ArmaSQLGuardadas, which rows each user sees, and the captions, help and
 * state pictures for each iOpcion. It also covers modifying through the scripted declaration form,
 * deleting across ten tables, and failed deletes or loads. SetUp adds a declarant whose RUC has a
 * trailing blank and whose name is padded, then declarations in states 0, 9 and 1, plus one for
 * another user. completa fills every detail table, the trial balance and a working copy, then
 * sends the declaration, so a delete can be shown to leave all of those alone. abre sets iOpcion
 * before showing the dialog and closes it with CmdOpciones_Click(1).
 */
#include "core/data/Declaraciones.h"
#include "core/ui/FrmContAbrir.h"
#include "host/DemoDeclarations.h"
#include "host/Envio.h"
#include "platform/db/Sql.h"
#include "platform/ui/QueryGrid.h"
#include "tests/core/ui/Escenario.h"

#include <QGuiApplication>
#include <QPushButton>
#include "tests/support/DobleClic.h"
#include <sqlite3.h>

namespace {

const QString kAndes = QStringLiteral("20512345671");
const QString kCanaveral = QStringLiteral("20600987659");
const QString kBlancos = QStringLiteral("20100000009 "); // a RUC stored with a trailing blank

// These eight tables, with DET and CAB, are the ten a delete clears.
const char *const kTablasGuardadas[] = {"F971VEHIC", "F971GNDOMRRTA", "F971REDUIT", "F971CASEF", "F971MOV_IME",
                                        "F971MOVDA_IME", "F971NODOMIC", "ACTA"};

class Guardadas : public Escenario {
protected:
    void SetUp() override
    {
        Escenario::SetUp();
        if (HasFatalFailure())
            return;
        host::addDeclarant(*database(), kBlancos, QStringLiteral("  CON BLANCOS  "), host::kDemoUser);
        host::addStoredDeclaration(*database(), kAndes, 0, {{"100", "1500"}});
        host::addStoredDeclaration(*database(), kCanaveral, 9, {{"100", "10"}});
        host::addStoredDeclaration(*database(), kBlancos, 1, {{"100", "7"}});
        host::addStoredDeclaration(*database(), QStringLiteral("20451877233"), 0, {}); // another user's
    }

    // Every row of the declaration in the stored tables and beyond them.
    void completa(const QString &ruc)
    {
        for (const char *t : kTablasGuardadas)
            host::addDetailRows(*database(), QString::fromLatin1(t), ruc, 2);
        // F971BALANCE and TMPF971CASEF are filled beyond the deleted set; the send adds HCAB and
        // HDET rows.
        host::addDetailRows(*database(), "F971BALANCE", ruc, 2);
        host::addDetailRows(*database(), "TMPF971CASEF", ruc, 1);
        host::EnviaDeclaracion(*database(), ruc);
    }

    void sqlite(const char *sql)
    {
        // ASSERT in a void helper: a failure ends only this helper, and gtest records it as fatal.
        ASSERT_EQ(sqlite3_exec(database()->handle(), sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

    long filas(const char *tabla, const QString &ruc)
    {
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DOC_ID_D=%2")
                          .arg(QLatin1String(tabla), db::sqlQuote(ruc)));
    }

    // Opens the list with the operation and runs the script inside it.
    void abre(qint16 opcion, std::function<void(core::FrmContAbrir &)> guion)
    {
        guiones[QStringLiteral("core::FrmContAbrir")] = [guion](QDialog *d) {
            auto *f = static_cast<core::FrmContAbrir *>(d);
            guion(*f);
            f->CmdOpciones_Click(1);
        };
        core::FrmContAbrir f(principal.get());
        // iOpcion must be set before showModal, since the dialog's captions and help depend on it.
        f.iOpcion = opcion;
        ui::showModal(&f);
    }
};

} // namespace

TEST_F(Guardadas, ListQueryFiltersByTheUsersType)
{
    core::gsUsuario = host::kDemoUser;
    // Period and form come from the fixture's gsPeriodo "2004" and gsFormulario "0971", the user
    // from gsUsuario. Ordering by RUC ascending is why "20100000009 " comes first.
    EXPECT_EQ(core::ArmaSQLGuardadas(),
              QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.ESTADO FROM CAB AS A, CONT AS B"
                             " WHERE A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND"
                             " A.PERIODO='2004' AND A.FORMULARIO='0971'  AND B.USUARIO='CONTADOR'"
                             " ORDER BY A.DOC_ID_D ASC"));
    struct Caso { QString usuario; QStringList rucs; };
    const Caso casos[] = {
        {host::kSupervisor, {kBlancos, QStringLiteral("20451877233"), kAndes, kCanaveral}}, // type "0"
        {host::kDemoUser, {kBlancos, kAndes, kCanaveral}},                                  // type "1"
        {QStringLiteral("O'NADIE"), {}},                                                     // not in CLAVES
    };
    for (const Caso &c : casos) {
        core::gsUsuario = c.usuario;
        QStringList vistos;
        abre(1, [&vistos](core::FrmContAbrir &f) {
            // Each row is made current in turn and its column 0 read through the grid.
            for (int r = 0; r < f.grdContrib()->rowCount(); ++r) {
                f.grdContrib()->setCurrentRow(r);
                vistos << f.grdContrib()->text(0);
            }
        });
        EXPECT_EQ(vistos, c.rucs) << c.usuario.toStdString();
    }
    EXPECT_TRUE(avisos.empty());
}

TEST_F(Guardadas, CaptionsStatePicturesAndHelpByOperation)
{
    abre(3, [](core::FrmContAbrir &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Eliminar Declaraciones"));
        EXPECT_EQ(f.CmdOpciones(0)->text(), QStringLiteral("&Eliminar"));
        EXPECT_EQ(f.HelpContextID(), 1019);
        EXPECT_EQ(f.size(), QSize(517, 302));
        auto *m = f.grdContrib()->queryModel();
        // Rows by RUC: state 1, 0, 9.
        EXPECT_TRUE(m->data(m->index(0, 4), Qt::DecorationRole).isValid());
        EXPECT_FALSE(m->data(m->index(1, 4), Qt::DecorationRole).isValid());
        EXPECT_EQ(m->data(m->index(2, 4), Qt::DecorationRole).value<QPixmap>().size(), QSize(23, 16));
    });
    abre(7, [](core::FrmContAbrir &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Actualizar Declaraciones"));
        EXPECT_EQ(f.CmdOpciones(0)->text(), QStringLiteral("&Modificar"));
        // Option 7 has no action: the click opens no form, so abiertos lists only the two list
        // dialogs.
        f.CmdOpciones_Click(0); // no operation
    });
    EXPECT_EQ(abiertos, (QStringList{"core::FrmContAbrir", "core::FrmContAbrir"}));
}

TEST_F(Guardadas, ModifyPassesTrimmedNameAndRestoresTheRow)
{
    DeclaracionGuion visto;
    guiones[QStringLiteral("DeclaracionGuion")] = [&visto](QDialog *d) {
        auto *g = static_cast<DeclaracionGuion *>(d);
        visto.iAccion = g->iAccion;
        visto.sRuc = g->sRuc;
        visto.sRazon = g->sRazon;
        visto.bHistorico = g->bHistorico;
        EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the form shows under the normal pointer";
    };
    abre(1, [&](core::FrmContAbrir &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Modificar Declaraciones"));
        f.grdContrib()->setCurrentRow(0);
        f.CmdOpciones_Click(0);
        EXPECT_EQ(visto.iAccion, 1);
        // RUC and name reach the form trimmed, from "20100000009 " and "  CON BLANCOS  ". Stored
        // declarations are not historical.
        EXPECT_EQ(visto.sRuc, QStringLiteral("20100000009"));
        EXPECT_EQ(visto.sRazon, QStringLiteral("CON BLANCOS"));
        EXPECT_FALSE(visto.bHistorico);

        f.grdContrib()->setCurrentRow(2);
        f.CmdOpciones_Click(0);
        // After the form closes, the row that was opened is remembered and made current again, and
        // the status bar shows its declarant.
        EXPECT_EQ(f.filaRecordada(), 2);
        EXPECT_EQ(f.grdContrib()->currentRow(), 2) << "the row opened is current again";
        EXPECT_EQ(barra()->numdoc(), kCanaveral);
        EXPECT_EQ(barra()->razonsocial(), QStringLiteral("MINERA CAÑAVERAL S.A."));
    });
    // Salir leaves no declarant in the status bar.
    EXPECT_EQ(barra()->numdoc(), QString());
    EXPECT_EQ(barra()->razonsocial(), QString());
    EXPECT_EQ(barra()->periodo_ejercicio(), QStringLiteral("2004"));
    EXPECT_EQ(abiertos.count(QStringLiteral("DeclaracionGuion")), 2);
}

TEST_F(Guardadas, RowChangesReachTheStatusBarOnlyWhileEnabled)
{
    abre(1, [&](core::FrmContAbrir &f) {
        f.grdContrib()->setCurrentRow(1);
        EXPECT_EQ(barra()->numdoc(), kAndes);
        // A disabled dialog does not pass row changes on, so numdoc keeps Andes.
        f.setEnabled(false);
        f.grdContrib()->setCurrentRow(2);
        EXPECT_EQ(barra()->numdoc(), kAndes);
    });
}

TEST_F(Guardadas, DeleteAsksThenRemovesExactlyTheTenTables)
{
    completa(kBlancos);
    completa(kAndes);
    // The first click is declined and leaves three rows; the second is confirmed and leaves two.
    respuestas = {ui::vbNo, ui::vbYes};
    abre(3, [&](core::FrmContAbrir &f) {
        f.grdContrib()->setCurrentRow(0);
        f.CmdOpciones_Click(0); // No
        EXPECT_EQ(f.grdContrib()->rowCount(), 3);
        f.CmdOpciones_Click(0); // Yes
        EXPECT_EQ(f.grdContrib()->rowCount(), 2);
    });
    ASSERT_EQ(avisos.size(), 2u);
    // The question holds the trimmed name after two CRLFs; its title is the window title.
    EXPECT_EQ(avisos[0].text, QStringLiteral("¿Confirma que va a eliminar la declaración de\r\n\r\nCON BLANCOS?"));
    EXPECT_EQ(avisos[0].style, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion);
    EXPECT_EQ(avisos[0].title, QStringLiteral("Eliminar Declaraciones"));

    for (const char *t : kTablasGuardadas)
        EXPECT_EQ(filas(t, kBlancos), 0) << t;
    // DET and CAB go too, which makes ten tables in all.
    EXPECT_EQ(filas("DET", kBlancos), 0);
    EXPECT_EQ(filas("CAB", kBlancos), 0);
    // Kept: its trial balance, working copy and sending; the other declarations whole.
    EXPECT_EQ(filas("F971BALANCE", kBlancos), 2);
    EXPECT_EQ(filas("TMPF971CASEF", kBlancos), 1);
    EXPECT_EQ(filas("HCAB", kBlancos), 1);
    EXPECT_EQ(filas("HDET", kBlancos), 1);
    for (const char *t : kTablasGuardadas)
        EXPECT_EQ(filas(t, kAndes), 2) << t;
    EXPECT_EQ(filas("CAB", kAndes), 1);
}

TEST_F(Guardadas, AFailingStatementLeavesEveryTableAsItWas)
{
    completa(kAndes);
    // The trigger aborts any delete on DET, after some of the ten deletes may already have run.
    sqlite("CREATE TRIGGER falla BEFORE DELETE ON DET BEGIN SELECT RAISE(ABORT, 'bloqueada'); END");
    respuestas = {ui::vbYes};
    abre(3, [&](core::FrmContAbrir &f) {
        f.grdContrib()->setCurrentRow(1);
        f.CmdOpciones_Click(0);
        EXPECT_EQ(f.grdContrib()->rowCount(), 3);
    });
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[1].title, QStringLiteral("Error"));
    EXPECT_EQ(avisos[1].style, ui::vbOKOnly);
    // The error is an OK-only "Error" message whose text holds a line feed; the list keeps its
    // three rows.
    EXPECT_TRUE(avisos[1].text.contains(QChar(10)));
    // Every table holds its rows again, so the deletes that succeeded before DET did not persist.
    for (const char *t : kTablasGuardadas)
        EXPECT_EQ(filas(t, kAndes), 2) << t;
    EXPECT_EQ(filas("DET", kAndes), 1);
    EXPECT_EQ(filas("CAB", kAndes), 1);
}

TEST_F(Guardadas, AnEmptyListDoesNothingAndAFailingLoadSaysSoAtMostTwice)
{
    // NADIE sees no rows: clicks under option 3 and 1 neither ask nor open a form.
    core::gsUsuario = QStringLiteral("NADIE");
    abre(3, [](core::FrmContAbrir &f) { f.CmdOpciones_Click(0); });
    abre(1, [](core::FrmContAbrir &f) { f.CmdOpciones_Click(0); });
    EXPECT_TRUE(avisos.empty());
    EXPECT_FALSE(abiertos.contains(QStringLiteral("DeclaracionGuion")));

    core::gsUsuario = host::kDemoUser;
    abre(1, [&](core::FrmContAbrir &f) {
        ASSERT_EQ(f.grdContrib()->rowCount(), 3);
        sqlite("ALTER TABLE CONT RENAME TO CONT_FUERA");
        // Earlier messages are cleared so the count covers only this reload.
        avisos.clear();
        f.pCargadatos();
        EXPECT_EQ(avisos.size(), 2u);
        // The failed reload gives two messages and leaves the loaded rows in place. The table is
        // renamed back before the dialog closes.
        EXPECT_EQ(f.grdContrib()->rowCount(), 3) << "the list stays as it was";
        sqlite("ALTER TABLE CONT_FUERA RENAME TO CONT");
    });
}

// A double click on a row runs the action on that row, as the action button does.
TEST_F(Guardadas, ADoubleClickOnARowOpensIt)
{
    QStringList vistos;
    guiones[QStringLiteral("DeclaracionGuion")] = [&vistos](QDialog *d) {
        vistos << static_cast<DeclaracionGuion *>(d)->sRuc;
    };
    abre(1, [&](core::FrmContAbrir &f) {
        ui::QueryGrid *g = f.grdContrib();
        ASSERT_EQ(g->rowCount(), 3);
        // Row 2 is Cañaveral in RUC order, so the form opens with that RUC.
        dobleClic(g, 2);
    });
    EXPECT_EQ(vistos, QStringList{kCanaveral});
}
