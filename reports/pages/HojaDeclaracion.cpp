/*
 * Builds the printed declaration out of texts and frames. HojaDeclaracion keeps a sheet number and
 * two cursors, one for text lines and one for frame tops. Every drawing helper writes at those
 * cursors and then advances them. The row helpers lay out fixed column geometries and fetch
 * amounts through CeldaMonto, which reads the report state's box values. All output goes to
 * ImprimeTexto, ImprimeCuadro or ImprimePos, tagged with the object's sheet number.
 */
#include "reports/pages/HojaDeclaracion.h"

#include "core/data/Globales.h"
#include "platform/vb/Runtime.h"
#include "reports/files/Escritores.h"
#include "reports/files/EstadoReporte.h"

namespace reportes {

namespace {

const QString kPatronMonto = QStringLiteral("###,###,###,##0;(###,###,###,##0)");

} // namespace

QString CeldaMonto(int casilla)
{
    const QString valor = Estado().gaValCasilla.at(casilla);
    try {
        // Val picks the width: "-1500" gives 17 and formats as "(1,500)", while "1500" gives
        // "1,500" in 16.
        const int ancho = vb::Val(valor) < 0 ? 17 : 16;
        return core::goUtil->AlineaNumero(vb::Format(valor, kPatronMonto), ancho);
    } catch (const vb::RuntimeError &e) {
        // A number too large for the runtime ("1E999") is no amount: as stored.
        if (e.number() != 6)
            throw;
        return core::goUtil->AlineaNumero(valor, 16);
    }
}

QString CeldaTexto(const QString &texto, int ancho)
{
    return core::goUtil->AlineaNumero(texto, ancho);
}

QString NumeroCasilla(int casilla)
{
    // rightJustified does not cut, so a four-digit box keeps all four digits.
    return QString::number(casilla).rightJustified(3, u'0');
}

// The starting positions go through the same 16-bit conversion as every step, so a start out of
// range fails here.
HojaDeclaracion::HojaDeclaracion(int iHoja, int xLinea, int xCuadro)
    : m_hoja(iHoja), m_linea(vb::CInt(xLinea)), m_cuadro(vb::CInt(xCuadro))
{
}

void HojaDeclaracion::avanza(int paso)
{
    avanzaLinea(paso);
    avanzaCuadro(paso);
}

void HojaDeclaracion::avanzaLinea(int paso)
{
    // The sum is taken in double before CInt, so 32600 + 270 reaches CInt as 32870 and raises
    // error 6 rather than wrapping.
    m_linea = vb::CInt(double(m_linea) + paso);
}

void HojaDeclaracion::avanzaCuadro(int paso)
{
    m_cuadro = vb::CInt(double(m_cuadro) + paso);
}

void HojaDeclaracion::NuevaHoja()
{
    // Written through ImprimePos at the origin; every Texto call goes through ImprimeTexto
    // instead.
    ImprimePos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, m_hoja);
}

void HojaDeclaracion::Texto(int x, int y, const QString &texto, bool negrita, int tamano)
{
    // The sheets' texts hold the declaration's values: never a tag or a new sheet.
    ImprimeTexto(x, y, texto, negrita, tamano, m_hoja);
}

void HojaDeclaracion::Cuadro(int x1, int y1, int x2, int y2)
{
    ImprimeCuadro(x1, y1, x2, y2, m_hoja);
}

void HojaDeclaracion::Texto(int x, const QString &texto, bool negrita, int tamano)
{
    Texto(x, xLinea(), texto, negrita, tamano);
}

void HojaDeclaracion::Cuadro(int x1, int x2, int alto)
{
    // The frame top is the frame cursor, so with the default height a frame covers one 270 row
    // around the current text line.
    Cuadro(x1, m_cuadro, x2, m_cuadro + alto);
}

void HojaDeclaracion::Titulo(const QString &texto)
{
    Subtitulo(texto, true, 9);
}

void HojaDeclaracion::Subtitulo(const QString &texto, bool negrita, int tamano, int x2)
{
    Texto(300, texto, negrita, tamano);
    Cuadro(150, x2);
    avanza(270);
}

void HojaDeclaracion::CabeceraDoble(const QString &titulo)
{
    Texto(2600, titulo);
    // Caption and value-column frames are 540 high, so the second line's texts sit inside them and
    // need no frames of their own.
    Cuadro(150, 6000, 540);
    Texto(6400, QStringLiteral("Valor Histórico"));
    Cuadro(6000, 8500, 540);
    Texto(9000, QStringLiteral("Valor Ajustado"));
    Cuadro(8500, 11000, 540);
    avanza(270);
    Texto(6250, QStringLiteral("Al 31 Dic. de 2004"));
    Texto(8750, QStringLiteral("Al 31 Dic. de 2004"));
    avanza(270);
}

void HojaDeclaracion::FilaDoble(const QString &etiqueta, int casillaHistorica, int casillaAjustada)
{
    // Both amount cells are read from the box values here; the five-argument overload only lays
    // them out.
    FilaDoble(etiqueta, casillaHistorica, CeldaMonto(casillaHistorica), casillaAjustada, CeldaMonto(casillaAjustada));
}

void HojaDeclaracion::FilaDoble(const QString &etiqueta, int casillaHistorica, const QString &valorHistorico,
                                int casillaAjustada, const QString &valorAjustado)
{
    Texto(300, etiqueta);
    Cuadro(150, 6000);
    Texto(6050, NumeroCasilla(casillaHistorica));
    Cuadro(6000, 6400);
    Texto(6500, valorHistorico);
    Cuadro(6400, 8500);
    Texto(8550, NumeroCasilla(casillaAjustada));
    Cuadro(8500, 8900);
    Texto(9000, valorAjustado);
    Cuadro(8900, 11000);
    avanza(270);
}

void HojaDeclaracion::FilaSimple(const QString &etiqueta, int casilla)
{
    Texto(300, etiqueta);
    // Stops at 8500, leaving the adjusted column empty and unframed.
    Cuadro(150, 6000);
    Texto(6050, NumeroCasilla(casilla));
    Cuadro(6000, 6400);
    Texto(6500, CeldaMonto(casilla));
    Cuadro(6400, 8500);
    avanza(270);
}

void HojaDeclaracion::FilaAncha(const QString &etiqueta, int casilla)
{
    FilaAncha(etiqueta, casilla, CeldaMonto(casilla));
}

void HojaDeclaracion::FilaAncha(const QString &etiqueta, int casilla, const QString &valor)
{
    Texto(300, etiqueta);
    // The label frame spans the full width, so the box and value frames are drawn over its right
    // end.
    Cuadro(150, 11000);
    Texto(8550, NumeroCasilla(casilla));
    Cuadro(8500, 8900);
    Texto(9000, valor);
    Cuadro(8900, 11000);
    avanza(270);
}

void HojaDeclaracion::FilaAncha(const QString &etiqueta)
{
    Texto(300, etiqueta);
    Cuadro(150, 11000);
    avanza(270);
}

} // namespace reportes
