// The payment import on a real X server with a window manager, in its real modal loop: the
// user's clicks reach the dialog as real window-system input, and while a run loads the file's
// lines they wait (Salir does nothing until the run has ended, then closes the dialog). A
// picture of the dialog after a run is kept in this build folder (pantallas/), its captions
// checked whole.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/FrmImportar.h"
#include "core/ui/AbreFormulario.h"
#include "tests/support/AlMostrarse.h"
#include "tests/support/PruebaEnX.h"
#include "tests/support/ZipEscrito.h"

#include <QTimer>

TEST(ImportarEnX, LaEntradaDelUsuarioEsperaAlFinDeLaCarga)
{
    enx::CorreInterior(QStringLiteral("ImportarEnXInterior.*"), 1);
}

// Runs inside the test above, on its display.
class ImportarEnXInterior : public AsistentesFixture {
protected:
    void SetUp() override
    {
        if (!XSession::isInner())
            GTEST_SKIP() << "runs inside ImportarEnX.LaEntradaDelUsuarioEsperaAlFinDeLaCarga";
        AsistentesFixture::SetUp();
        if (HasFatalFailure())
            return;
        preparaImportacion();
        QDir(PANTALLAS_DIR).removeRecursively();
        QDir().mkpath(PANTALLAS_DIR);
    }
    void TearDown() override
    {
        if (XSession::isInner())
            AsistentesFixture::TearDown();
    }
};

TEST_F(ImportarEnXInterior, LaEntradaDelUsuarioEsperaAlFinDeLaCarga)
{
    // Lines enough for the load to outlast the clicks' way through the X server.
    QByteArray contenido;
    for (int i = 1; i <= 3000; ++i)
        contenido += QByteArray::number(100000 + i) + "|" + QByteArray::number(i) + "|0|0|0|\r\n";
    ASSERT_TRUE(prueba::EscribeZip(folder() + QStringLiteral("497179487654328_PC.zip"),
                                   {{QStringLiteral("497179487654328_PC.001"), contenido}}));
    bool visibleTrasLaCarga = false;
    bool cerradoDespues = false;
    ui::setModalInterceptor([&](QDialog *d) {
        auto *f = qobject_cast<FrmImportar *>(d);
        EXPECT_NE(f, nullptr);
        AlMostrarse alMostrarse([&, f] {
            enx::EnSuMarco(f);
            // A first run, photographed as it leaves the dialog.
            f->CmdGrabar->click();
            enx::FotoDeDialogoFijo(f, QStringLiteral(PANTALLAS_DIR), QStringLiteral("importar_pagos_tras_una_corrida"));
            // The user clicks Salir as soon as the second run has started.
            const QByteArray pantalla = qgetenv("DISPLAY");
            const QPoint salir = f->CmdCancelar->mapTo(f, f->CmdCancelar->rect().center());
            QTimer::singleShot(0, f, [&, f, salir] { xwin::click(pantalla, f->winId(), salir.x(), salir.y()); });
            f->CmdGrabar->click();
            visibleTrasLaCarga = f->isVisible();
            // The run is over: the click waiting since then is taken now.
            for (QDeadlineTimer plazo(kXEventWaitMs); f->isVisible() && !plazo.hasExpired();)
                QTest::qWait(50);
            cerradoDespues = !f->isVisible();
            if (f->isVisible())
                f->done(0);
        });
        d->installEventFilter(&alMostrarse);
        return d->exec();
    });
    ASSERT_TRUE(core::MuestraFormulario(QStringLiteral("FrmImportar")));
    EXPECT_TRUE(visibleTrasLaCarga) << "a click on Salir was taken while the lines loaded";
    EXPECT_TRUE(cerradoDespues) << "the click never reached the dialog";
    EXPECT_EQ(meses().size(), 3000);
    EXPECT_EQ(mensajes.size(), 2u);
    ASSERT_FALSE(mensajes.empty());
    EXPECT_EQ(mensajes.back().text, QStringLiteral("La importación ha terminado satisfactoriamente"));
    EXPECT_TRUE(core::gbImportado);
}
