#include "declaration/validation/ImprimeInconsistencias.h"

#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "core/ui/ErrorImpresion.h"
#include "platform/files/Files.h"
#include "platform/print/Printer.h"
#include "platform/ui/Hourglass.h"
#include "platform/vb/Runtime.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

namespace declaracion {

namespace {

const QString kFuente = QStringLiteral("Courier new");
constexpr int kLineasPorPagina = 40;
constexpr int kPrimeraLinea = 1000;
constexpr int kPaso = 270;
constexpr int kTamano = 8;
// The list's lines stand inside the frame: from x 400 to 100 short of its right side. Courier
// is a fixed-pitch font whose characters are 0.6 of the size wide (20 twips a point).
constexpr int kIzquierda = 400;
constexpr int kAnchoTexto = 10000 - 100 - kIzquierda;
constexpr int kAnchoLetra = kTamano * 12;
constexpr int kLetrasPorLinea = kAnchoTexto / kAnchoLetra;

// A message cut into lines of at most `ancho` characters, at blanks where it can, so that the
// paper holds every word of it; a word longer than a line is cut where the line ends.
QStringList parteEnLineas(const QString &texto, int ancho)
{
    QStringList lineas;
    QString resto = texto;
    while (resto.size() > ancho) {
        qsizetype corte = resto.lastIndexOf(u' ', ancho);
        if (corte <= 0)
            corte = ancho;
        lineas << resto.left(corte).trimmed();
        resto = resto.mid(corte);
        while (resto.startsWith(u' '))
            resto.remove(0, 1);
    }
    lineas << resto;
    return lineas;
}

void imprime()
{
    const ui::Hourglass reloj;
    print::Printer &p = print::printer();
    // The list is no registered report: as a PDF it takes a name of its own in the RPT folder
    // ("Mens.pdf"), which no report's number can take, and never replaces a file already there.
    const QFileInfo lista(core::gsArchivoRep);
    p.setDocument(lista.fileName(),
                  files::resolvePath(core::gsRutaRpt + u'/' + lista.completeBaseName() + QStringLiteral(".pdf")),
                  print::PdfName::KeepOthers);

    const QDateTime ahora = vb::Now();
    ImprimeTexto(400, 300, ahora.toString(QStringLiteral("dd/MM/yyyy")), true, 8);
    ImprimeTexto(4500, 300, QStringLiteral("INCONSISTENCIAS DETECTADAS "), true, 8);
    ImprimeTexto(400, 570, ahora.toString(QStringLiteral("HH:mm:ss")), true, 8);
    ImprimeTexto(3500, 570, QStringLiteral("DECLARACION PAGO ANUAL IMPUESTO A LA RENTA 3RA. CAT. 2004"), true, 8);

    QStringList lineas;
    if (!files::readLines(core::gsArchivoRep, lineas)) {
        if (files::fileExists(core::gsArchivoRep))
            throw vb::RuntimeError(75, QStringLiteral("Path/File access error"));
        throw vb::RuntimeError(53, QStringLiteral("File not found"));
    }

    // Later pages start again at the top of the list; the numbering goes on. A message longer
    // than its line goes on under its first word on the lines that follow.
    int n = 0;
    int enPagina = 0;
    for (const QString &linea : lineas) {
        ++n;
        const QString numero = QString::number(n) + QStringLiteral(". ");
        const QStringList partes = parteEnLineas(linea, int(kLetrasPorLinea - numero.size()));
        for (qsizetype i = 0; i < partes.size(); ++i) {
            if (i == 0)
                ImprimeTexto(kIzquierda, kPrimeraLinea + kPaso * enPagina, numero + partes[i], false, kTamano);
            else
                ImprimeTexto(kIzquierda + int(numero.size()) * kAnchoLetra, kPrimeraLinea + kPaso * enPagina, partes[i],
                             false, kTamano);
            if (++enPagina == kLineasPorPagina) {
                p.NewPage();
                enPagina = 0;
            }
        }
    }
    const int yTotal = kPrimeraLinea + kPaso * enPagina;
    ImprimeTexto(500, yTotal, QStringLiteral(" Inconsistencias Detectadas : ") + QString::number(n), false, kTamano);
    DibujaRecuadro(300, 720, 10000, yTotal + kPaso);
    p.EndDoc();
}

} // namespace

void ImprimeTexto(int x, int y, const QString &texto, bool negrita, int tamano)
{
    print::Printer &p = print::printer();
    p.setFontName(kFuente);
    p.setFontBold(negrita);
    p.setFontSize(tamano);
    p.setCurrentX(x);
    p.setCurrentY(y);
    p.Print(texto);
}

void DibujaRecuadro(int x1, int y1, int x2, int y2)
{
    print::Printer &p = print::printer();
    p.setFontName(kFuente);
    p.setDrawWidth(1);
    p.Line(x1, y1, x1, y2);
    p.Line(x2, y1, x2, y2);
    p.Line(x1, y1, x2, y1);
    p.Line(x1, y2, x2, y2);
}

void ImprimeInconsistencias()
{
    try {
        imprime();
    } catch (const std::exception &e) {
        // Whatever was begun is abandoned.
        print::printer().KillDoc();
        const core::ErrorEjecucion error = core::ErrorDe(e);
        core::MuestraErrorImpresion(error.numero, error.descripcion, false);
    }
    QCoreApplication::processEvents();
}

} // namespace declaracion
