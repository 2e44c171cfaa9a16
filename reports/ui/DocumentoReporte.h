#pragma once
// A report file read into what it draws, for the viewer and the printer: the
// items in file order with their sheets, the new sheets and the orientation and
// colour tags. Reading follows the file's rules (reports/files/Escritores.h);
// a damaged line stops it, and what came before stays.
//
// A damaged line: a command without its final "|", or whose X, Y, frame corners
// or sheet do not read as whole numbers of 16 bits (a sheet from 0). A size
// that is not a number reads as 8, a bold field other than True or False (any
// case) as not bold.

#include <QString>
#include <optional>
#include <vector>

namespace reportes {

struct Elemento {
    enum Tipo { Texto, Cuadro, Vertical, NuevaHoja, Orientacion, Color };
    Tipo tipo = Texto;
    int hoja = 0;                  // Texto, Cuadro, Vertical
    int x = 0, y = 0;              // a text's top-left corner; a frame's first corner
    int x2 = 0, y2 = 0;            // a frame's second corner
    QString texto;                 // Texto, Vertical; the value of Orientacion
    bool negrita = false;
    double tamano = 8;             // points; one that cannot be set is passed over when drawn
    quint32 color = 0;             // Color: the tag's value (blue, green, red; &H8... a system colour)
    int linea = 0;                 // in the file, from 1

    bool dibujo() const { return tipo == Texto || tipo == Cuadro || tipo == Vertical; }
};

struct LineaDanada {
    int linea = 0;        // from 1
    int numero = 0;       // the error: 5 no final "|", 13 not a whole number, 6 too large
    QString descripcion;  // naming the file and the line
};

class DocumentoReporte {
public:
    // Reads the file; false when it cannot be read (see existe).
    static DocumentoReporte lee(const QString &ruta);

    QString ruta;
    bool legible = false;
    std::vector<Elemento> elementos;
    int ultimaHoja = -1;                 // highest sheet of an item drawn; -1 for none
    std::optional<LineaDanada> danada;

    // The preview's page pictures: picture n holds the items (indexes into
    // elementos) of the sheet hojas[n]. Without a range every sheet up to the
    // last has its picture, blank when it has no item; with one, only the
    // range's sheets (pages desde to hasta, a page being its sheet + 1), in
    // order. Never fewer than one picture.
    struct Paginas {
        std::vector<int> hojas;
        std::vector<std::vector<int>> elementos;
    };
    Paginas paginas(bool rango, int desde, int hasta) const;

    // What printing draws, in order: indexes into elementos of the items to
    // draw, the new sheets kept and the orientation tags. With a range, items
    // outside it are left out, and so is a new sheet while the last item read
    // lies outside it.
    std::vector<int> impresion(bool rango, int desde, int hasta) const;
};

} // namespace reportes
