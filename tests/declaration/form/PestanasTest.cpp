// The frame of the declaration form: the identification gate, focus and help context on tab
// entry, paging, activation and unloading.

#include "tests/declaration/FormFixture.h"
#include "tests/declaration/MarcosEstados.h"

#include "tests/support/DialogosGuion.h"
#include "tests/declaration/form/Identificacion.h"
#include "platform/ui/CajaTexto.h"
#include "declaration/form/ComboBloqueable.h"
#include "core/ui/Ventanas.h"
#include "platform/ui/OpcionPar.h"
#include "declaration/form/OrigenDatos.h"
#include "platform/ui/QueryGrid.h"
#include "platform/db/TableDefs.h"
#include "platform/ui/Twips.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <sqlite3.h>

namespace {
// The declarant's RUC: it is chosen in new forms, written into saved headers and expected verbatim
// inside the vehicle query at 519.
const QString kRuc = QStringLiteral("20512345671");
const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
// Exact text of the critical message the identification gate shows when no declarant is chosen;
// every failed-gate check compares against it.
const QString kSinContribuyente = QStringLiteral("Debe seleccionar un Contribuyente.");

// Enters tab t of SSTab1 as a click on the tab does.
void entra(Frm869 &f, int t)
{
    // Setting the tab from code runs no entry (PestanaElegidaDesdeElCodigoNoEntra proves it), so
    // the focus handler is called next to run the entry as a click would.
    Frm869::setTabCurrent(f.SSTab1, t);
    f.SSTab1_GotFocus();
}

// The first enabled of the debt lines that tab 4 gives the focus to.
QWidget *primeraHabilitada(Frm869 &f)
{
    // Order matters: the first of 137, 141, 144, 145 that is enabled wins; with none enabled the
    // result is nullptr, which a focus comparison then matches only when nothing has focus.
    for (int n : {137, 141, 144, 145})
        if (f.boxEnabled(n))
            return f.box(n);
    return nullptr;
}

// Expected frame positions are written in twips, as the layout states them, and converted with the
// same helper the tests compare against.
QPoint enPixeles(int left, int top)
{
    return {ui::twipsToPixels(left), ui::twipsToPixels(top)};
}
} // namespace

// Unlike Maqueta, this fixture leaves the application font as it is.
class Pestanas : public FormFixture {};

TEST_F(Pestanas, PuertaDeIdentificacion)
{
    abre(0, {}, [&](Frm869 &f) {
        // 7 serves as a marker: a stopped gate must leave iTabActual untouched, which the check at
        // 229 confirms.
        f.iTabActual = 7;
        // "No" to the rectification from the start: leaving tab 0 runs the check.
        entra(f, 2);
        // Exactly one message: the gate's critical one, and no entry runs.
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, kSinContribuyente);
        EXPECT_EQ(mensajes[0].style, ui::vbCritical);
        // A failed gate sends the form back to tab 0, puts the focus on the declarant list and
        // leaves no override cursor behind.
        EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 0);
        EXPECT_EQ(f.iTabActual, 7);
        EXPECT_EQ(QApplication::focusWidget(), f.CmbRuc);
        EXPECT_FALSE(QGuiApplication::overrideCursor());

        // A rectification of the ITF alone has no gate ("Si" shows its reminder first).
        f.OptRectifica->selecciona(1);
        // Choosing the rectification option raises its reminder by itself, so the count reaches 2
        // before any tab change.
        ASSERT_EQ(mensajes.size(), 2u);
        EXPECT_TRUE(mensajes[1].text.startsWith(QStringLiteral("Recuerde que debe consignar")));
        // Still no declarant, yet tab 2 is entered: no new message appears and iTabActual becomes
        // 2.
        entra(f, 2);
        EXPECT_EQ(mensajes.size(), 2u);
        EXPECT_EQ(f.iTabActual, 2);

        // With the income tax in the rectification the gate is back; the ITF answer is checked next
        // (the scope box answered it: taken back here).
        f.ChkRenta->setChecked(true);
        // The declarant is filled at 245, so with the ITF answer cleared the gate now stops on
        // that question instead of on the contribuyente.
        f.OptITF->limpia();
        eligeDeclarante(f, kRuc);
        entra(f, 3);
        // The third message is the ITF question, and iTabActual keeps the 2 from the previous
        // entry, so tab 3's entry did not run.
        ASSERT_EQ(mensajes.size(), 3u);
        EXPECT_TRUE(mensajes[2].text.startsWith(QStringLiteral("Debe contestar si ha efectuado el pago")));
        EXPECT_EQ(f.iTabActual, 2);
    });
}

TEST_F(Pestanas, ClicEnUnaPestanaPasaPorLaPuerta)
{
    abre(0, {}, [&](Frm869 &f) {
        QTabBar *barra = f.SSTab1->tabBar();
        // A real mouse click on the center of tab 3 of the strip, not a call from code.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(3).center());
        QApplication::processEvents();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, kSinContribuyente);
        EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 0);
        // A second click on the bar, which still has the focus, is checked too.
        barra->setFocus();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(3).center());
        QApplication::processEvents();
        EXPECT_EQ(mensajes.size(), 2u);
        EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 0);
    });
}

// Every way the user takes to another tab of SSTab1 runs the tab's entry behind its gate.
TEST_F(Pestanas, CadaRutaDelUsuarioPasaPorLaEntrada)
{
    // One way of reaching a tab: a name for the failure messages, the target tab, where the focus
    // starts, and the action that performs it.
    struct Ruta {
        const char *nombre;
        int destino;
        bool desdeLaBarra; // the strip has the focus before (else a field of the page)
        std::function<void(Frm869 &, int)> toma;
    };
    const auto barra = [](Frm869 &f) { return f.SSTab1->tabBar(); };
    const auto clic = [&](Frm869 &f, int t) { QTest::mouseClick(barra(f), Qt::LeftButton, {}, barra(f)->tabRect(t).center()); };
    // Keys ignore the target index and go to the current focus widget, so the key itself picks the
    // tab: Alt+F leads to 1, Alt+R to 3, Alt+U to 4, and Right or Ctrl+Tab from tab 0 lead to 1.
    const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m) {
        return [k, m](Frm869 &, int) { QTest::keyClick(QApplication::focusWidget(), k, m); };
    };
    const Ruta rutas[] = {
        {"click", 2, false, clic},
        {"second click", 3, true, clic},
        {"Alt+F", 1, false, tecla(Qt::Key_F, Qt::AltModifier)},
        {"Alt+R", 3, false, tecla(Qt::Key_R, Qt::AltModifier)},
        {"Alt+U", 4, false, tecla(Qt::Key_U, Qt::AltModifier)},
        {"right arrow", 1, true, tecla(Qt::Key_Right, Qt::NoModifier)},
        {"Ctrl+Tab", 1, true, tecla(Qt::Key_Tab, Qt::ControlModifier)},
    };
    // Focus, help context and iTabActual that the entry of each tab leaves.
    const auto foco = [](Frm869 &f, int t) -> QWidget * {
        // The expected focus per tab; tab 0 and any other tab expect nullptr.
        switch (t) {
        case 1: return f.box(300);
        case 2: return f.box(103);
        case 3: return f.box(123);
        case 4: return primeraHabilitada(f);
        default: return nullptr;
        }
    };
    // Indexed by the target tab, 0 to 4; these are the help contexts SSTab1 must carry after each
    // entry.
    const int contexto[] = {1037, 1032, 1031, 1029, 1030};
    // With completa false the gate must undo everything; with completa true each route must run
    // its tab's entry.
    const auto recorre = [&](Frm869 &f, bool completa) {
        for (const Ruta &r : rutas) {
            const std::string donde = std::string(r.nombre) + (completa ? ", complete" : ", no declarant");
            // Each route starts from the same state: tab 0, focus on TxtTelefono, SSTab2 on page
            // 1, and the strip focused only for routes marked desdeLaBarra.
            Frm869::setTabCurrent(f.SSTab1, 0);
            FormFixture::enfocaControl(f.TxtTelefono);
            Frm869::setTabCurrent(f.SSTab2, 1);
            if (r.desdeLaBarra)
                barra(f)->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            // Markers the gate must leave alone and an entry may change: iTabActual 9, box 137
            // disabled with "1", and a gsSQL text no query would bind.
            f.iTabActual = 9;
            f.setBoxText(137, QStringLiteral("1"));
            f.setBoxEnabled(137, false);
            core::gsSQL = QStringLiteral("nothing bound");
            // Cleared so each route's messages are counted alone.
            mensajes.clear();
            r.toma(f, r.destino);
            // Several rounds let events posted by the click or key be handled before the checks.
            for (int i = 0; i < 3; ++i)
                QApplication::processEvents();
            if (!completa) {
                ASSERT_EQ(mensajes.size(), 1u) << donde;
                EXPECT_EQ(mensajes[0].text, kSinContribuyente) << donde;
                EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 0) << donde;
                EXPECT_EQ(Frm869::tabCurrent(f.SSTab2), 1) << donde;
                EXPECT_EQ(QApplication::focusWidget(), f.CmbRuc) << donde;
                EXPECT_EQ(f.iTabActual, 9) << donde;
                EXPECT_EQ(f.boxText(137), QStringLiteral("1")) << donde;
                EXPECT_EQ(core::gsSQL, QStringLiteral("nothing bound")) << donde;
                EXPECT_FALSE(QGuiApplication::overrideCursor()) << donde;
                continue;
            }
            EXPECT_TRUE(mensajes.empty()) << donde << ": " << (mensajes.empty() ? "" : mensajes[0].text.toStdString());
            EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), r.destino) << donde;
            EXPECT_EQ(f.iTabActual, r.destino) << donde;
            EXPECT_EQ(QApplication::focusWidget(), foco(f, r.destino)) << donde;
            EXPECT_EQ(Frm869::helpContext(f.SSTab1), contexto[r.destino]) << donde;
            // Only tab 4's entry empties the disabled box 137 of a new form; every other tab
            // leaves "1".
            EXPECT_EQ(f.boxText(137), r.destino == 4 ? QString() : QStringLiteral("1")) << donde;
            if (r.destino == 1) {
                // Entering tab 1 binds the balance query, replacing the marker text.
                EXPECT_EQ(core::gsSQL, QStringLiteral("SELECT * FROM TMPF971BALANCE ")) << donde;
            }
            EXPECT_FALSE(QGuiApplication::overrideCursor()) << donde;
        }
    };
    // Two fresh forms: one without a declarant, one with the declarant chosen and the
    // identification answered.
    abre(0, {}, [&](Frm869 &f) { recorre(f, false); });
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        respondeIdentificacion(f);
        recorre(f, true);
    });
}

// A tab chosen from code runs no entry.
TEST_F(Pestanas, PestanaElegidaDesdeElCodigoNoEntra)
{
    abre(0, {}, [&](Frm869 &f) {
        f.iTabActual = 9;
        // Only the current tab changes: no message and iTabActual still 9 show no entry ran.
        Frm869::setTabCurrent(f.SSTab1, 4);
        QApplication::processEvents();
        EXPECT_TRUE(mensajes.empty());
        EXPECT_EQ(f.iTabActual, 9);
    });
}

// Step B: entering a sub-tab of the financial statements.
TEST_F(Pestanas, EntradaDeSubpestanaDeEstados)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        respondeIdentificacion(f);
        QTabBar *barra = f.SSTab1->tabBar();
        // Entering the financial statements through a real click, so SSTab1's entry runs before
        // the sub-tab clicks.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
        QApplication::processEvents();
        struct Caso {
            int sub;
            QWidget *foco;
        };
        // Each case is a sub-tab of SSTab3 and the field its entry must focus.
        const Caso casos[] = {{1, f.box(331)}, {2, f.box(461)}, {0, f.box(300)}};
        QTabBar *sub = f.SSTab3->tabBar();
        for (const Caso &c : casos) {
            f.iTabActual = 9;
            // Reset to 0 so the check at 388 proves this entry set the context.
            Frm869::setHelpContext(f.SSTab3, 0);
            QTest::mouseClick(sub, Qt::LeftButton, {}, sub->tabRect(c.sub).center());
            QApplication::processEvents();
            // Here iTabActual takes the sub-tab's index, not SSTab1's.
            EXPECT_EQ(f.iTabActual, c.sub) << c.sub;
            EXPECT_EQ(QApplication::focusWidget(), c.foco) << c.sub;
            EXPECT_EQ(Frm869::helpContext(f.SSTab3), 1032) << c.sub;
        }
        // The access key of a sub-tab enters it too.
        f.iTabActual = 9;
        // Alt+Y sent to the focus widget reaches sub-tab 2; iTabActual was reset to 9 just before,
        // so its value of 2 shows the entry ran.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
        QApplication::processEvents();
        EXPECT_EQ(Frm869::tabCurrent(f.SSTab3), 2);
        EXPECT_EQ(f.iTabActual, 2);
        EXPECT_EQ(QApplication::focusWidget(), f.box(461));
    });
}

TEST_F(Pestanas, FocoYContextoDeAyudaPorPestana)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        respondeIdentificacion(f);
        struct Caso {
            int tab;
            QWidget *foco;
            int contexto;
            int actual; // tab 5 ends in SSTab4's entry, on its sub-tab 0
        };
        // The cases run in this order; tab 0 comes last, with only its help context checked.
        const Caso casos[] = {
            {1, f.box(300), 1032, 1}, {2, f.box(103), 1031, 2}, {3, f.box(123), 1029, 3},
            {4, primeraHabilitada(f), 1030, 4}, {5, f.TxtNombreA, 1038, 0}, {0, nullptr, 1037, 0},
        };
        for (const Caso &c : casos) {
            entra(f, c.tab);
            EXPECT_EQ(f.iTabActual, c.actual) << "tab " << c.tab;
            if (c.foco) {
                EXPECT_EQ(QApplication::focusWidget(), c.foco) << "tab " << c.tab;
            }
            EXPECT_EQ(Frm869::helpContext(f.SSTab1), c.contexto) << "tab " << c.tab;
        }
        // Tab 7 is checked for its help context alone.
        entra(f, 7);
        EXPECT_EQ(Frm869::helpContext(f.SSTab1), 1040);
        // Identification was answered, so any message here is a gate that wrongly stopped, and
        // each one is reported.
        for (const auto &m : mensajes)
            ADD_FAILURE() << "gate: " << m.text.toStdString();

        // F1 opens the context of the tab entered last.
        entra(f, 2);
        // F1 reaches the focus widget; ayudas records the context it opened, which must be tab
        // 2's.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        ASSERT_EQ(ayudas.size(), 1u);
        EXPECT_EQ(ayudas[0], 1031);

        // The second assets page: the focus goes to 316.
        entra(f, 1);
        // Value 15 shows the second assets page (see Paginado), and entering tab 1 again then
        // focuses 316 instead of 300.
        f.VScroll1->setValue(15);
        entra(f, 1);
        EXPECT_EQ(QApplication::focusWidget(), f.box(316));
    });
}

TEST_F(Pestanas, Casilla137DeshabilitadaSeVaciaSalvoEnviada)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        respondeIdentificacion(f);
        f.setBoxText(137, QStringLiteral("1"));
        f.setBoxEnabled(137, false);
        // A new form: tab 4's entry empties the disabled 137 and focuses the first enabled debt
        // line.
        entra(f, 4);
        EXPECT_EQ(f.boxText(137), QString());
        EXPECT_EQ(QApplication::focusWidget(), primeraHabilitada(f));
    });
    // A saved header and a box 137 of "1" under correlative 001, which the second form opens.
    grabaCabecera(kRuc, QStringLiteral("001"));
    grabaCasilla(kRuc, QStringLiteral("137"), QStringLiteral("1"), QStringLiteral("001"));
    abre(1, {kRuc, kRazon, true, QStringLiteral("001"), QString()}, [&](Frm869 &f) {
        respondeIdentificacion(f);
        f.setBoxEnabled(137, false);
        entra(f, 4);
        // Opened from that saved record, the same disabled box keeps its "1" through tab 4's
        // entry.
        EXPECT_EQ(f.boxText(137), QStringLiteral("1"));
    });
}

TEST_F(Pestanas, NoDomiciliadosConYSinEntradaPrevia)
{
    abre(0, {}, [&](Frm869 &f) {
        // The gate fails (no declarant): it shows whether step A ran.
        Frm869::setTabCurrent(f.SSTab1, 5);
        {
            // Blocking SSTab4's signals means the switch to sub-tab 3 runs no entry; unblocked,
            // the same call does run one (see CambioDeSubpestanaEntraYTermina).
            const QSignalBlocker b(f.SSTab4);
            Frm869::setTabCurrent(f.SSTab4, 3);
        }
        f.iTabActual = 3;
        // With iTabActual already 3, the focus handler runs sub-tab 3's entry without any gate
        // message: default button, help context and the new form's F971NODOMIC query.
        f.SSTab4_GotFocus();
        EXPECT_TRUE(mensajes.empty());
        EXPECT_EQ(f.iTabActual, 3);
        EXPECT_TRUE(f.cmdNoDomic[0]->isDefault());
        EXPECT_EQ(Frm869::helpContext(f.SSTab4), 1036);
        EXPECT_TRUE(core::gsSQL.contains(QStringLiteral(" FROM F971NODOMIC AS A, PARAM AS B ")));
        EXPECT_TRUE(core::gsSQL.contains(QStringLiteral(" AND SEMANA=0 AND B.NUMERO='976'")));

        Frm869::setTabCurrent(f.SSTab1, 5);
        f.iTabActual = 0;
        // With iTabActual at 0 the same call reaches the gate, which stops it for lack of a
        // declarant.
        f.SSTab4_GotFocus();
        EXPECT_EQ(mensajes.size(), 1u);
    });
}

TEST_F(Pestanas, CambioDeSubpestanaEntraYTermina)
{
    grabaCabecera(kRuc, QStringLiteral("001"));
    abre(1, {kRuc, kRazon, true, QStringLiteral("001"), QString()}, [&](Frm869 &f) {
        respondeIdentificacion(f);
        Frm869::setTabCurrent(f.SSTab1, 5);
        // A change of sub-tab from code runs the entry: A -> SSTab4 -> C -> A, and it ends.
        Frm869::setTabCurrent(f.SSTab4, 3);
        // The code-driven change ran the entry on the opened record: its query reads HF971NODOMIC
        // under CORREL 001, whereas the new form's query at 478 read F971NODOMIC.
        EXPECT_EQ(f.iTabActual, 3);
        EXPECT_TRUE(f.cmdNoDomic[0]->isDefault());
        EXPECT_TRUE(core::gsSQL.contains(QStringLiteral(" FROM HF971NODOMIC AS A, PARAM AS B ")));
        EXPECT_TRUE(core::gsSQL.contains(QStringLiteral(" AND CORREL='001'")));
        // Leaving sub-tab 3 drops the default button and sets sub-tab 0's help context.
        Frm869::setTabCurrent(f.SSTab4, 0);
        EXPECT_EQ(f.iTabActual, 0);
        EXPECT_FALSE(f.cmdNoDomic[0]->isDefault());
        EXPECT_EQ(Frm869::helpContext(f.SSTab4), 1038);
        EXPECT_TRUE(mensajes.empty());
    });
}

TEST_F(Pestanas, GrillasConLaConsultaDelDeclarante)
{
    abre(0, {}, [&](Frm869 &f) {
        // A vehicle of the working copy, as its dialog writes it.
        database()->Execute(QStringLiteral("INSERT INTO TMPF971VEHIC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, "
                                           "cod_categ, des_placa) VALUES (6, '20512345671', '2004', '0971', 0, 'A2', "
                                           "'AB-123')"),
                            db::dbFailOnError);
        eligeDeclarante(f, kRuc);
        respondeIdentificacion(f);
        entra(f, 5);
        EXPECT_EQ(core::gsSQL, QStringLiteral("SELECT * FROM TMPF971VEHIC WHERE TIP_DOC_D=6 and DOC_ID_D = "
                                              "'20512345671' AND PERIODO = '2004' AND FORMULARIO = '0971'"));
        EXPECT_EQ(f.dtaVehiculos->RecordCount(), 1);
        EXPECT_EQ(f.grdVehiculos->rowCount(), 1);
    });
}

// The vehicle grid of tab 5 cannot be read: the tab's entry shows the failure under "Error" and
// the form goes on.
TEST_F(Pestanas, UnaGrillaQueNoSePuedeLeerSeMuestraYElFormularioSigue)
{
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        respondeIdentificacion(f);
        mensajes.clear();
        // Renaming the table makes the grid's read fail; the table definitions are refreshed so
        // the database layer sees the change.
        ASSERT_EQ(sqlite3_exec(database()->handle(), "ALTER TABLE TMPF971VEHIC RENAME TO VEHIC_FUERA", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        database()->tableDefs().Refresh();
        entra(f, 5);
        // The table is restored before any ASSERT can leave the lambda, so a failure never leaves
        // it renamed.
        ASSERT_EQ(sqlite3_exec(database()->handle(), "ALTER TABLE VEHIC_FUERA RENAME TO TMPF971VEHIC", nullptr, nullptr,
                               nullptr),
                  SQLITE_OK);
        database()->tableDefs().Refresh();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].title, QStringLiteral("Error"));
        EXPECT_TRUE(mensajes[0].text.endsWith(QStringLiteral("(3078)"))) << mensajes[0].text.toStdString();
        // After the error the form stays on tab 5 and visible.
        EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), 5);
        EXPECT_TRUE(f.isVisible());
    });
}

TEST_F(Pestanas, Paginado)
{
    abre(0, {}, [&](Frm869 &f) {
        // Maximum and page step are both 15; the tests use 1 and 15 as the two pages.
        EXPECT_EQ(f.VScroll1->maximum(), 15);
        EXPECT_EQ(f.VScroll1->pageStep(), 15);
        EXPECT_EQ(f.Frame34->pos(), enPixeles(1020, 180));
        f.VScroll1->setValue(15);
        EXPECT_TRUE(f.Frame26->isHidden());
        EXPECT_FALSE(f.Frame34->isHidden());
        // On page 15, Frame34 moves from (1020,180) to (1080,120), the spot Frame26 takes on page
        // 1, so the two pages share one place.
        EXPECT_EQ(f.Frame34->pos(), enPixeles(1080, 120));
        f.VScroll1->setValue(1);
        EXPECT_FALSE(f.Frame26->isHidden());
        EXPECT_TRUE(f.Frame34->isHidden());
        EXPECT_EQ(f.Frame26->pos(), enPixeles(1080, 120));

        EXPECT_EQ(f.Frame36->pos(), enPixeles(720, 180));
        f.VScroll2->setValue(15);
        EXPECT_TRUE(f.Frame35->isHidden());
        EXPECT_EQ(f.Frame36->pos(), enPixeles(1080, 120));

        struct Caso {
            int valor;
            std::vector<std::pair<QWidget *, int>> mostrados; // frame, left in twips
            std::vector<QWidget *> ocultos;
        };
        // Each horizontal value shows some partner frames at given lefts, the first at 0, and
        // hides the rest; value 1 comes last and restores the start.
        const Caso casos[] = {
            {2, {{f.fraSoc02, 0}, {f.fraSoc03, 1635}}, {f.fraSoc01, f.fraSoc04, f.fraSoc05}},
            {3, {{f.fraSoc03, 0}, {f.fraSoc04, 3870}, {f.fraSoc05, 4870}}, {f.fraSoc01, f.fraSoc02}},
            {4, {{f.fraSoc04, 0}, {f.fraSoc05, 1000}}, {f.fraSoc01, f.fraSoc02, f.fraSoc03}},
            {1, {{f.fraSoc01, 0}, {f.fraSoc02, 3120}, {f.fraSoc03, 4740}}, {f.fraSoc04, f.fraSoc05}},
        };
        for (const Caso &c : casos) {
            f.HScrollSocios->setValue(c.valor);
            for (const auto &[frame, left] : c.mostrados) {
                EXPECT_FALSE(frame->isHidden()) << c.valor << " " << frame->objectName().toStdString();
                EXPECT_EQ(frame->x(), ui::twipsToPixels(left)) << c.valor << " " << frame->objectName().toStdString();
            }
            for (QWidget *frame : c.ocultos)
                EXPECT_TRUE(frame->isHidden()) << c.valor << " " << frame->objectName().toStdString();
        }
    });
}

TEST_F(Pestanas, CadaPaginaDeEstadosMuestraSoloSusMarcos)
{
    struct Caso {
        int sub, pagina; // sub-tab of SSTab3, value of its scroll bar
        QStringList visibles;
    };
    // The frame names marcosVisibles must return for each sub-tab and page; sub-tab 2 has only its
    // own frame.
    const Caso casos[] = {
        {0, 1, {"frame1(1)", "Frame26", "VScroll1"}}, {0, 15, {"frame1(1)", "Frame34", "VScroll1"}},
        {1, 1, {"frame1(6)", "Frame35", "VScroll2"}}, {1, 15, {"frame1(6)", "Frame36", "VScroll2"}},
        {2, 1, {"frame1(7)"}},
    };
    // Two rounds per form; after each case the scroll bar goes back to 1 so the next case starts
    // from the first page, and no frames may overlap.
    const auto comprueba = [&](Frm869 &f, const std::string &cuando) {
        for (int vuelta = 0; vuelta < 2; ++vuelta) {
            entra(f, 1);
            for (const Caso &c : casos) {
                Frm869::setTabCurrent(f.SSTab3, c.sub);
                f.SSTab3_GotFocus();
                (c.sub == 1 ? f.VScroll2 : f.VScroll1)->setValue(c.pagina);
                QApplication::processEvents();
                const std::string donde = cuando + " round " + std::to_string(vuelta) + " sub-tab "
                                          + std::to_string(c.sub) + " page " + std::to_string(c.pagina);
                EXPECT_EQ(marcosVisibles(f), c.visibles) << donde;
                EXPECT_EQ(marcosSuperpuestos(f), QStringList()) << donde;
                (c.sub == 1 ? f.VScroll2 : f.VScroll1)->setValue(1);
            }
            // A round trip through the other tabs, back to the financial statements.
            entra(f, 0);
            // Outside the financial statements none of their frames stays visible.
            EXPECT_EQ(marcosVisibles(f), QStringList()) << cuando;
            entra(f, 7);
            entra(f, 2);
            EXPECT_EQ(marcosVisibles(f), QStringList()) << cuando;
        }
    };
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        respondeIdentificacion(f);
        comprueba(f, "new");
    });
    // A saved record opened twice, to check that a second opening shows the same frames.
    grabaCabecera(kRuc);
    for (const char *vez : {"opened", "reopened"})
        abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
            respondeIdentificacion(f);
            comprueba(f, vez);
        });
}

TEST_F(Pestanas, LineasDeAyudaPorDefecto)
{
    abre(0, {}, [&](Frm869 &f) {
        // Filled first so the clearing done by the mouse move can be seen.
        f.TxtAyuda1->setText(QStringLiteral("c"));
        QTest::mouseMove(&f, QPoint(2, 2));
        f.Form_MouseMove();
        EXPECT_EQ(f.TxtAyuda->text(), QStringLiteral("Anotar los importes en nuevos soles sin considerar céntimos."));
        EXPECT_EQ(f.TxtAyuda1->text(), QString());
        // The default help line is drawn in black text.
        EXPECT_EQ(f.TxtAyuda->palette().color(QPalette::Text), QColor(Qt::black));
        Frm869::setTabCurrent(f.SSTab1, 5);
        QMouseEvent mover(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        // A mouse move sent straight to frame1[2] on tab 5 gives that frame's two help lines.
        QApplication::sendEvent(f.frame1[2], &mover);
        EXPECT_EQ(f.TxtAyuda->text(), QStringLiteral("El registro de esta información es de caracter obligatorio"));
        EXPECT_EQ(f.TxtAyuda1->text(), QStringLiteral("en los conceptos que le correspondan."));
    });
}

TEST_F(Pestanas, Activacion)
{
    grabaCabecera(kRuc);
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        // Opening a saved record focuses TxtTelefono and writes the RUC into the status bar.
        EXPECT_EQ(QApplication::focusWidget(), f.TxtTelefono);
        EXPECT_EQ(barraRuc(), kRuc);
        // With the dirty flag set the status bar is left alone, the focus still goes home.
        f.AlgunCambio = true;
        core::ActualizaBarraEstado(QStringLiteral("X"), QStringLiteral("Y"), core::gsPeriodo, core::gsFormulario);
        f.focusBox(300);
        core::gsUbigeo = QStringLiteral("250101");
        // With AlgunCambio set, activation keeps the status bar's "X" but still moves the focus
        // back to TxtTelefono, copies gsUbigeo and leaves tab 6 hidden.
        f.Form_Activate();
        EXPECT_EQ(barraRuc(), QStringLiteral("X"));
        EXPECT_EQ(QApplication::focusWidget(), f.TxtTelefono);
        EXPECT_EQ(f.TxtUbigeo->text(), QStringLiteral("250101"));
        EXPECT_FALSE(Frm869::tabVisible(f.SSTab1, 6));

        // The return from a dialog opened from the form runs the activation too.
        f.AlgunCambio = false;
        core::gsUbigeo = QStringLiteral("160101");
        // Every dialog the fixture runs answers Rejected from here on.
        dialogo = [](QDialog *) { return int(QDialog::Rejected); };
        core::RegistraFormulario(QStringLiteral("FrmAnexo105"), [](QWidget *p) { return new AnexoGuion(p); });
        f.abreFormulario(QStringLiteral("frmAnexo105"), QString(), QString());
        // On the dialog's return the activation ran again, this time rewriting the status bar
        // because AlgunCambio is false.
        EXPECT_EQ(f.TxtUbigeo->text(), QStringLiteral("160101"));
        EXPECT_EQ(barraRuc(), kRuc);
    });
}

TEST_F(Pestanas, AlCerrarRehabilitaLaListaDeGuardadas)
{
    // A dialog named FrmContAbrir, shown and then disabled; closing the form must enable it again.
    QDialog lista;
    lista.setObjectName(QStringLiteral("FrmContAbrir"));
    lista.show();
    lista.setEnabled(false);
    grabaCabecera(kRuc);
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        // Esc does not close the form; Salir does.
        QTest::keyClick(&f, Qt::Key_Escape);
        // Escape leaves the form open; only the Salir button at 696 closes it.
        EXPECT_TRUE(f.isVisible());
        f.CmdCancelar->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(lista.isEnabled());
}
