/*
 * Tests the dialog that lists sent declarations (the H* history tables). Rows are listed newest
 * first. Option 1 registers an order number through the scripted declaration form, option 3
 * deletes one sending, and option 2 only browses. SetUp stores two declarations and sends Andes
 * twice under a fixed clock a day apart, then Cañaveral once. It then gives only Andes' first
 * sending an NORDEN. abre wraps each test's script so that CmdOpciones_Click(1) closes the dialog
 * after it; the tests then inspect tables, the status bar and the recorded messages.
 */
#include "core/ui/FilaEnviada.h"
#include "core/ui/FrmContAbrirEnv.h"
#include "host/DemoDeclarations.h"
#include "host/Envio.h"
#include "platform/db/Sql.h"
#include "platform/ui/QueryGrid.h"
#include "platform/vb/Runtime.h"
#include "tests/core/ui/Escenario.h"

#include <QGuiApplication>
#include <QPushButton>
#include "tests/support/DobleClic.h"
#include <sqlite3.h>

namespace {

const QString kAndes = QStringLiteral("20512345671");
const QString kCanaveral = QStringLiteral("20600987659");

// These are the ten tables a single sending fills; the delete tests check every one of them per
// CORREL.
const char *const kTablasEnviadas[] = {"HACTA", "HDET", "HCAB", "HF971NODOMIC", "HF971MOV_IME",
                                       "HF971MOVDA_IME", "HF971VEHIC", "HF971GNDOMRRTA", "HF971REDUIT", "HF971CASEF"};

class Enviadas : public Escenario {
protected:
    void SetUp() override
    {
        Escenario::SetUp();
        if (HasFatalFailure())
            return;
        core::giOpcionMenu = 1;
        host::addStoredDeclaration(*database(), kAndes, 0, {{"100", "1500"}});
        host::addStoredDeclaration(*database(), kCanaveral, 0, {{"100", "10"}});
        for (const char *t : {"ACTA", "F971NODOMIC", "F971MOV_IME", "F971MOVDA_IME", "F971VEHIC", "F971GNDOMRRTA",
                              "F971REDUIT", "F971CASEF", "F971BALANCE"})
            host::addDetailRows(*database(), QString::fromLatin1(t), kAndes, 2);
        // Two sendings of Andes, a day apart, and one of Cañaveral.
        vb::setClock(QDateTime(QDate(2005, 3, 1), QTime(10, 0)));
        host::EnviaDeclaracion(*database(), kAndes);
        vb::setClock(QDateTime(QDate(2005, 3, 2), QTime(9, 0)));
        host::EnviaDeclaracion(*database(), kAndes);
        host::EnviaDeclaracion(*database(), kCanaveral);
        // An empty QDateTime restores the real clock for the rest of the test.
        vb::setClock({});
        database()->Execute("UPDATE HCAB SET NORDEN=1234567 WHERE CORREL='001' AND DOC_ID_D='20512345671'");
    }

    void abre(std::function<void(core::FrmContAbrirEnv &)> guion)
    {
        // guion is captured by value because this closure lives on in guiones after abre's
        // parameter is gone.
        guiones[QStringLiteral("core::FrmContAbrirEnv")] = [guion](QDialog *d) {
            auto *f = static_cast<core::FrmContAbrirEnv *>(d);
            guion(*f);
            // Button 1 closes the list once the test's script is done.
            f->CmdOpciones_Click(1);
        };
        core::FrmContAbrirEnv f(principal.get());
        ui::showModal(&f);
    }

    long filas(const char *tabla, const QString &correl)
    {
        // Counts rows of one Andes sending; RUC and CORREL go through db::sqlQuote into the SQL.
        return cuenta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE DOC_ID_D=%2 AND CORREL=%3")
                          .arg(QLatin1String(tabla), db::sqlQuote(kAndes), db::sqlQuote(correl)));
    }
};

} // namespace

TEST_F(Enviadas, SendingsNewestFirstAndTheHiddenCorrelIsUsed)
{
    DeclaracionGuion visto;
    QString nOrden;
    // Set by abre's script before the form opens, so the form's script can check that the list is
    // disabled.
    core::FrmContAbrirEnv *lista = nullptr;
    guiones[QStringLiteral("DeclaracionGuion")] = [&](QDialog *d) {
        auto *g = static_cast<DeclaracionGuion *>(d);
        visto.sRuc = g->sRuc;
        visto.sRazon = g->sRazon;
        visto.bHistorico = g->bHistorico;
        visto.sCorrel = g->sCorrel;
        visto.sNumControl = g->sNumControl;
        nOrden = core::NOrdenFilaEnviada();
        EXPECT_FALSE(lista->isEnabled()) << "the list is disabled while the form is open";
        EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the form shows under the normal pointer";
    };
    abre([&](core::FrmContAbrirEnv &f) {
        lista = &f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Registrar número de orden"));
        EXPECT_EQ(f.CmdOpciones(0)->text(), QStringLiteral("&Registrar"));
        EXPECT_EQ(f.HelpContextID(), 1020);
        EXPECT_EQ(f.size(), QSize(613, 302));
        auto *g = f.grdContrib();
        EXPECT_TRUE(g->isColumnHidden(7));
        ASSERT_EQ(g->rowCount(), 3);
        // CORREL is kept in hidden column 7. Rows 0 and 1 are Andes 002 then 001, which is newest
        // first.
        const QStringList correles = {g->queryModel()->text(0, 7), g->queryModel()->text(1, 7)};
        EXPECT_EQ(correles, (QStringList{"002", "001"}));
        // The date column is day/month/year: the 2 March 2005 sending shows "02/03/2005".
        EXPECT_EQ(g->queryModel()->text(0, 5), QStringLiteral("02/03/2005"));

        // Row 1 is the older sending, 001. After the form closes the list is enabled again and row
        // 1 is still current.
        g->setCurrentRow(1);
        f.CmdOpciones_Click(0);
        EXPECT_TRUE(f.isEnabled());
        EXPECT_EQ(g->currentRow(), 1);
    });
    EXPECT_EQ(visto.sRuc, kAndes);
    EXPECT_EQ(visto.sRazon, QStringLiteral("COMERCIAL LOS ANDES S.A.C."));
    // Forms opened from this list get bHistorico set, plus the sending's CORREL and control
    // number.
    EXPECT_TRUE(visto.bHistorico);
    EXPECT_EQ(visto.sCorrel, QStringLiteral("001"));
    EXPECT_EQ(visto.sNumControl, QStringLiteral("00000001"));
    EXPECT_EQ(nOrden, QStringLiteral("1234567"));
    EXPECT_EQ(core::NOrdenFilaEnviada(), QString()) << "no list open";
}

TEST_F(Enviadas, AFailingRegistrationLeavesTheDialogEnabled)
{
    // The form throws a database error. It is reported in a single OK-only "Error" message whose
    // text is the standard text without '|', a line feed and " 3260".
    guiones[QStringLiteral("DeclaracionGuion")] = [](QDialog *) { throw db::JetError(db::err::RecordLocked); };
    abre([&](core::FrmContAbrirEnv &f) {
        f.CmdOpciones_Click(0);
        EXPECT_TRUE(f.isEnabled());
    });
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].text, db::standardText(db::err::RecordLocked).remove('|') + QChar(10) + " 3260");
    EXPECT_EQ(avisos[0].title, QStringLiteral("Error"));
    EXPECT_EQ(avisos[0].style, ui::vbOKOnly);
}

TEST_F(Enviadas, DeleteRemovesOnlyTheChosenSending)
{
    core::giOpcionMenu = 3;
    // Answers are consumed in order: the first click is declined, the second confirmed.
    respuestas = {ui::vbNo, ui::vbYes};
    abre([&](core::FrmContAbrirEnv &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Eliminar Declaraciones Enviadas"));
        f.grdContrib()->setCurrentRow(1); // Andes 001
        f.CmdOpciones_Click(0);
        f.CmdOpciones_Click(0);
        // Only the confirmed click removes a row: 3 become 2.
        EXPECT_EQ(f.grdContrib()->rowCount(), 2);
    });
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[0].text, QStringLiteral("¿Confirma que va a eliminar la declaración seleccionada?"));
    EXPECT_EQ(avisos[0].style, ui::vbYesNo | ui::vbDefaultButton2 | ui::vbQuestion);
    for (const char *t : kTablasEnviadas) {
        EXPECT_EQ(filas(t, "001"), 0) << t;
        // The other sending whole: one header, one box, two rows of every other table.
        const bool una = QLatin1String(t) == QLatin1String("HCAB") || QLatin1String(t) == QLatin1String("HDET");
        // Sending 002 stays whole: HCAB and HDET hold one row each, every other table two.
        EXPECT_EQ(filas(t, "002"), una ? 1 : 2) << t;
    }
    // The stored declaration, its trial balance history and Cañaveral's sending are all left
    // alone.
    EXPECT_EQ(filas("HF971BALANCE", "001"), 2);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM CAB WHERE DOC_ID_D='20512345671'"), 1);
    EXPECT_EQ(cuenta("SELECT COUNT(*) FROM HCAB WHERE DOC_ID_D='20600987659'"), 1);
}

TEST_F(Enviadas, AFailedDeletionLeavesEverySendingWhole)
{
    core::giOpcionMenu = 3;
    // The trigger aborts any delete on HF971MOV_IME partway through the ten tables.
    ASSERT_EQ(sqlite3_exec(database()->handle(),
                           "CREATE TRIGGER falla BEFORE DELETE ON HF971MOV_IME BEGIN SELECT RAISE(ABORT, 'no'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    respuestas = {ui::vbYes};
    abre([&](core::FrmContAbrirEnv &f) {
        f.grdContrib()->setCurrentRow(1);
        f.CmdOpciones_Click(0);
    });
    // Two messages: the confirmation, then the error.
    ASSERT_EQ(avisos.size(), 2u);
    EXPECT_EQ(avisos[1].title, QStringLiteral("Error"));
    // Every table of sending 001 still has rows, so deletes already done on earlier tables did not
    // persist.
    for (const char *t : kTablasEnviadas)
        EXPECT_GT(filas(t, "001"), 0) << t;
}

TEST_F(Enviadas, NoSendingsGiveADisabledGridThatDoesNothing)
{
    // This user has no sendings. For options 1 and 3 the grid is disabled and a click neither asks
    // nor opens a form.
    core::gsUsuario = host::kOtherUser;
    for (int opcion : {1, 3}) {
        core::giOpcionMenu = opcion;
        abre([&](core::FrmContAbrirEnv &f) {
            EXPECT_FALSE(f.grdContrib()->isEnabled());
            f.CmdOpciones_Click(0);
        });
    }
    EXPECT_TRUE(avisos.empty());
    EXPECT_FALSE(abiertos.contains(QStringLiteral("DeclaracionGuion")));
}

TEST_F(Enviadas, StatusBarWrittenPropertyByPropertyLeavingTheKind)
{
    // esruc is preset so the test can check that the dialog leaves it untouched.
    barra()->setEsruc(QStringLiteral("0"));
    core::giOpcionMenu = 2; // design captions, Correl shown, no operation
    abre([&](core::FrmContAbrirEnv &f) {
        EXPECT_FALSE(f.grdContrib()->isColumnHidden(7));
        EXPECT_EQ(f.CmdOpciones(0)->text(), QStringLiteral("&Modificar"));
        // Selecting a row writes its RUC and the form number to the status bar at once.
        f.grdContrib()->setCurrentRow(2);
        EXPECT_EQ(barra()->numdoc(), kCanaveral);
        EXPECT_EQ(barra()->formulario(), QStringLiteral("0971"));
        f.CmdOpciones_Click(0);
    });
    // Closing clears the declarant's RUC and name but not esruc.
    EXPECT_EQ(barra()->numdoc(), QString());
    EXPECT_EQ(barra()->razonsocial(), QString());
    EXPECT_EQ(barra()->esruc(), QStringLiteral("0"));
    EXPECT_FALSE(abiertos.contains(QStringLiteral("DeclaracionGuion")));
}

TEST_F(Enviadas, AFailingLoadIsReportedAndLeavesTheListEmpty)
{
    // Renaming HCAB makes the list query fail.
    ASSERT_EQ(sqlite3_exec(database()->handle(), "ALTER TABLE HCAB RENAME TO HCAB_FUERA", nullptr, nullptr, nullptr),
              SQLITE_OK);
    abre([&](core::FrmContAbrirEnv &f) {
        EXPECT_EQ(f.grdContrib()->rowCount(), 0);
        EXPECT_FALSE(f.grdContrib()->isEnabled());
        EXPECT_EQ(f.HelpContextID(), 0) << "the failed activation sets no help";
    });
    // One message comes from the load and one from the activation. The first ends with a line feed
    // and a code, and the grid stays empty and disabled.
    ASSERT_EQ(avisos.size(), 2u); // the load, then the activation
    EXPECT_TRUE(avisos[0].text.endsWith(QStringLiteral("\n 3078")));
}

// A double click on a row registers on that row, as the action button does.
TEST_F(Enviadas, ADoubleClickOnARowOpensItsSending)
{
    QStringList vistos;
    guiones[QStringLiteral("DeclaracionGuion")] = [&vistos](QDialog *d) {
        auto *g = static_cast<DeclaracionGuion *>(d);
        vistos << g->sRuc + QLatin1Char('|') + g->sCorrel;
    };
    abre([&](core::FrmContAbrirEnv &f) {
        ui::QueryGrid *g = f.grdContrib();
        ASSERT_EQ(g->rowCount(), 3);
        // Row 1 is Andes 001, so the form opens with that RUC and CORREL.
        dobleClic(g, 1);
    });
    EXPECT_EQ(vistos, QStringList{kAndes + QStringLiteral("|001")});
}
