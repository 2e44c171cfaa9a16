#pragma once
// One sheet of the printed declaration and the rows its sheets share.
//
// Positions are twips, held 16-bit as the writers hold them (a step out of
// range raises vb::RuntimeError 6). A row writes its texts at xLinea and its
// frames from xCuadro to xCuadro + 270, xLinea = xCuadro + 50; each frame right
// after the text it encloses; all not bold, size 8, unless said. Every row
// helper advances 270 after its row; a block leaves one more row height free
// (avanza(270)).
//
//   label            | box | historic value | box | adjusted value
//   150      300    6000 6050 6400 6500   8500 8550 8900 9000   11000
//   FilaDoble: all ten writes; FilaSimple: the first six; FilaAncha: label
//   frame to 11000, box at 8550 and value at 9000.

#include <QString>

namespace reportes {

// The amount cell's text of box n (Estado().gaValCasilla[n]): formatted
// "###,###,###,##0;(###,###,###,##0)" and right-aligned in 17 when the stored
// text reads below zero, else 16. A text that is no number, or one too large
// for the runtime, is kept as stored.
QString CeldaMonto(int casilla);
// A value that is no amount, right-aligned as stored, never cut.
QString CeldaTexto(const QString &texto, int ancho = 16);
// "300", "028".
QString NumeroCasilla(int casilla);

// One row of a sheet's table: its box and, on two-column rows, the second box.
// Its label is the box's concept (core::EtiquetaCasilla), so that paper and
// form name it alike; a row without a box is a line of text (UTF-8).
struct Renglon {
    int casilla;
    int segunda = 0;
    const char *texto = nullptr;
};

class HojaDeclaracion {
public:
    // Sheet iHoja with its first row's text at xLinea and frames from xCuadro.
    explicit HojaDeclaracion(int iHoja, int xLinea = 350, int xCuadro = 300);

    int hoja() const { return m_hoja; }
    int xLinea() const { return m_linea; }
    int xCuadro() const { return m_cuadro; }
    // Both positions; the text line or the frame alone where a block parts them.
    void avanza(int paso);
    void avanzaLinea(int paso);
    void avanzaCuadro(int paso);

    // The new-sheet command that opens every sheet after the first.
    void NuevaHoja();
    // One text and one frame of this sheet.
    void Texto(int x, int y, const QString &texto, bool negrita = false, int tamano = 8);
    void Cuadro(int x1, int y1, int x2, int y2);
    // A text on the current line; a frame of the current row from x1 to x2, alto high.
    void Texto(int x, const QString &texto, bool negrita = false, int tamano = 8);
    void Cuadro(int x1, int x2, int alto = 270);

    // A section heading ("1.-  ESTADOS FINANCIEROS"): bold, size 9, one frame across.
    void Titulo(const QString &texto);
    // A line of text in one frame from 150 to x2.
    void Subtitulo(const QString &texto, bool negrita = false, int tamano = 8, int x2 = 11000);
    // The header of a block of FilaDoble rows: caption, "Valor Histórico" and
    // "Valor Ajustado" in frames of two rows, "Al 31 Dic. de 2004" under the
    // two value columns; advances 540.
    void CabeceraDoble(const QString &titulo);

    void FilaDoble(const QString &etiqueta, int casillaHistorica, int casillaAjustada);
    // The same geometry with the first value given as text (a RUC beside its amount).
    void FilaDoble(const QString &etiqueta, int casillaHistorica, const QString &valorHistorico, int casillaAjustada,
                   const QString &valorAjustado);
    void FilaSimple(const QString &etiqueta, int casilla);
    void FilaAncha(const QString &etiqueta, int casilla);
    void FilaAncha(const QString &etiqueta, int casilla, const QString &valor);
    // A line of text across the sheet: label and full-width frame.
    void FilaAncha(const QString &etiqueta);

private:
    int m_hoja;
    qint16 m_linea;
    qint16 m_cuadro;
};

} // namespace reportes
