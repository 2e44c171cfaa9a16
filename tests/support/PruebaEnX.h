#pragma once
// What a test on a real X server does around its dialogs: the outer test that starts the
// server with its window manager and runs the inner tests there, the wait for a window inside
// its frame, and a picture of the screen with what a picture cannot be trusted for checked.
//
//   TEST(ImportarEnX, Todo) { enx::CorreInterior(QStringLiteral("ImportarEnXInterior.*"), 1); }
//   class ImportarEnXInterior : ... { SetUp: skip unless XSession::isInner() ... };

#include "tests/support/Rotulos.h"
#include "tests/support/XSession.h"
#include "tests/support/XWindows.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace enx {

// The outer test: skipped inside the inner run and where the machine lacks the server;
// otherwise Xvfb with openbox on a screen of that size, and this executable's tests named by
// `filtro` run on it, all `pasadas` of them passing.
inline void CorreInterior(const QString &filtro, int pasadas, QSize pantalla = QSize(1024, 768))
{
    if (XSession::isInner())
        GTEST_SKIP() << "the inner run";
    if (!XSession::missing().isEmpty())
        GTEST_SKIP() << XSession::missing().toStdString();
    XSession x;
    ASSERT_TRUE(x.start(pantalla)) << x.error().toStdString();
    QTemporaryDir runtime;
    QProcessEnvironment extra;
    extra.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QString salida;
    EXPECT_EQ(x.runInner(filtro, &salida, extra), 0) << salida.toStdString();
    const QString pasaron = QStringLiteral("[  PASSED  ] %1 test%2").arg(pasadas).arg(pasadas == 1 ? "" : "s");
    EXPECT_TRUE(salida.contains(pasaron)) << salida.toStdString();
}

// Waits until the window shows inside the window manager's frame, in a place that stays, and
// answers that frame.
inline QRect EnSuMarco(QWidget *ventana)
{
    EXPECT_TRUE(QTest::qWaitForWindowExposed(ventana, kXEventWaitMs)) << ventana->objectName().toStdString();
    QRect antes;
    for (QDeadlineTimer plazo(kXEventWaitMs); !plazo.hasExpired();) {
        QTest::qWait(100);
        const QRect ahora = xwin::frameRect(qgetenv("DISPLAY"), ventana->winId());
        if (ahora.size() != ventana->size() && ahora == antes)
            return ahora;
        antes = ahora;
    }
    return antes;
}

// The screen photographed into `carpeta` as `nombre`.png with a fixed dialog on it, checked: a
// painted window, no frame button (its own buttons close it), no caption cut.
inline void FotoDeDialogoFijo(QWidget *ventana, const QString &carpeta, const QString &nombre)
{
    EnSuMarco(ventana);
    QTest::qWait(150); // the last paint
    const QImage pantalla = xwin::grabScreen(qgetenv("DISPLAY"));
    ASSERT_FALSE(pantalla.isNull());
    EXPECT_TRUE(pantalla.save(QDir(carpeta).filePath(nombre + QStringLiteral(".png"))));
    EXPECT_GT(xwin::colours(pantalla), 10) << nombre.toStdString() << ": a painted window";
    const xwin::MotifHints h = xwin::motifHints(qgetenv("DISPLAY"), ventana->winId());
    EXPECT_FALSE(h.close() || h.minimize() || h.maximize())
        << nombre.toStdString() << ": " << h.present << " " << h.flags << " " << h.functions << " " << h.decorations;
    for (const QString &c : rotulosCortados(ventana))
        ADD_FAILURE() << nombre.toStdString() << ": " << c.toStdString();
}

} // namespace enx
