/*
 * Draws one parsed report item on a print::Surface, choosing by Elemento::tipo; the preview
 * pictures and the printer share it. Font name, weight and size are set before every text, since
 * the surface keeps them between calls. New sheet, orientation and colour items draw nothing.
 */
#include "reports/ui/DibujoReporte.h"

#include "platform/print/Surface.h"
#include "reports/ui/DocumentoReporte.h"

namespace reportes {

void DibujaElemento(print::Surface &s, const Elemento &e)
{
    switch (e.tipo) {
    case Elemento::Texto:
        s.setFontName(QStringLiteral("Courier New"));
        s.setFontBold(e.negrita);
        s.setFontSize(e.tamano);
        s.setCurrentX(e.x);
        s.setCurrentY(e.y);
        s.Print(e.texto);
        break;
    case Elemento::Cuadro:
        s.setDrawWidth(1);
        s.Line(e.x, e.y, e.x, e.y2);
        s.Line(e.x2, e.y, e.x2, e.y2);
        s.Line(e.x, e.y, e.x2, e.y);
        s.Line(e.x, e.y2, e.x2, e.y2);
        break;
    case Elemento::Vertical:
        s.setFontName(QStringLiteral("Courier New"));
        s.setFontBold(e.negrita);
        s.setFontSize(e.tamano);
        // Far below any sheet nothing more can show.
        for (qsizetype i = 0; i < e.texto.size() && e.y + i * 190 < 100000; ++i) {
            s.setCurrentX(e.x);
            s.setCurrentY(e.y + int(i) * 190);
            s.Print(e.texto.mid(i, 1));
        }
        break;
    default:
        break;
    }
}

} // namespace reportes
