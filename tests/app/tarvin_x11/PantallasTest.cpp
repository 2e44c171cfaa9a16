// tarvin's windows as a user meets them, on a real X server with a window manager: the main
// window, each list (the print lists too, the sent one long enough to scroll), each lookup, the
// declaration form on every tab and sub-tab (new with a partner from abroad, stored with its
// beneficiaries, and sent) and the inconsistency window, each shown as the program shows it (its
// real modal loop) and photographed into the build folder. Checked here what a picture cannot be trusted for:
// the buttons each window asks the window manager for, its place, the captions that do not
// show whole, and the financial-statement frames that overlap.

#include "core/data/Globales.h"
#include "core/ui/FrmConsultas.h"
#include "core/ui/Inicio.h"
#include "core/ui/ListaDeclaraciones.h"
#include "core/ui/MDIFrm.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "platform/ui/OpcionPar.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "host/DemoDeclarations.h"
#include "host/Envio.h"
#include "reports/ui/FrmTipPrnR.h"
#include "reports/ui/RegistroReportes.h"
#include "platform/ui/HostWindow.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Twips.h"
#include "tests/declaration/MarcosEstados.h"
#include "tests/support/AlMostrarse.h"
#include "tests/support/PruebaEnX.h"
#include "tests/support/Rotulos.h"
#include "tests/support/TestInstallation.h"
#include "tests/support/XSession.h"
#include "tests/support/XWindows.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <map>

namespace {

// The frame buttons a window asks for.
struct Botones {
    bool cerrar, minimizar, maximizar;
};
constexpr Botones kNinguno{false, false, false};
constexpr Botones kSoloCerrar{true, false, false};

} // namespace

TEST(Pantallas, EnUnServidorXConGestorDeVentanas)
{
    if (XSession::isInner())
        GTEST_SKIP() << "the inner run";
    if (!XSession::missing().isEmpty())
        GTEST_SKIP() << XSession::missing().toStdString();
    XSession x;
    ASSERT_TRUE(x.start()) << x.error().toStdString();
    QTemporaryDir runtime;
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QString salida;
    const int estado = x.runInner(QStringLiteral("PantallasEnX.*"), &salida, extra);
    EXPECT_EQ(estado, 0) << salida.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << salida.toStdString();
}

// Runs inside the test above, on its display.
class PantallasEnX : public TestInstallation {
protected:
    void SetUp() override
    {
        if (!XSession::isInner())
            GTEST_SKIP() << "runs inside Pantallas.EnUnServidorXConGestorDeVentanas";
        TestInstallation::SetUp();
        ASSERT_FALSE(HasFatalFailure());
        host::addDemoDeclarations(*database());
        // Beneficiaries of the stored declaration, their texts as long as their columns take.
        database()->Execute(QStringLiteral(
            "INSERT INTO F971NODOMIC (tip_doc_d, doc_id_d, Periodo, formulario, Semana, tipo_doc, nro_doc, "
            "Beneficiario, cod_pais, direccion, No_retencion, retencion, mto_retenido, cnumero) VALUES "
            "(6, '20135792463', '2004', '0971', 0, '7', 'X99887766554', 'GLOBAL SHIPPING SERVICES', '9249', "
            "'1200 AVENUE OF THE AMERICAS 5F', '125000', '98000', '29400', '000000'), "
            "(6, '20135792463', '2004', '0971', 0, '4', 'E12345', 'ANDES CONSULTING GROUP', '9245', "
            "'CALLE DE ALCALA 48', '15000', '0', '0', '000000')"));
        // The demo user's declarations sent often enough for the sent lists to scroll.
        for (int vez = 0; vez < 5; ++vez)
            for (const char *ruc : {"20512345671", "20135792463"})
                host::EnviaDeclaracion(*database(), QString::fromLatin1(ruc));
        database()->Close();
        QDir(PANTALLAS_DIR).removeRecursively();
        QDir().mkpath(PANTALLAS_DIR);
        ui::setHostWindowProbe([](const QString &) { return true; });
        ui::setResponder([this](const ui::MessageRecord &m) {
            mensajes.push_back(m);
            return respuesta ? respuesta(m) : int(ui::vbOK);
        });
        // Every dialog in its real modal loop, the script of its kind run inside it once it shows.
        ui::setModalInterceptor([this](QDialog *d) {
            AlMostrarse alMostrarse([this, d] { guion(d); });
            d->installEventFilter(&alMostrarse);
            return d->exec();
        });
        declaracion::RegistraFormulariosDeclaracion();
        reportes::RegistraFormulariosReportes();
    }
    void TearDown() override
    {
        if (!XSession::isInner())
            return;
        ui::setModalInterceptor({});
        ui::setResponder({});
        ui::setHostWindowProbe({});
        TestInstallation::TearDown();
    }

    // Waits until the window shows with its frame, photographs the screen and checks the window.
    void foto(QWidget *ventana, const QString &nombre, Botones botones, const QStringList &recortes = {})
    {
        enx::EnSuMarco(ventana);
        QTest::qWait(150); // the last paint
        const QImage pantalla = xwin::grabScreen(qgetenv("DISPLAY"));
        ASSERT_FALSE(pantalla.isNull());
        EXPECT_TRUE(pantalla.save(QDir(PANTALLAS_DIR).filePath(nombre + QStringLiteral(".png"))));
        ++fotos;

        const xwin::MotifHints h = xwin::motifHints(qgetenv("DISPLAY"), ventana->winId());
        EXPECT_EQ(h.close(), botones.cerrar) << nombre.toStdString();
        EXPECT_EQ(h.minimize(), botones.minimizar) << nombre.toStdString();
        EXPECT_EQ(h.maximize(), botones.maximizar) << nombre.toStdString();

        for (const QString &c : rotulosCortados(ventana, recortes))
            ADD_FAILURE() << nombre.toStdString() << ": " << c.toStdString();
    }

    // A dialog centred in the main window (the declaration form 240 twips higher), frames as the
    // window manager draws them.
    void centrado(QWidget *d, int elevacion = 0)
    {
        const QRect p = enx::EnSuMarco(core::MDIFrm::instance());
        const QRect f = enx::EnSuMarco(d);
        EXPECT_NEAR(f.center().x(), p.center().x(), 2) << d->objectName().toStdString();
        EXPECT_NEAR(f.center().y(), p.center().y() - ui::twipsToPixels(elevacion), 3) << d->objectName().toStdString();
    }

    void guion(QDialog *d)
    {
        const QString clase = QString::fromLatin1(d->metaObject()->className());
        const auto it = guiones.find(clase);
        if (it == guiones.end()) {
            ADD_FAILURE() << "no script for " << clase.toStdString();
            d->done(0);
            return;
        }
        it->second(d);
    }

    std::vector<ui::MessageRecord> mensajes;
    std::function<int(const ui::MessageRecord &)> respuesta;
    std::map<QString, std::function<void(QDialog *)>> guiones;
    int fotos = 0;
};

namespace {

// The tabs and sub-tabs of the form, each entered as a click on it does.
struct Pagina {
    int tab, sub; // sub: -1 for a tab without sub-tabs
    const char *nombre;
};
const Pagina kPaginas[] = {
    {0, 0, "identificacion_datos"},   {0, 1, "identificacion_exoneracion"}, {0, 2, "identificacion_amazonia"},
    {1, 0, "estados_activo"},         {1, 1, "estados_pasivo"},             {1, 2, "estados_ganancias"},
    {2, -1, "renta"},                 {3, -1, "creditos"},                  {4, -1, "deuda"},
    {5, 0, "complementaria_general"}, {5, 1, "complementaria_distribucion"}, {5, 3, "complementaria_nodomiciliados"},
    {5, 4, "complementaria_vehiculos"}, {5, 5, "complementaria_socios"},    {7, -1, "itf"},
};

QTabWidget *subPestanas(Frm869 &f, int tab)
{
    switch (tab) {
    case 0: return f.SSTab2;
    case 1: return f.SSTab3;
    case 5: return f.SSTab4;
    default: return nullptr;
    }
}

void clicEnPestana(QTabWidget *pestanas, int indice)
{
    QTabBar *barra = pestanas->tabBar();
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(indice).center());
    QTest::qWait(50);
}

} // namespace

TEST_F(PantallasEnX, CadaVentanaComoLaVeElUsuario)
{
    // The declaration form on every page; `como` names the pictures.
    const auto recorre = [this](Frm869 &f, const QString &como) {
        centrado(&f, 240);
        for (const Pagina &p : kPaginas) {
            if (!f.SSTab1->isTabEnabled(p.tab))
                continue;
            clicEnPestana(f.SSTab1, p.tab);
            if (QTabWidget *sub = subPestanas(f, p.tab)) {
                if (!sub->isTabVisible(p.sub))
                    continue;
                clicEnPestana(sub, p.sub);
            }
            EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), p.tab) << como.toStdString() << " " << p.nombre;
            foto(&f, como + QStringLiteral("_") + QString::fromLatin1(p.nombre), kSoloCerrar,
                 {QStringLiteral("FraSoc00")});
            for (const QString &s : marcosSuperpuestos(f))
                ADD_FAILURE() << como.toStdString() << " " << p.nombre << ": " << s.toStdString();
            if (p.tab == 1 && p.sub < 2) {
                QScrollBar *barra = p.sub == 0 ? f.VScroll1 : f.VScroll2;
                barra->setValue(15);
                foto(&f, como + QStringLiteral("_") + QString::fromLatin1(p.nombre) + QStringLiteral("_2"),
                     kSoloCerrar);
                for (const QString &s : marcosSuperpuestos(f))
                    ADD_FAILURE() << como.toStdString() << " " << p.nombre << " 2: " << s.toStdString();
                barra->setValue(1);
            }
            if (p.tab == 5 && p.sub == 5) {
                for (int v = 2; v <= 4; ++v) {
                    f.HScrollSocios->setValue(v);
                    foto(&f, como + QStringLiteral("_socios_%1").arg(v), kSoloCerrar, {QStringLiteral("FraSoc00")});
                }
                f.HScrollSocios->setValue(1);
            }
        }
        clicEnPestana(f.SSTab1, 0);
        clicEnPestana(f.SSTab2, 0);
    };
    // A window without a close box stays when the window manager asks it to close.
    const auto sinCierre = [](QWidget *d) {
        ASSERT_TRUE(xwin::closeWindow(qgetenv("DISPLAY"), d->winId()));
        QTest::qWait(100);
        EXPECT_TRUE(d->isVisible()) << d->objectName().toStdString() << " closed by the window manager";
    };
    const auto lista = [&, this](QDialog *d, const QString &nombre) {
        centrado(d);
        foto(d, nombre, kNinguno);
        sinCierre(d);
    };

    guiones[QStringLiteral("Frm869")] = [&](QDialog *d) {
        auto &f = *static_cast<Frm869 *>(d);
        EXPECT_FALSE(QGuiApplication::overrideCursor()) << "the form shows under the normal pointer";
        if (f.iAccion == 0) {
            f.CmbRuc->setCurrentIndex(f.CmbRuc->findText(QStringLiteral("20488642139"), Qt::MatchStartsWith));
            foto(&f, QStringLiteral("nueva_declarante"), kSoloCerrar);
            // A partner from abroad: the partners' pages show its type, document and country.
            const auto elige = [](QComboBox *lista, const QString &codigo) {
                lista->setCurrentIndex(lista->findText(codigo, Qt::MatchStartsWith));
            };
            elige(f.cboTipoSocio(0), QStringLiteral("03"));
            elige(f.CmbTipDoc(0), QStringLiteral("07"));
            elige(f.cboPais(0), QStringLiteral("9249"));
            // "Si" to the ITF question: its tab opens too.
            f.OptITF->selecciona(1);
            recorre(f, QStringLiteral("nueva"));
            // The geographic-code picker, from the Amazon regime's zone.
            clicEnPestana(f.SSTab2, 2);
            f.OptLeyAmazonia->selecciona(1);
            f.OptDomFiscal->selecciona(1);
            f.OptZona->selecciona(0);
            f.CmdZona1->click();
            // Validar lists what is missing.
            f.CmdValidar->click();
            respuesta = [](const ui::MessageRecord &) { return int(ui::vbNo); };
            f.CmdCancelar->click();
            respuesta = {};
        } else {
            recorre(f, f.bHistorico ? QStringLiteral("enviada") : QStringLiteral("guardada"));
            // Its close box leaves as Salir does.
            respuesta = [](const ui::MessageRecord &) { return int(ui::vbNo); };
            ASSERT_TRUE(xwin::closeWindow(qgetenv("DISPLAY"), f.winId()));
            EXPECT_TRUE(QTest::qWaitFor([&f] { return !f.isVisible(); }, kXEventWaitMs)) << "closed by its close box";
            respuesta = {};
        }
        EXPECT_FALSE(f.isVisible());
    };
    guiones[QStringLiteral("core::frmUbigeo")] = [&](QDialog *d) {
        foto(d, QStringLiteral("ubigeo"), kNinguno);
        sinCierre(d);
        d->findChild<QPushButton *>(QStringLiteral("cmdAccion_1"))->click();
    };
    guiones[QStringLiteral("declaracion::FrmConsist")] = [&](QDialog *d) {
        EXPECT_FALSE(QGuiApplication::overrideCursor());
        foto(d, QStringLiteral("inconsistencias"), kNinguno);
        sinCierre(d);
        for (QPushButton *b : d->findChildren<QPushButton *>())
            if (b->text() == QLatin1String("&Aceptar"))
                b->click();
    };
    guiones[QStringLiteral("core::FrmContAbrir")] = [&](QDialog *d) {
        auto *l = static_cast<core::ListaDeclaraciones *>(d);
        lista(d, QStringLiteral("guardadas_") + l->CmdOpciones(0)->text().remove(QLatin1Char('&')));
        if (l->CmdOpciones(0)->text() == QLatin1String("&Modificar"))
            l->CmdOpciones_Click(0);
        l->CmdOpciones_Click(1);
    };
    guiones[QStringLiteral("core::FrmContAbrirEnv")] = [&](QDialog *d) {
        auto *l = static_cast<core::ListaDeclaraciones *>(d);
        lista(d, QStringLiteral("enviadas_") + l->CmdOpciones(0)->text().remove(QLatin1Char('&')));
        if (l->CmdOpciones(0)->text() == QLatin1String("&Registrar"))
            l->CmdOpciones_Click(0);
        l->CmdOpciones_Click(1);
    };
    int consulta = 0;
    const auto consultas = [&](QDialog *d) {
        centrado(d);
        foto(d, QStringLiteral("consulta_%1").arg(++consulta), kNinguno);
        sinCierre(d);
        d->done(0);
    };
    guiones[QStringLiteral("core::FrmConsFac")] = consultas;
    guiones[QStringLiteral("core::FrmConsultas")] = consultas;
    guiones[QStringLiteral("reportes::FrmTipPrnR")] = [&](QDialog *d) {
        auto &f = *static_cast<reportes::FrmTipPrnR *>(d);
        lista(d, f.bHistorico ? QStringLiteral("imprimir_enviadas") : QStringLiteral("imprimir_guardadas"));
        f.CmdImprimir_Click(2);
    };
    guiones[QStringLiteral("core::frmAcercade")] = [&](QDialog *d) {
        centrado(d);
        foto(d, QStringLiteral("acercade"), kNinguno);
        sinCierre(d);
        d->done(0);
    };

    core::MDIFrm *principal = core::Main();
    ASSERT_TRUE(principal);
    EXPECT_EQ(principal->pos(), QPoint(ui::twipsToPixels(-60), ui::twipsToPixels(-60)));
    foto(principal, QStringLiteral("principal"), kSoloCerrar);

    principal->mnuModificar_Click();
    principal->mnuNueva_Click();
    principal->mnuEliminar_Click();
    principal->mnuRegistrarOrden_Click();
    principal->mnuEliminarEnviada_Click();
    principal->mnuImprimir_Click();
    principal->mnuImprimirEnviada_Click();
    principal->mnuNumeroIndice_Click();
    principal->mnuBancos_Click();
    principal->mnuPaises_Click();
    principal->mnuUIT_Click();
    principal->mnuAcercade_Click();
    EXPECT_GE(fotos, 60);
    for (const auto &m : mensajes)
        std::printf("message: %s\n", qPrintable(m.text));

    principal->mnuSalir_Click();
    QApplication::processEvents();
}
