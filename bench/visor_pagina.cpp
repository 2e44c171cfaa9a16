// The viewer on a report of 300 sheets (each as full as a declaration sheet: 120 texts and
// 100 frames): turning to any page, painted, under 20 ms; and opening the report.

#include "core/data/Globales.h"
#include "reports/ui/PaginaPrevia.h"
#include "reports/ui/frmPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

// Sorts a copy and takes index size/2: for 5 times that is index 2, for 200 index 100, the upper
// of the two middle values.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir carpeta;
    // The report 00000001.PRN is written into this folder; the viewers name it only by its file
    // name.
    core::gsRutaRpt = carpeta.path();

    const int hojas = 300;
    {
        // The block closes the file, flushing it, before any viewer reads it.
        QFile f(carpeta.filePath(QStringLiteral("00000001.PRN")));
        f.open(QIODevice::WriteOnly);
        QByteArray todo = "<!font!>Courier New<!/font!>\r\n";
        for (int s = 0; s < hojas; ++s) {
            if (s > 0)
                todo += "pNuevaHoja\r\n";
            for (int i = 0; i < 120; ++i)
                todo += QStringLiteral("pPos|%1|%2|Casilla %3 de la hoja %4     1,234,567|%5|8|%4|\r\n")
                            .arg(600 + (i % 2) * 5400)
                            .arg(300 + (i / 2) * 270)
                            .arg(100 + i)
                            .arg(s)
                            .arg(i % 10 == 0 ? "True" : "False")
                            .toLatin1();
            for (int i = 0; i < 100; ++i)
                todo += QStringLiteral("pCuadro|%1|%2|%3|%4|%5|\r\n")
                            .arg(5400 + (i % 2) * 3000)
                            .arg(280 + (i / 2) * 270)
                            .arg(7400 + (i % 2) * 3000)
                            .arg(520 + (i / 2) * 270)
                            .arg(s)
                            .toLatin1();
        }
        // The trailer states 300 sheets literally, matching hojas as it stands.
        todo += "<!nHojas!>300<!/nHojas!>\r\n<!Color!>&H00FFFFC0&<!/Color!>\r\n";
        f.write(todo);
    }

    std::vector<double> aperturas;
    for (int v = 0; v < 5; ++v) {
        QElapsedTimer reloj;
        reloj.start();
        // A fresh viewer each time, timed to the end of one processEvents pass.
        reportes::frmPreview visor;
        visor.sRut = QStringLiteral("00000001.PRN");
        visor.show();
        QCoreApplication::processEvents();
        aperturas.push_back(reloj.nsecsElapsed() / 1e6);
    }

    reportes::frmPreview visor;
    visor.sRut = QStringLiteral("00000001.PRN");
    visor.show();
    QCoreApplication::processEvents();
    // Fixed seed, so every run turns the same 200 pages.
    std::mt19937 azar(7);
    std::vector<double> vueltas;
    for (int i = 0; i < 200; ++i) {
        // Any page: the one after a page chosen at random.
        visor.iNroHoja = std::uniform_int_distribution<int>(0, hojas - 2)(azar);
        QElapsedTimer reloj;
        reloj.start();
        visor.tlbPrevia_ButtonClick(3);
        // repaint paints at once rather than scheduling, so the painting falls inside the timed
        // span.
        visor.picPrevia()->repaint();
        vueltas.push_back(reloj.nsecsElapsed() / 1e6);
    }
    const double m = mediana(vueltas);
    std::printf("viewer, %d pages of %d items: opening median %.1f ms; turning to a page, painted: median %.2f ms, "
                "worst %.2f ms over %zu turns (limit 20 ms) %s\n",
                visor.iTotHojas, 220, mediana(aperturas), m, *std::max_element(vueltas.begin(), vueltas.end()),
                vueltas.size(), m < 20 ? "OK" : "TOO SLOW");
    // Fails when the viewer counts other than 300 sheets, however fast the turns were.
    return visor.iTotHojas == hojas && m < 20 ? 0 : 1;
}
