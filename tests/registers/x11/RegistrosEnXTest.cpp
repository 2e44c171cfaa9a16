// The detail registers' windows as a user meets them, on a real X server with a window manager,
// in the program's font, each in its real modal loop: the retention dialog filled in, the box
// assistant with its rows and the counterpart dialog over it on the consolidated type, both
// import dialogs on a folder holding their file, and the beneficiary and expense-line dialogs as
// they open new, filled in, and opened to be changed. A picture of each is kept in this build folder (pantallas/); checked
// here what a picture cannot be trusted for: the captions and chosen list items that do not show
// whole.

#include "platform/ui/FilePicker.h"
#include "platform/ui/FormFont.h"
#include "platform/ui/MaskedDateBox.h"
#include "platform/ui/OpcionPar.h"
#include "platform/ui/ComboCodigo.h"
#include "registers/ImportadorTexto.h"
#include "registers/frmAsisCasillasEF.h"
#include "registers/frmAsisCasillasEFIng.h"
#include "registers/frmAsistGastosSujRet.h"
#include "registers/frmDetVehiculos.h"
#include "registers/frmGastosNoDomDet.h"
#include "registers/frmNoDomic.h"
#include "registers/frmRetDistribucionUtil.h"
#include "tests/registers/DialogoFixture.h"
#include "tests/support/AlMostrarse.h"
#include "tests/support/PruebaEnX.h"
#include "tests/support/Rotulos.h"
#include "tests/support/XSession.h"
#include "tests/support/XWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTimer>

TEST(RegistrosEnX, CadaVentanaComoLaVeElUsuario)
{
    enx::CorreInterior(QStringLiteral("RegistrosEnXInterior.*"), 1);
}

// Runs inside the test above, on its display.
class RegistrosEnXInterior : public Dialogos {
protected:
    void SetUp() override
    {
        if (!XSession::isInner())
            GTEST_SKIP() << "runs inside RegistrosEnX.CadaVentanaComoLaVeElUsuario";
        Dialogos::SetUp();
        if (HasFatalFailure())
            return;
        QDir(PANTALLAS_DIR).removeRecursively();
        QDir().mkpath(PANTALLAS_DIR);
        // The program's font, as tarvin sets it at its start: the captions are measured in it.
        QApplication::setFont(ui::formFont());
        // Every dialog in its real modal loop, its script run once it shows.
        ui::setModalInterceptor([this](QDialog *d) {
            const QString clase = QString::fromLatin1(d->metaObject()->className()).section(u':', -1);
            AlMostrarse alMostrarse([this, d, clase] {
                const auto guion = guiones.value(d->objectName(), guiones.value(clase));
                if (guion)
                    guion(d);
                else
                    ADD_FAILURE() << "no script for " << qPrintable(clase);
                d->done(0);
            });
            d->installEventFilter(&alMostrarse);
            return d->exec();
        });
    }
    void TearDown() override
    {
        if (XSession::isInner())
            Dialogos::TearDown();
    }

    // Waits until the window shows inside the window manager's frame, photographs the screen and
    // checks its captions.
    void foto(QWidget *ventana, const QString &nombre)
    {
        enx::FotoDeDialogoFijo(ventana, QStringLiteral(PANTALLAS_DIR), nombre);
        ++fotos;
    }

    int fotos = 0;
};

TEST_F(RegistrosEnXInterior, CadaVentanaComoLaVeElUsuario)
{
    guiones[QStringLiteral("frmRetDistribucionUtil")] = [&](QDialog *d) {
        auto &f = *static_cast<registros::frmRetDistribucionUtil *>(d);
        foto(&f, QStringLiteral("retencion_nueva"));
        eligeTipo(f.documento, QStringLiteral("01"));
        f.documento->TxtNumDoc->setText(QStringLiteral("12345678"));
        nombra(f.documento, QStringLiteral("QUISPE"), QStringLiteral("ROJAS"), QStringLiteral("ANA MARIA"));
        f.mkeFecDistrib->setText(QStringLiteral("15/06/2004"));
        f.txtBaseImponible->setText(QStringLiteral("1,000,000"));
        f.mkeFecPago->setText(QStringLiteral("07/04/2005"));
        EXPECT_EQ(f.mkeRetencion->text(), QStringLiteral("41,000.00"));
        foto(&f, QStringLiteral("retencion_persona"));
        eligeTipo(f.documento, QStringLiteral("06"));
        foto(&f, QStringLiteral("retencion_empresa"));
        // The open list of types: each line its code and name, the length and kinds out of view.
        f.documento->cboDocumento->showPopup();
        QTest::qWait(300);
        const QImage abierta = xwin::grabScreen(qgetenv("DISPLAY"));
        EXPECT_TRUE(abierta.save(QDir(PANTALLAS_DIR).filePath(QStringLiteral("retencion_lista_tipos.png"))));
        f.documento->cboDocumento->hidePopup();
        ++fotos;
    };
    abre(QStringLiteral("frmRetDistribucionUtil"), 1, {QString(), QString(), QString(), QString()});

    contraparte(QStringLiteral("301"), 1, QStringLiteral("11111111"), QStringLiteral("QUISPE ROJAS, ANA MARIA"),
                QStringLiteral("12000"));
    contraparte(QStringLiteral("301"), 6, rucValido(QStringLiteral("2050001111")),
                QStringLiteral("DISTRIBUIDORA DEL NORTE S.A.C."), QStringLiteral("1250000"));
    contraparte(QStringLiteral("301"), 99, QStringLiteral("000000000000"),
                QStringLiteral("CONSOLIDADO SALDOS MENORES A 3 UIT"), QStringLiteral("2500"));
    guiones[QStringLiteral("frmAsisCasillasEF")] = [&](QDialog *d) {
        auto &a = *static_cast<registros::frmAsisCasillasEF *>(d);
        EXPECT_EQ(a.TxtTotalImp->text(), QStringLiteral("1,264,500"));
        foto(&a, QStringLiteral("asistente_casilla_301"));
        a.cmdAccion[0]->click(); // Nuevo: the counterpart dialog over it
    };
    guiones[QStringLiteral("frmAsisCasillasEFIng")] = [&](QDialog *d) {
        auto &f = *static_cast<registros::frmAsisCasillasEFIng *>(d);
        eligeTipo(f.documento, QStringLiteral("06"));
        f.documento->TxtNumDoc->setText(rucValido(QStringLiteral("2050002222")));
        f.documento->TxtRazon->setText(QStringLiteral("IMPORTACIONES DEL SUR S.A."));
        f.txtSaldo->setText(QStringLiteral("48000"));
        foto(&f, QStringLiteral("contraparte_empresa"));
        eligeTipo(f.documento, QStringLiteral("99"));
        foto(&f, QStringLiteral("contraparte_consolidado"));
    };
    abre(QStringLiteral("frasiscasillasef"), 1, {QStringLiteral("301"), QStringLiteral("Ingrese el Detalle de Clientes : ")});

    const QString carpeta = folder() + QStringLiteral("IMPORTAR");
    ASSERT_TRUE(QDir().mkpath(carpeta));
    for (const QString &nombre : {QStringLiteral("RETENC41.TXT"), QStringLiteral("301.TXT")}) {
        QFile f(carpeta + QStringLiteral("/0971") + ruc + nombre);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    guiones[QStringLiteral("frmImportarU41")] = [&](QDialog *d) {
        auto &i = *static_cast<registros::ImportadorTexto *>(d);
        i.listas->setPath(carpeta);
        foto(&i, QStringLiteral("importar_retenciones"));
    };
    abre(QStringLiteral("frmImportarU41"), 0, {});
    guiones[QStringLiteral("frmImportarCasEF")] = [&](QDialog *d) {
        auto &i = *static_cast<registros::ImportadorTexto *>(d);
        i.listas->setPath(carpeta);
        foto(&i, QStringLiteral("importar_casilla_301"));
    };
    abre(QStringLiteral("frasiscasillasefimp"), 0, {QStringLiteral("301")});

    guiones[QStringLiteral("frmDetVehiculos")] = [&](QDialog *d) {
        auto &f = *static_cast<registros::frmDetVehiculos *>(d);
        f.optCategVeh->selecciona(1);
        f.txtPlaca->setText(QStringLiteral("ABC-123"));
        f.txtMarca->setText(QStringLiteral("TOYOTA COROLLA"));
        f.MkeAnho->setText(QStringLiteral("2001"));
        f.txtSaldo->setText(QStringLiteral("60.00"));
        foto(&f, QStringLiteral("vehiculo"));
    };
    abre(QStringLiteral("frmDetVehiculos"), 1, {QString(), QString()});

    core::gsNoDomRuc = ruc;
    guiones[QStringLiteral("frmNoDomic")] = [&](QDialog *d) {
        auto &f = *static_cast<registros::frmNoDomic *>(d);
        foto(&f, QStringLiteral("no_domiciliado_nuevo"));
        f.txtTipoDoc->setText(QStringLiteral("4"));
        f.txtNumDoc->setText(QStringLiteral("X123"));
        f.TxtBeneficiario->setText(QStringLiteral("ACME LTD"));
        f.cboPais->setCurrentIndex(f.cboPais->findText(QStringLiteral("9249"), Qt::MatchStartsWith));
        f.txtDireccion->setText(QStringLiteral("1 MAIN STREET"));
        f.txtSinRetencion->setText(QStringLiteral("15,000"));
        foto(&f, QStringLiteral("no_domiciliado"));
        int tecla = '1';
        f.txtConRetencion_KeyPress(tecla); // the assistant, and the line dialog over it
        foto(&f, QStringLiteral("no_domiciliado_con_totales"));
    };
    guiones[QStringLiteral("frmAsistGastosSujRet")] = [&](QDialog *d) {
        auto &a = *static_cast<registros::frmAsistGastosSujRet *>(d);
        a.cmdAccion[0]->click();
        foto(&a, QStringLiteral("asistente_gastos"));
    };
    guiones[QStringLiteral("frmGastosNoDomDet")] = [&](QDialog *d) {
        auto &g = *static_cast<registros::frmGastosNoDomDet *>(d);
        foto(&g, QStringLiteral("gasto_nuevo"));
        // The open list of services: code, description, percentage and rate in columns.
        g.cboGastos->showPopup();
        QTest::qWait(300);
        const QImage servicios = xwin::grabScreen(qgetenv("DISPLAY"));
        EXPECT_TRUE(servicios.save(QDir(PANTALLAS_DIR).filePath(QStringLiteral("gasto_lista_servicios.png"))));
        g.cboGastos->hidePopup();
        ++fotos;
        g.cboGastos->setCurrentIndex(g.cboGastos->findText(QStringLiteral("01"), Qt::MatchStartsWith));
        g.txtGastoCosto->setText(QStringLiteral("10000"));
        foto(&g, QStringLiteral("gasto_servicio_01"));
        g.cmdAccion[0]->click();
    };
    abre(QStringLiteral("frmNoDomic"), 0, {});

    // A stored beneficiary and one of its lines, each opened to be changed.
    core::gsNoDomTipoDoc = QStringLiteral("4");
    core::gsNoDomNroDoc = QStringLiteral("X123");
    core::gsNoDomBeneficiario = QStringLiteral("ACME LTD");
    core::gsNoDomPais = QStringLiteral("9249");
    core::gsNoDomDireccion = QStringLiteral("1 MAIN STREET");
    core::gsNoDomNoRetencion = QStringLiteral("15000");
    core::gsNoDomRetencion = QStringLiteral("10000");
    core::gsNoDomMtoRetenido = QStringLiteral("210");
    guiones[QStringLiteral("frmNoDomic")] = [&](QDialog *d) {
        foto(d, QStringLiteral("no_domiciliado_modificar"));
    };
    abre(QStringLiteral("frmNoDomic"), 1, {});
    guiones[QStringLiteral("frmGastosNoDomDet")] = [&](QDialog *d) {
        foto(d, QStringLiteral("gasto_modificar"));
    };
    abre(QStringLiteral("frmGastosNoDomDet"), 1, {QStringLiteral("4"), QStringLiteral("X123"), QStringLiteral("01")});

    EXPECT_EQ(fotos, 19);
}
