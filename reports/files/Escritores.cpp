/*
 * Turns report output into mark-up lines appended to the open Reporte. Page, line, sheet and
 * position counters live in the single EstadoReporte returned by Estado(). ImprimePos and
 * ImprimeTexto place free text for the declaration sheets. ImprimeLinea stacks fixed-width text
 * lines and, when a page fills, starts a new sheet and calls ImprimeCabeceraErrores, which writes
 * its own lines back through ImprimeLinea. Every write goes through abierto(), so a Reporte must
 * already be constructed or the call raises 52.
 */
#include "reports/files/Escritores.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/vb/Runtime.h"
#include "reports/files/EstadoReporte.h"
#include "reports/files/Reporte.h"

#include <cmath>

namespace reportes {

namespace {

const QString kNuevaHoja = QStringLiteral("pNuevaHoja");

Reporte &abierto()
{
    // Estado().archivo is set by the Reporte constructor and cleared when the report ends or is
    // abandoned.
    Reporte *r = Estado().archivo;
    if (!r)
        throw vb::RuntimeError(52, QStringLiteral("Bad file name or number"));
    return *r;
}

void escribe(const QString &linea)
{
    abierto().escribe(linea);
}

bool esEtiqueta(const QString &texto)
{
    return texto.startsWith(QLatin1String("<!"));
}

// A text field cannot hold the separator.
QString campo(const QString &texto)
{
    // Works on a copy because replace changes the string in place; "a|b" becomes "a¦b".
    QString t = texto;
    return t.replace(u'|', QChar(0x00A6));
}

// A 16-bit counter stepped as the writers step theirs: overflow raises 6.
void suma(qint16 &contador, int paso)
{
    // vb::CInt raises 6 once the sum passes 32767, so a counter at 32767 stepped by 1 raises
    // instead of wrapping to a negative value.
    contador = vb::CInt(double(contador) + paso);
}

// The width chooses the page length: 82, the width the error header sets, gives 85 lines; 100
// gives 83; 150 gives 64.
int lineasPorPagina(int ancho)
{
    if (ancho < 83)
        return 85;
    if (ancho < 150)
        return 83;
    return 64;
}

// Mid$ as a statement: overwrites from position inicio (from 1) with as much of
// the replacement as fits; the text never grows.
void sobrescribe(QString &texto, int inicio, const QString &reemplazo)
{
    // A start before the text or past its end leaves the text as it is.
    if (inicio < 1 || inicio > texto.size())
        return;
    // Example: "abcdef", inicio 5, "XYZ": n = min(3, 6 - 5 + 1) = 2, giving "abcdXY".
    const int n = qMin<int>(int(reemplazo.size()), int(texto.size()) - inicio + 1);
    texto.replace(inicio - 1, n, reemplazo.left(n));
}

// The header's centred line: h blanks, 5 blanks, the title, h blanks, filled to
// the report's width, its first five characters "ZARFO".
QString lineaCentrada(const QString &titulo)
{
    const int ancho = Estado().giAnchoRep;
    // Example: width 82 and the 21-character product title give h = floor(61 / 2) = 30, so the
    // line is 30 + 5 + 21 + 30 = 86 wide. That is longer than the width, so it is neither padded
    // nor cut.
    const int h = int(std::floor(double(ancho - titulo.size()) / 2));
    QString linea = vb::Space(qMax(h, 0)) + vb::Space(5) + titulo + vb::Space(qMax(h, 0));
    if (linea.size() < ancho)
        linea += vb::Space(ancho - int(linea.size()));
    sobrescribe(linea, 1, QStringLiteral("ZARFO"));
    return linea;
}

} // namespace

EstadoReporte &Estado()
{
    // A function-local static, so every writer, the Reporte class and the sheets share this one
    // object for the whole run.
    static EstadoReporte estado;
    return estado;
}

void ImprimePos(int X, int Y, const QString &stexto, bool bColo, std::optional<int> iTama, int iHoja)
{
    EstadoReporte &e = Estado();
    if (stexto == kNuevaHoja) {
        escribe(kNuevaHoja);
        e.giLineasHoja = 0; // a new sheet is a new page for the line count too
        return;
    }
    // Tags are kept only on the first page, so a header repeated on later pages leaves out its
    // font and layout tags.
    if (esEtiqueta(stexto)) {
        if (e.giPaginaRep <= 1)
            escribe(stexto);
        return;
    }
    ImprimeTexto(X, Y, stexto, bColo, iTama, iHoja);
}

void ImprimeTexto(int X, int Y, const QString &stexto, bool bColo, std::optional<int> iTama, int iHoja)
{
    // Without a size the field stays empty, e.g. "pPos|100|970|x|False||0|".
    escribe(QStringLiteral("pPos|") + QString::number(X) + u'|' + QString::number(Y) + u'|' + campo(stexto)
            + (bColo ? QStringLiteral("|True|") : QStringLiteral("|False|"))
            + (iTama ? QString::number(*iTama) : QString()) + u'|' + QString::number(iHoja) + u'|');
}

void ImprimeCuadro(int x1, int y1, int x2, int y2, int iHoja)
{
    escribe(QStringLiteral("pCuadro|%1|%2|%3|%4|%5|").arg(x1).arg(y1).arg(x2).arg(y2).arg(iHoja));
}

void ImprimeLinea(QString &sLinea)
{
    EstadoReporte &e = Estado();
    if (!esEtiqueta(sLinea)) {
        // The y text comes from core::SumaPaso with step 175 on giPosYRep.
        const QString y = core::SumaPaso(e.giPosYRep, 175);
        // Example: "ABC" on page 1 becomes "pPos|10|<y>|ABC|False|8|0|", the sheet being
        // giPaginaRep - 1.
        sLinea = QStringLiteral("pPos|10|") + y + u'|' + campo(sLinea) + QStringLiteral("|False|8|")
                 + QString::number(int(e.giPaginaRep) - 1) + u'|';
    } else if (e.giPaginaRep > 1) {
        return;
    }
    escribe(sLinea);
    // Tags written on page 1 are counted like text lines.
    suma(e.giLineasHoja, 1);
    if (e.giLineasHoja < lineasPorPagina(e.giAnchoRep))
        return;
    // The counters are stepped before "pNuevaHoja" and the header are written, so the header's
    // lines count on the new page and its tags are dropped because giPaginaRep is now above 1.
    e.giLineasHoja = 0;
    suma(e.giHojaActual, 1);
    suma(e.giPaginaRep, 1);
    escribe(kNuevaHoja);
    // This recursion ends because the header writes about a dozen counted lines, far fewer than a
    // page.
    ImprimeCabeceraErrores();
}

void ImprimeLinea(const QString &sLinea)
{
    // The copy is needed because the by-reference overload overwrites its argument with the
    // written mark-up.
    QString linea = sLinea;
    ImprimeLinea(linea);
}

void ImprimeCabeceraErrores()
{
    EstadoReporte &e = Estado();
    // Width 82 fixes the page at 85 lines and the width of the centred lines.
    e.giAnchoRep = 82;
    const QDateTime ahora = vb::Now();
    e.gsFechaRep = vb::Format(ahora, QStringLiteral("dd/mm/yyyy"));
    e.gsHoraRep = vb::Format(ahora, QStringLiteral("hh:mm:ss"));
    e.gsPaginaTexto = QStringLiteral("Pag:") + QString::number(e.giPaginaRep);
    e.giPosYRep = 0;
    // Example: 140 becomes floor(140 / 69) + 1 = 3.
    e.gdHojasTexto = std::floor(e.gdHojasTexto / 69) + 1;

    ImprimeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    ImprimeLinea(QStringLiteral("<!nHojas!>") + vb::CStr(e.gdHojasTexto) + QStringLiteral("<!/nHojas!>"));
    ImprimeLinea(QStringLiteral("<!Orientacion!>V<!/Orientacion!>"));
    ImprimeLinea(QStringLiteral("<!Color!>&H80000005&<!/Color!>"));
    // The count restarts at 1 after the tags, so tags written on page 1 do not shorten that page.
    e.giLineasHoja = 1;
    for (int i = 0; i < 3; ++i)
        ImprimeLinea(QString());

    // The report code has no room on the product line: it is left out.
    e.gsTituloRep = QStringLiteral("KRV RENTA 2004 - 0971");
    e.gsLineaRep = e.gsMargenRep + lineaCentrada(e.gsTituloRep) + vb::Space(5);
    ImprimeLinea(e.gsLineaRep);

    // gsPeriodo holds the year first: "200412" gives "12/2004".
    e.gsTituloRep = QStringLiteral("REPORTE DE ERRORES DE TRANSFERENCIA - PERIODO ") + vb::Mid(core::gsPeriodo, 5, 2)
                    + u'/' + vb::Left(core::gsPeriodo, 4);
    QString linea = lineaCentrada(e.gsTituloRep);
    // The date overwrites the first ten characters, including the five-letter mark lineaCentrada
    // put there.
    sobrescribe(linea, 1, e.gsFechaRep.left(10));
    linea = vb::Space(4) + linea;
    // The line was shifted right by 4, so the page text lands near its end. With "Pag:2" it goes
    // at 82 - 5 + 9 = 86; a position past the end writes nothing.
    sobrescribe(linea, e.giAnchoRep - int(e.gsPaginaTexto.size()) + 9, e.gsPaginaTexto);
    e.gsLineaRep = e.gsMargenRep + linea;
    ImprimeLinea(e.gsLineaRep);

    e.gsTituloRep.clear();
    linea = lineaCentrada(e.gsTituloRep);
    // An empty title still gives a centred line of blanks (h = 41); the time fills its first eight
    // characters.
    sobrescribe(linea, 1, e.gsHoraRep.left(8));
    e.gsLineaRep = e.gsMargenRep + linea;
    ImprimeLinea(e.gsLineaRep);

    for (int i = 0; i < 2; ++i)
        ImprimeLinea(QString());

    linea = e.gsMargenRep + QStringLiteral("CONTRIBUYENTE:  ") + core::gsRuc + QStringLiteral("  ") + core::gsRazonSocial;
    // Padded to 110 columns but never cut.
    if (linea.size() < 110)
        linea += vb::Space(110 - int(linea.size()));
    ImprimeLinea(linea);
    ImprimeLinea(vb::Space(15) + vb::String(91, u'_'));
    ImprimeLinea(vb::Space(20) + QStringLiteral("PERIODO                  DESCRIPCION DEL ERROR  "));
    ImprimeLinea(vb::Space(15) + vb::String(91, u'_'));
}

QString AlineaDerecha(const QString &texto, int ancho)
{
    if (texto.size() >= ancho)
        return texto;
    // Example: "12" in 5 gives "   12". Because at most 80 blanks are added, a text much shorter
    // than a wide field comes back narrower than ancho.
    return vb::Space(qMin<int>(ancho - int(texto.size()), 80)) + texto;
}

} // namespace reportes
