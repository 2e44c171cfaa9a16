// What every assistant's Aceptar shares: the placeholder header of a declaration not saved
// yet, and all-or-nothing writes that a failure or another program's lock leaves undone.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/FrmAnexo103.h"
#include "assistants/FrmAnexo105.h"
#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexo128.h"
#include "core/ui/AbreFormulario.h"

#include <QProcess>
#include <sqlite3.h>

// Adds direct SQL, used for triggers and a table rename, and a reader of the declarant's CAB rows.
class Protocolo : public AsistentesFixture {
protected:
    // The statement runs on the same connection handle as the program. A failing ASSERT returns
    // only from this helper, not from the test.
    void sqlite(const char *sentencia)
    {
        ASSERT_EQ(sqlite3_exec(database()->handle(), sentencia, nullptr, nullptr, nullptr), SQLITE_OK) << sentencia;
    }
    // Returns empty when no CAB row exists for kRuc, and one line per row otherwise.
    QString cabecera() const { return filas(QStringLiteral("CAB"), QString::fromLatin1(kRuc)).join(u'\n'); }
};

TEST_F(Protocolo, CabeceraProvisionalUnaVez)
{
    const QString ruc = QString::fromLatin1(kRuc);
    // The form itself is never saved. The first assistant's Aceptar must write a placeholder
    // header for the new declaration.
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, ruc);
        asistente<FrmAnexo103>(f, 103, [&](FrmAnexo103 &a) { a.CmdGrabar->click(); });
        const QString primera = cabecera();
        // replace puts the RUC in the first column, the only "<null>" followed by "|6".
        EXPECT_EQ(primera, QStringLiteral("<null>|6|2004|0971|<null>|<null>|<null>|<null>|<null>|<null>|<null>|0")
                               .replace(QStringLiteral("<null>|6"), ruc + QStringLiteral("|6")));
        // A second assistant's Aceptar finds the header and leaves it unchanged.
        asistente<FrmAnexo105>(f, 105, [&](FrmAnexo105 &a) { a.CmdGrabar->click(); });
        EXPECT_EQ(cabecera(), primera);
    });
}

// A declaration opened as new keeps iAccion 0 after its first save: the saved header stays as
// saved, and Salir without saving again keeps the declaration.
TEST_F(Protocolo, TrasGrabarLaCabeceraGuardadaQueda)
{
    core::giOpcionMenu = 0;
    abre(0, {}, [&](Frm869 &f) {
        // The form is saved before any assistant runs. The saved header must differ from the
        // placeholder's trailing "|0".
        declaracionValida(f);
        grabar(f);
        ASSERT_EQ(textos(), QStringList{kExito});
        const QString guardada = cabecera();
        ASSERT_FALSE(guardada.endsWith(QStringLiteral("|0")));
        asistente<FrmAnexo103>(f, 103, [&](FrmAnexo103 &a) {
            escribe(a.TxtMonto.at(0), QStringLiteral("800"));
            a.CmdGrabar->click();
        });
        asistente<FrmAnexo128>(f, 128, [&](FrmAnexo128 &a) { a.CmdGrabar->click(); });
        // Assistants saving after the form save leave the saved header untouched.
        EXPECT_EQ(cabecera(), guardada);
        // The next message box is answered No, and Cancelar closes the form without a second save.
        respuestas = {ui::vbNo};
        f.CmdCancelar->click();
        EXPECT_FALSE(f.isVisible());
    });
    // Both the header and box 520 from the 103 assistant remain after closing.
    EXPECT_FALSE(cabecera().isEmpty());
    EXPECT_EQ(fila(520), QStringLiteral("800"));
}

// A failure at the last write leaves every table as it was; the error shows and the
// assistant stays open as typed.
TEST_F(Protocolo, FalloEnLaUltimaEscrituraNoDejaNada)
{
    const QString ruc = QString::fromLatin1(kRuc);
    // Boxes 520 and 881 already hold values, so a failed save that had deleted them would show up
    // against the snapshot.
    grabaCasilla(ruc, QStringLiteral("520"), QStringLiteral("10"));
    grabaCasilla(ruc, QStringLiteral("881"), QStringLiteral("10"));
    // These triggers make the inserts of DET boxes 545 and 879, and TMPACTA rows with per_pag
    // '200503', abort.
    sqlite("CREATE TRIGGER falla545 BEFORE INSERT ON DET WHEN NEW.CASILLA IN ('545', '879') "
           "BEGIN SELECT RAISE(ABORT, 'falla'); END");
    sqlite("CREATE TRIGGER falla200503 BEFORE INSERT ON TMPACTA WHEN NEW.per_pag = '200503' "
           "BEGIN SELECT RAISE(ABORT, 'falla'); END");
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, ruc);
        // An existing TMPACTA row is added before the snapshot, so any delete of it that is not
        // undone would also be caught.
        database()->Execute(QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, tipo_asist, "
                                           "factor) VALUES ('200401', '7', ' ', ' ', ' ', '4', 1)"),
                            db::dbFailOnError);
        const auto antes = todas();
        // Each failed Aceptar must give exactly one Error message, keep the window and the typed
        // text, and leave every table equal to the snapshot. A failing ASSERT leaves only this
        // lambda.
        const auto falla = [&](QPushButton *aceptar, QLineEdit *campo, const QString &escrito) {
            mensajes.clear();
            aceptar->click();
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
            EXPECT_TRUE(aceptar->window()->isVisible());
            EXPECT_EQ(campo->text(), escrito);
            EXPECT_EQ(todas(), antes);
        };
        double total = asistente<FrmAnexo103>(f, 103, [&](FrmAnexo103 &a) {
            a.TxtMonto.at(0)->setText(QStringLiteral("5"));
            a.TxtMonto.at(25)->setText(QStringLiteral("9"));
            falla(a.CmdGrabar, a.TxtMonto.at(0), QStringLiteral("5"));
            a.CmdCancelar->click();
        });
        // Cancelar after a failed save returns 0.
        EXPECT_EQ(total, 0);
        total = asistente<FrmAnexo108>(f, 108, [&](FrmAnexo108 &a) {
            a.TxtMonto.at(3)->setText(QStringLiteral("40"));
            a.OptArrastre2003->selecciona(0);
            falla(a.CmdGrabar, a.TxtMonto.at(3), QStringLiteral("40"));
            // The failed save does not set dTotal.
            EXPECT_EQ(a.dTotal, 0);
            a.TxtMonto.at(3)->setText(QString());
            a.TxtMonto.at(0)->setText(QString());
            a.CmdCancelar->click();
        });
        EXPECT_EQ(total, 0);
        total = asistente<FrmAnexo128>(f, 128, [&](FrmAnexo128 &a) {
            a.TxtPagos.at(15)->setText(QStringLiteral("3"));
            falla(a.CmdGrabar, a.TxtPagos.at(15), QStringLiteral("3"));
            a.cmdCerrar->click();
        });
        EXPECT_EQ(total, 0);
    });
}

// Another program writing: Aceptar waits its moment, then says the database is locked and
// keeps what was typed; once the lock is gone it stores.
TEST_F(Protocolo, BloqueoDeOtroProgramaSinEspera)
{
    // The busy timeout is 200 ms, so a locked write gives up quickly instead of hanging the test.
    core::gdbDatos->setBusyTimeout(200);
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, QString::fromLatin1(kRuc));
        asistente<FrmAnexo105>(f, 105, [&](FrmAnexo105 &a) {
            escribe(a.TxtMonto.at(0), QStringLiteral("100"));
            // A separate sqlite3 shell takes a write lock with BEGIN IMMEDIATE. Waiting for the
            // SELECT's output makes sure the lock is held before Aceptar runs.
            QProcess otro;
            otro.start(QStringLiteral("sqlite3"), {databasePath()});
            ASSERT_TRUE(otro.waitForStarted());
            otro.write("BEGIN IMMEDIATE; SELECT 'bloqueada';\n");
            ASSERT_TRUE(otro.waitForReadyRead(10000));
            mensajes.clear();
            a.CmdGrabar->click();
            // The shell rolls back and quits, releasing the lock before the second Aceptar.
            otro.write("ROLLBACK;\n.quit\n");
            otro.closeWriteChannel();
            otro.waitForFinished(10000);
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
            // The message is the standard locked-record text with " (3218)" appended.
            EXPECT_EQ(mensajes[0].text, db::standardText(db::err::RecordLockedNow) + QStringLiteral(" (3218)"));
            EXPECT_TRUE(a.isVisible());
            EXPECT_EQ(a.TxtMonto.at(0)->text(), QStringLiteral("100"));
            a.CmdGrabar->click();
            EXPECT_FALSE(a.isVisible());
        });
    });
    // The retried save stores the typed 100 in box 546.
    EXPECT_EQ(fila(546), QStringLiteral("100"));
}

// A load that fails shows the error and closes the assistant with 0.
TEST_F(Protocolo, CargaFallidaCierraConCero)
{
    // With DET renamed away, the assistant's load fails.
    sqlite("ALTER TABLE DET RENAME TO DET_APARTE");
    bool visible = true;
    ui::setModalInterceptor([&](QDialog *d) {
        d->show();
        QApplication::processEvents();
        // Visibility is read after the show's events have been processed. False means the dialog
        // closed itself during its load.
        visible = d->isVisible();
        return d->result();
    });
    const QVariant total = core::AbreFormulario(QString::fromLatin1(kRuc), 1, QStringLiteral("frmAnexo105"), QString(),
                                                QString(), false, QString());
    EXPECT_EQ(total.toDouble(), 0);
    EXPECT_FALSE(visible);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
}

// The RUC as handed over may carry blanks: rows are read, deleted and written under the trimmed one.
TEST_F(Protocolo, RucConBlancos)
{
    const QString ruc = QString::fromLatin1(kRuc);
    // The header and box 547 are stored under the trimmed RUC, and the dialog is opened with one
    // blank before it and two after.
    grabaCabecera(ruc);
    grabaCasilla(ruc, QStringLiteral("547"), QStringLiteral("30"));
    QString mostrado;
    ui::setModalInterceptor([&](QDialog *d) {
        auto *a = static_cast<FrmAnexo105 *>(d);
        a->show();
        QApplication::processEvents();
        // The 30 shown proves the load read under the trimmed RUC.
        mostrado = a->TxtMonto.at(1)->text();
        a->TxtMonto.at(1)->setText(QString());
        a->TxtMonto.at(2)->setText(QStringLiteral("45"));
        a->CmdGrabar->click();
        return a->result();
    });
    const QVariant total = core::AbreFormulario(QStringLiteral(" ") + ruc + QStringLiteral("  "), 1,
                                                QStringLiteral("frmAnexo105"), QString(), QString(), false, QString());
    EXPECT_EQ(mostrado, QStringLiteral("30"));
    EXPECT_EQ(total.toDouble(), 45);
    // Of boxes 546 to 552 only 548 remains. The emptied 547 was deleted under the trimmed RUC.
    EXPECT_EQ(casillas(546, 552), QStringList{QStringLiteral("548=45")});
}
