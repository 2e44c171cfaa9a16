#pragma once
// Reading printed PDF files back with poppler's tools, for the report tests.

#include "platform/print/Printer.h"
#include "platform/settings/PrivateProfile.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace poppler {

// A word as pdftotext -bbox places it, in points from the page's top-left corner.
struct Palabra {
    int pagina; // from 1
    double x, arriba, derecha, abajo;
    QString texto;
};

// The program's standard output; a text beginning "<failed" when it fails.
inline QString corre(const QString &programa, const QStringList &argumentos)
{
    QProcess p;
    p.start(programa, argumentos);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<failed: %1>").arg(QString::fromLocal8Bit(p.readAllStandardError()));
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline std::vector<Palabra> palabras(const QString &pdf)
{
    const QString html = corre(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    std::vector<Palabra> out;
    int pagina = 0;
    static const QRegularExpression re(QStringLiteral(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page")))
            ++pagina;
        else
            out.push_back({pagina, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                           m.captured(4).toDouble(), m.captured(5)});
    }
    return out;
}

// The PDF's text, laid out as on the page.
inline QString texto(const QString &pdf)
{
    return corre(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

// Pictures of the PDF's pages to look at, kept in the current (build) folder's `carpeta` as
// `nombre`-1.png, `nombre`-2.png, ...; `paginas` the first ones only, 0 all.
inline void retrata(const QString &pdf, const QString &carpeta, const QString &nombre, int paginas = 0)
{
    const QString destino = QDir::current().filePath(carpeta);
    QDir().mkpath(destino);
    QStringList argumentos{QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60")};
    if (paginas > 0)
        argumentos << QStringLiteral("-l") << QString::number(paginas);
    corre(QStringLiteral("pdftoppm"), argumentos << pdf << QDir(destino).filePath(nombre));
}

// Each document printed goes to a PDF file beside its report, as the Impresora
// setting "PDF" asks; a fatal failure when a tool is missing.
inline void imprimeEnPdf()
{
    for (const char *herramienta : {"pdfinfo", "pdftotext", "pdftoppm"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(herramienta)).isEmpty())
            << herramienta << " is missing: scripts/deps.sh installs poppler-utils";
    print::setTestOutput(QString());
    settings::WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("Impresora"), QStringLiteral("PDF"),
                                        QStringLiteral("ZAVIN.INI"));
}

} // namespace poppler
