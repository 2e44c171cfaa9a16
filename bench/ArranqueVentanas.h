#pragma once
// The window benchmarks' common start: the offscreen platform, the application, then the demo
// installation of instalaParaBench in a temporary folder. Built first thing in main; its members
// go in the order the benchmarks made them.

#include "bench/InstalacionBench.h"

#include <QApplication>
#include <QTemporaryDir>

struct ArranqueVentanas {
    ArranqueVentanas(int &argc, char **argv) : app(offscreen(argc), argv), inst(instalaParaBench(carpeta)) {}

    QApplication app;
    QTemporaryDir carpeta;
    const host::DemoInstallation inst;

private:
    // Before the application exists, so that it picks the platform up.
    static int &offscreen(int &argc)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }
};
