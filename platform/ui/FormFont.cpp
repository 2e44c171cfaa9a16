#include "platform/ui/FormFont.h"

#include <QFontMetrics>
#include <QString>
#include <QWidget>

#include <vector>

namespace ui {

QFont formFont()
{
    // Liberation Sans keeps Arial's widths, close to MS Sans Serif's.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSize(8);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

int anchoTextoFijo(const QFont &fuente, const QWidget *widget, const QString &texto)
{
    struct Medida {
        QFont fuente;
        int dpi;
        QString texto;
        int ancho;
    };
    // A handful of placeholders in one or two fonts: a short list scanned in order.
    static std::vector<Medida> medidas;
    const int dpi = widget ? widget->logicalDpiY() : 0;
    for (const Medida &m : medidas)
        if (m.dpi == dpi && m.texto == texto && m.fuente == fuente)
            return m.ancho;
    const QFontMetrics medida = widget ? QFontMetrics(fuente, widget) : QFontMetrics(fuente);
    const int ancho = medida.horizontalAdvance(texto);
    if (medidas.size() >= 64)
        medidas.clear();
    medidas.push_back({fuente, dpi, texto, ancho});
    return ancho;
}

int anchoTextoFijo(const QWidget *widget, const QString &texto)
{
    return anchoTextoFijo(widget->font(), widget, texto);
}

} // namespace ui
