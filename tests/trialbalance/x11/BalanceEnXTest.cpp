// The trial balance's dialogs as a user meets them, on a real X server with a window manager,
// each in its real modal loop: the import after a run that rejected a line, and the account
// editor on a balance-sheet account and on the year's result. A picture of each is kept in this
// build folder (pantallas/).

#include "tests/trialbalance/BalanceFixture.h"

#include "core/ui/Ventanas.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/FilePicker.h"
#include "trialbalance/frmDetalleBalance.h"
#include "trialbalance/frmTransferencia.h"
#include "tests/support/AlMostrarse.h"
#include "tests/support/PruebaEnX.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

TEST(BalanceEnX, CadaDialogoComoLoVeElUsuario)
{
    enx::CorreInterior(QStringLiteral("BalanceEnXInterior.*"), 1);
}

// Runs inside the test above, on its display.
class BalanceEnXInterior : public BalanceFixture {
protected:
    void SetUp() override
    {
        if (!XSession::isInner())
            GTEST_SKIP() << "runs inside BalanceEnX.CadaDialogoComoLoVeElUsuario";
        BalanceFixture::SetUp();
        if (HasFatalFailure())
            return;
        QDir(PANTALLAS_DIR).removeRecursively();
        QDir().mkpath(PANTALLAS_DIR);
        core::ActualizaBarraEstado(kRuc, kRazon, core::gsPeriodo, core::gsFormulario);
    }
    void TearDown() override
    {
        if (XSession::isInner())
            BalanceFixture::TearDown();
    }

    // The dialog in its modal loop, `guion` run once it shows; then closed.
    static void muestra(core::DialogoFijo &d, const std::function<void()> &guion)
    {
        AlMostrarse alMostrarse([&] {
            guion();
            d.done(0);
        });
        d.installEventFilter(&alMostrarse);
        d.exec();
    }
    static void foto(QWidget *d, const char *nombre)
    {
        enx::FotoDeDialogoFijo(d, QStringLiteral(PANTALLAS_DIR), QLatin1String(nombre));
    }
};

TEST_F(BalanceEnXInterior, CadaDialogoComoLoVeElUsuario)
{
    escribeImportacion("101|100|40|10|5|||||\r\nzzz|1||||||||\r\n");
    balance::frmTransferencia importacion;
    muestra(importacion, [&] {
        importacion.listas->setPath(carpetaImportacion());
        importacion.cmdTransferir->click();
        EXPECT_EQ(importacion.lblRechazados->text(), QStringLiteral("1 Rechazados"));
        foto(&importacion, "importar_balance_con_un_rechazo");
    });

    core::gsCodCuenta = QStringLiteral("101");
    balance::frmDetalleBalance editor;
    muestra(editor, [&] {
        EXPECT_EQ(editor.caja(7)->text(), QStringLiteral("65"));
        foto(&editor, "editor_cuenta_de_balance");
        for (int i = 0; i < editor.cboCuentas->count(); ++i)
            if (editor.cboCuentas->itemText(i).startsWith(QStringLiteral("891 ")))
                editor.cboCuentas->setCurrentIndex(i);
        EXPECT_TRUE(editor.caja(7)->isEnabled());
        foto(&editor, "editor_resultado_del_ejercicio");
    });
}
