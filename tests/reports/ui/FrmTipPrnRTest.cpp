/*
 * Tests the print-declarations dialog as core::AbreImpresion opens it, with the demo declarations
 * added to the database in SetUp. abre sets core::gbHistorico to choose between registered and
 * sent declarations. It registers a script that runs while the dialog is open and checks that the
 * script ran. rucs reads the grid one row at a time. The tests cover the list for each kind of
 * user, sent declarations, printing with and without annexes, the page-range dialog, and failures
 * of the printer or of the SPOOL table, checked through spool(), the report files, avisos,
 * abiertos and print::testDocuments.
 */
#include "host/DemoDeclarations.h"
#include "host/Envio.h"
#include "platform/ui/QueryGrid.h"
#include "reports/files/Escritores.h"
#include "reports/ui/FrmTipPrnR.h"
#include "reports/ui/frmImpxPag.h"
#include "reports/ui/frmPreview.h"
#include "tests/reports/ui/Impresion.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using reportes::FrmTipPrnR;
using reportes::frmImpxPag;
using reportes::frmPreview;

class DialogoImpresion : public Impresion {
protected:
    void SetUp() override
    {
        Impresion::SetUp();
        if (HasFatalFailure())
            return;
        // Added only when the base SetUp succeeded, so each test starts with the same declarants.
        host::addDemoDeclarations(*database());
    }

    // Opens the print dialog as the menu does and hands it to the script.
    void abre(bool historico, const std::function<void(FrmTipPrnR &)> &guion)
    {
        core::gbHistorico = historico;
        bool visto = false;
        guiones[QStringLiteral("FrmTipPrnR")] = [&](QDialog *d) {
            visto = true;
            guion(*static_cast<FrmTipPrnR *>(d));
        };
        EXPECT_TRUE(core::AbreImpresion(historico));
        EXPECT_TRUE(visto);
    }

    // text reads the current row, so each row is made current first. Columns 0 and 7 are joined by
    // a blank; column 7 is empty for registered declarations and holds the correlative for sent
    // ones.
    static QStringList rucs(FrmTipPrnR &f)
    {
        QStringList out;
        for (int i = 0; i < f.grdContrib()->rowCount(); ++i) {
            f.grdContrib()->setCurrentRow(i);
            out << f.grdContrib()->text(0) + u' ' + f.grdContrib()->text(7);
        }
        return out;
    }

    // The declaration report writes seven sheets.
    static void sieteHojas()
    {
        // Installs a generator in place of the report's own. It writes seven sheets, "Hoja 0" to
        // "Hoja 6", with a new sheet before each but the first, and sets giHojasDecl to 7.
        reportes::setHojasDePrueba([] {
            for (int s = 0; s < 7; ++s) {
                if (s > 0)
                    reportes::ImprimePos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, s);
                reportes::ImprimePos(1000, 1000, QStringLiteral("Hoja %1").arg(s), false, 8, s);
            }
            reportes::Estado().giHojasDecl = 7;
        });
    }
};

TEST_F(DialogoImpresion, ListaSegunElTipoDeUsuario)
{
    struct Caso {
        QString usuario;
        QStringList rucs;
    };
    const Caso casos[] = {
        {host::kSupervisor, {"20135792463 ", "20451877233 ", "20512345671 ", "20600987659 "}},
        {host::kDemoUser, {"20135792463 ", "20512345671 ", "20600987659 "}},
        {QStringLiteral("NADIE"), {}},   // missing from CLAVES: type "1", owns nothing
        {QStringLiteral("O'HARA"), {}},
        {QStringLiteral("TERCERO"), {}}, // type "2": only its own declarants, and it owns none
    };
    // The type "2" user is added once, before the loop. "NADIE" has no CLAVES row, and "O'HARA"
    // puts a quote into the user name passed to the query.
    database()->Execute(QStringLiteral("INSERT INTO CLAVES (Usuario, Tipo) VALUES ('TERCERO', '2')"));
    for (const Caso &c : casos) {
        core::gsUsuario = c.usuario;
        abre(false, [&](FrmTipPrnR &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Imprimir Declaraciones"));
            EXPECT_EQ(f.findChild<QGroupBox *>()->title(), QStringLiteral("Declaraciones Registradas"));
            EXPECT_EQ(f.grdContrib()->model()->columnCount(), 4);
            EXPECT_EQ(f.CmdImprimir(0)->text(), QStringLiteral("&Preliminar"));
            EXPECT_EQ(f.CmdImprimir(1)->text(), QStringLiteral("&Imprimir"));
            EXPECT_EQ(f.CmdImprimir(2)->text(), QStringLiteral("&Salir"));
            EXPECT_EQ(rucs(f), c.rucs) << c.usuario.toStdString();
            // The grid is enabled only when it lists something.
            EXPECT_EQ(f.grdContrib()->isEnabled(), !c.rucs.isEmpty());
            if (c.rucs.isEmpty()) {
                // Nothing to print: the buttons do nothing, Salir closes.
                f.CmdImprimir_Click(0);
                f.CmdImprimir_Click(1);
            }
            f.CmdImprimir_Click(2);
            EXPECT_FALSE(f.isVisible());
        });
    }
    // No case registered a report, showed a message or opened the page-range dialog.
    EXPECT_TRUE(spool().isEmpty());
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(abiertos.count(QStringLiteral("frmImpxPag")), 0);
}

TEST_F(DialogoImpresion, EnviadasPorRucYEnvioMasReciente)
{
    // Later than the demo's own sending of 20512345671, made today.
    vb::setClock(QDateTime(QDate(2099, 3, 1), QTime(10, 0)));
    // The clock is set before each sending, so the new sending of 20512345671 is dated 2 March
    // 2099 and comes after the one the demo made.
    host::EnviaDeclaracion(*database(), QStringLiteral("20600987659"));
    vb::setClock(QDateTime(QDate(2099, 3, 2), QTime(10, 0)));
    host::EnviaDeclaracion(*database(), QStringLiteral("20512345671"));
    core::gsUsuario = host::kSupervisor;
    abre(true, [&](FrmTipPrnR &f) {
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Imprimir Declaraciones Enviadas"));
        EXPECT_EQ(f.grdContrib()->model()->headerData(5, Qt::Horizontal).toString(), QStringLiteral("Fecha Env."));
        // Rows are ordered by RUC, and within a RUC the latest sending comes first: correlative
        // 002 before 001.
        EXPECT_EQ(rucs(f), (QStringList{"20512345671 002", "20512345671 001", "20600987659 001"}));
        f.grdContrib()->setCurrentRow(0);
        // The date column is day/month/year.
        EXPECT_EQ(f.grdContrib()->text(5), QStringLiteral("02/03/2099"));
        f.CmdImprimir_Click(2);
    });
}

TEST_F(DialogoImpresion, EnviadaImprimeElEnvioDeLaFilaElegida)
{
    // The demo's sent declaration sent again, later, with box 100 changed in between.
    const QString ruc = QStringLiteral("20512345671");
    // Box 100 is changed between the demo's sending, correlative 001, and the new one.
    database()->Execute(
        QStringLiteral("UPDATE DET SET I_VALOR='222222' WHERE DOC_ID_D='%1' AND CASILLA='100'").arg(ruc));
    vb::setClock(QDateTime(QDate(2099, 3, 1), QTime(10, 0)));
    const host::Envio segundo = host::EnviaDeclaracion(*database(), ruc);
    auto rs = database()->OpenRecordset(
        QStringLiteral("SELECT CONTROL FROM HCAB WHERE DOC_ID_D='%1' AND CORREL='001'").arg(ruc), db::dbOpenSnapshot);
    ASSERT_FALSE(rs->EOF_());
    const QString primerControl = rs->field(0).toString();
    // The two sendings must have different control numbers, or the title-sheet check below could
    // not tell them apart.
    ASSERT_NE(primerControl, segundo.control);

    const struct {
        QString correl, control;
        bool cambiada;
    } envios[] = {{segundo.correl, segundo.control, true}, {QStringLiteral("001"), primerControl, false}};
    core::gsUsuario = host::kSupervisor;
    abre(true, [&](FrmTipPrnR &f) {
        for (const auto &e : envios) {
            int fila = -1;
            // Each row is made current in turn until the one for this RUC and correlative is
            // found; Imprimir then prints the current row.
            for (int i = 0; i < f.grdContrib()->rowCount() && fila < 0; ++i) {
                f.grdContrib()->setCurrentRow(i);
                if (f.grdContrib()->text(0) == ruc && f.grdContrib()->text(7) == e.correl)
                    fila = i;
            }
            ASSERT_GE(fila, 0) << e.correl.toStdString();
            f.CmdImprimir_Click(1);
        }
        f.CmdImprimir_Click(2);
    });
    ASSERT_EQ(print::testDocuments().size(), std::size(envios));
    for (size_t k = 0; k < std::size(envios); ++k) {
        const auto &e = envios[k];
        SCOPED_TRACE("correl " + e.correl.toStdString());
        QStringList enHoja0, textos;
        for (const print::Drawn &x : print::testDocuments()[k].drawn) {
            if (x.kind != print::Drawn::Text)
                continue;
            textos << x.text.trimmed();
            // Page 1 of each printed document is the title sheet.
            if (x.page == 1)
                enHoja0 << x.text.trimmed();
        }
        // Its control number on the title sheet, its own box values on the others.
        EXPECT_TRUE(enHoja0.contains(e.control)) << enHoja0.join(u'|').toStdString();
        // Only the later sending holds the changed value, and both hold the unchanged 60,000.
        EXPECT_EQ(textos.contains(QStringLiteral("222,222")), e.cambiada);
        EXPECT_TRUE(textos.contains(QStringLiteral("60,000")));
    }
    EXPECT_TRUE(avisos.empty());
}

TEST_F(DialogoImpresion, ConYSinAnexosCadaUnoConSuArchivo)
{
    core::gsUsuario = host::kDemoUser;
    sieteHojas();
    abre(false, [&](FrmTipPrnR &f) {
        // Row 1 in the demo user's list is 20512345671.
        f.grdContrib()->setCurrentRow(1);
        f.ChkAnexo->setChecked(true);
        f.CmdImprimir_Click(1);
        f.ChkAnexo->setChecked(false);
        f.CmdImprimir_Click(1);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.grdContrib()->currentRow(), 1);
    });
    // Each press registers its own spool row and its own file, numbered in order. The annex box
    // changes the report code: RPJ016 with annexes, RPJ014 without.
    EXPECT_EQ(spool(), (QStringList{"RPJ016|000001|00000001.PRN|20512345671", "RPJ014|000001|00000002.PRN|20512345671"}));
    EXPECT_EQ(archivosRpt(), (QStringList{"00000001.PRN", "00000002.PRN"}));
    EXPECT_EQ(core::gsRuc, QStringLiteral("20512345671"));
    EXPECT_EQ(core::gsRazonSocial, QStringLiteral("COMERCIAL LOS ANDES S.A.C."));
    EXPECT_TRUE(core::gsCorrel.isEmpty());
    // A registered declaration leaves the correlative empty and the destination "ARCHIVO".
    EXPECT_EQ(core::gsDestino, QStringLiteral("ARCHIVO"));
    // Printed at once, whole, without the viewer.
    ASSERT_EQ(print::testDocuments().size(), 2u);
    EXPECT_EQ(impresos(print::testDocuments()[1]).size(), 7);
    EXPECT_EQ(abiertos, QStringList{"FrmTipPrnR"});
    EXPECT_TRUE(avisos.empty());
}

TEST_F(DialogoImpresion, RangoDePaginas)
{
    core::gsUsuario = host::kDemoUser;
    sieteHojas();
    struct Caso {
        QString desde, hasta, mensaje; // "" for the preview
    };
    // The cases test the checks in this order: an empty start, a start below 1, a start above the
    // 7 pages, an empty end (even when the start is the last page), and an end before the start.
    // "3" to "12" and "6" to "99999" pass and open the preview.
    const Caso casos[] = {
        {"", "", "Ingrese página de inicio."},
        {"0", "", "Página inicial debe ser a partir de 1."},
        {"8", "9", "Página inicial no debe ser mayor a total de páginas del reporte."},
        {"3", "", "Ingrese página de Fin."},
        {"7", "", "Ingrese página de Fin."},
        {"5", "3", "Página final no debe ser menor a página inicial."},
        {"3", "12", ""},
        {"6", "99999", ""},
    };
    QStringList vistas;
    // Records each preview as "from-to firstSheet/pages", read while the preview is open.
    guiones[QStringLiteral("frmPreview")] = [&](QDialog *d) {
        auto &v = *static_cast<frmPreview *>(d);
        EXPECT_TRUE(core::gbRangoPag);
        vistas << QStringLiteral("%1-%2 %3/%4").arg(core::giPagDesde).arg(core::giPagHasta).arg(v.hojaDePagina(0)).arg(v.iTotHojas);
    };
    guiones[QStringLiteral("frmImpxPag")] = [&](QDialog *d) {
        auto &p = *static_cast<frmImpxPag *>(d);
        EXPECT_TRUE(core::gbRangoPag);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Impresión de 7 páginas"));
        EXPECT_EQ(p.txtTotPaginas->text(), QStringLiteral("7"));
        EXPECT_EQ(p.txtPagDesde->text(), QStringLiteral("1"));
        EXPECT_EQ(p.Tag, QStringLiteral("00000001.PRN"));
        EXPECT_TRUE(p.txtMensaje->toPlainText().startsWith(
            QStringLiteral("El reporte generado contiene                  páginas. \n")));
        // All cases run in the same open range dialog, which stays open after an error or a
        // preview.
        for (const Caso &c : casos) {
            avisos.clear();
            p.txtPagDesde->setText(c.desde);
            p.txtPagHasta->setText(c.hasta);
            QTest::mouseClick(p.cmdAccion[0], Qt::LeftButton);
            if (c.mensaje.isEmpty()) {
                EXPECT_TRUE(avisos.empty()) << c.desde.toStdString();
            } else {
                ASSERT_EQ(avisos.size(), 1u) << c.desde.toStdString();
                EXPECT_EQ(avisos[0].text, c.mensaje);
                EXPECT_EQ(avisos[0].style, ui::vbCritical);
                EXPECT_EQ(avisos[0].title, QStringLiteral("Impresión de 7 páginas"));
            }
            EXPECT_TRUE(p.isVisible());
        }
        // Enter in a box moves on and previews nothing; keys other than digits, "." and blanks are dropped.
        p.txtPagDesde->setText(QString());
        // The window must be active and the box focused before the typed keys reach it.
        p.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&p));
        QApplication::processEvents();
        p.txtPagDesde->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), p.txtPagDesde);
        QTest::keyClicks(p.txtPagDesde, QStringLiteral("2a.x 5"));
        // "a" and "x" are dropped, while the digits, the "." and the blank stay.
        EXPECT_EQ(p.txtPagDesde->text(), QStringLiteral("2. 5"));
        const int antes = vistas.size();
        QTest::keyClick(p.txtPagDesde, Qt::Key_Return);
        QApplication::processEvents();

        EXPECT_EQ(vistas.size(), antes);
        // Return moved the focus to the end box without opening a preview.
        EXPECT_EQ(QApplication::focusWidget(), p.txtPagHasta) << QApplication::focusWidget()->objectName().toStdString();
        // cmdAccion[1] closes the range dialog.
        QTest::mouseClick(p.cmdAccion[1], Qt::LeftButton);
        EXPECT_FALSE(p.isVisible());
    };
    abre(false, [&](FrmTipPrnR &f) {
        f.grdContrib()->setCurrentRow(2);
        f.CmdImprimir_Click(0);
        // Once Preliminar returns, the range flag is off again and the grid keeps its row.
        EXPECT_FALSE(core::gbRangoPag);
        EXPECT_EQ(f.grdContrib()->currentRow(), 2);
    });
    // "3" to "12" shows pages 3 to 7; "99999" reads as 32767.
    EXPECT_EQ(vistas, (QStringList{"3-12 2/5", "6-32767 5/2"}));
    // One spool row for the one press of Preliminar, however many previews the range dialog
    // opened.
    EXPECT_EQ(spool().size(), 1);
}

TEST_F(DialogoImpresion, ImprimirTrasUnaVistaDeRangoImprimeTodo)
{
    core::gsUsuario = host::kDemoUser;
    sieteHojas();
    // The range 3 to 5 is previewed, then the range dialog is closed.
    guiones[QStringLiteral("frmImpxPag")] = [&](QDialog *d) {
        auto &p = *static_cast<frmImpxPag *>(d);
        p.txtPagDesde->setText(QStringLiteral("3"));
        p.txtPagHasta->setText(QStringLiteral("5"));
        QTest::mouseClick(p.cmdAccion[0], Qt::LeftButton);
        QTest::mouseClick(p.cmdAccion[1], Qt::LeftButton);
    };
    abre(false, [&](FrmTipPrnR &f) {
        // Enter on the grid is Preliminar.
        f.grdContrib()->setFocus();
        QTest::keyClick(f.grdContrib(), Qt::Key_Return);
        // Imprimir after a range preview prints all seven sheets. It registers its own report,
        // which makes two spool rows in total.
        f.CmdImprimir_Click(1);
    });
    EXPECT_EQ(abiertos, (QStringList{"FrmTipPrnR", "frmImpxPag", "frmPreview"}));
    ASSERT_EQ(print::testDocuments().size(), 1u);
    EXPECT_EQ(impresos(print::testDocuments()[0]).size(), 7);
    EXPECT_EQ(spool().size(), 2);
}

TEST_F(DialogoImpresion, FallasDeUnaPulsacion)
{
    core::gsUsuario = host::kDemoUser;
    sieteHojas();
    abre(false, [&](FrmTipPrnR &f) {
        // No printer: the report and its row stay.
        print::setTestNoPrinter(true);
        f.CmdImprimir_Click(1);
        print::setTestNoPrinter(false);
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0].text, QStringLiteral("No existe una impresora seleccionada.Verifique."));
        EXPECT_EQ(avisos[0].title, QStringLiteral("Impresión"));
        EXPECT_EQ(spool().size(), 1);
        EXPECT_EQ(archivosRpt().size(), 1);

        // The job cancelled at its end.
        avisos.clear();
        // The job fails at its end; this press still writes a second file.
        print::setTestEndFailure(20545);
        f.CmdImprimir_Click(1);
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0].text, QStringLiteral("La Impresión ha sido Cancelada."));
        EXPECT_EQ(archivosRpt().size(), 2);

        // The registration fails: no row, no file, no range asked.
        avisos.clear();
        // With SPOOL dropped, registration fails for both buttons with error 3078. Each shows one
        // message, no new file is written, and the dialog stays open.
        database()->Execute(QStringLiteral("DROP TABLE SPOOL"));
        f.CmdImprimir_Click(0);
        f.CmdImprimir_Click(1);
        ASSERT_EQ(avisos.size(), 2u);
        EXPECT_TRUE(avisos[0].text.startsWith(QStringLiteral("Error Técnico : ( 3078) ")));
        EXPECT_EQ(archivosRpt().size(), 2);
        EXPECT_TRUE(f.isVisible());
        f.CmdImprimir_Click(2);
    });
    EXPECT_EQ(abiertos, QStringList{"FrmTipPrnR"});
    // No print job is left begun on the printer.
    EXPECT_EQ(print::printer().Page(), 0);
}
