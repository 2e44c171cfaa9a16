// The payment import on a real X server with a window manager, in its real modal loop: the
// user's clicks reach the dialog as real window-system input, and while a run loads the file's
// lines they wait (Salir does nothing until the run has ended, then closes the dialog). A
// picture of the dialog after a run is kept in this build folder (pantallas/), its captions
// checked whole.

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/FrmImportar.h"
#include "core/ui/AbreFormulario.h"
#include "tests/support/AlMostrarse.h"
#include "tests/support/Rotulos.h"
#include "tests/support/XSession.h"
#include "tests/support/XWindows.h"
#include "tests/support/ZipEscrito.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QTimer>

TEST(ImportarEnX, LaEntradaDelUsuarioEsperaAlFinDeLaCarga)
{
    if (XSession::isInner())
        GTEST_SKIP() << "the inner run";
    if (!XSession::missing().isEmpty())
        GTEST_SKIP() << XSession::missing().toStdString();
    XSession x;
    ASSERT_TRUE(x.start(QSize(1024, 768))) << x.error().toStdString();
    QTemporaryDir runtime;
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QString salida;
    EXPECT_EQ(x.runInner(QStringLiteral("ImportarEnXInterior.*"), &salida, extra), 0) << salida.toStdString();
    EXPECT_TRUE(salida.contains(QStringLiteral("[  PASSED  ] 1 test"))) << salida.toStdString();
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

    // Waits until the window shows inside the window manager's frame, in a place that stays.
    static void enSuMarco(QWidget *ventana)
    {
        EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana));
        QRect antes;
        for (QDeadlineTimer plazo(5000); !plazo.hasExpired();) {
            QTest::qWait(100);
            const QRect ahora = xwin::frameRect(qgetenv("DISPLAY"), ventana->winId());
            if (ahora.size() != ventana->size() && ahora == antes)
                return;
            antes = ahora;
        }
    }

    // The screen photographed with the window on it; the window's captions checked.
    static void foto(QWidget *ventana, const QString &nombre)
    {
        QTest::qWait(150); // the last paint
        const QImage pantalla = xwin::grabScreen(qgetenv("DISPLAY"));
        ASSERT_FALSE(pantalla.isNull());
        EXPECT_TRUE(pantalla.save(QDir(PANTALLAS_DIR).filePath(nombre + QStringLiteral(".png"))));
        EXPECT_GT(xwin::colours(pantalla), 10) << nombre.toStdString() << ": a painted window";
        // A fixed dialog: its own buttons close it, the window manager offers none.
        const xwin::MotifHints h = xwin::motifHints(qgetenv("DISPLAY"), ventana->winId());
        EXPECT_FALSE(h.close() || h.minimize() || h.maximize())
            << nombre.toStdString() << ": " << h.present << " " << h.flags << " " << h.functions << " " << h.decorations;
        for (const QString &c : rotulosCortados(ventana))
            ADD_FAILURE() << nombre.toStdString() << ": " << c.toStdString();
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
            enSuMarco(f);
            // A first run, photographed as it leaves the dialog.
            f->CmdGrabar->click();
            foto(f, QStringLiteral("importar_pagos_tras_una_corrida"));
            const QByteArray pantalla = qgetenv("DISPLAY");
            const QPoint salir = f->CmdCancelar->mapTo(f, f->CmdCancelar->rect().center());
            // The user clicks Salir as soon as the run has started.
            QTimer::singleShot(0, f, [&, f, salir] { xwin::click(pantalla, f->winId(), salir.x(), salir.y()); });
            f->CmdGrabar->click();
            visibleTrasLaCarga = f->isVisible();
            // The run is over: the click waiting since then is taken now.
            for (QDeadlineTimer plazo(5000); f->isVisible() && !plazo.hasExpired();)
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
    ASSERT_FALSE(mensajes.empty());
    EXPECT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes.back().text, QStringLiteral("La importación ha terminado satisfactoriamente"));
    EXPECT_TRUE(core::gbImportado);
}
