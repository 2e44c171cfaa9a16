/*
 * Draws all of the program's pictures with QPainter into pixmaps made at call time, so no state is
 * kept and each call paints a new picture. lienzo gives a transparent canvas and hoja lays down
 * the sheet shared by several toolbar drawings. dibuja chooses a toolbar drawing by button number,
 * and IconoBarra wraps it as an icon. The other public functions each paint one fixed picture,
 * except Fondo, which scales to the size it is given.
 */
#include "core/ui/Dibujos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace core {

namespace {

QPixmap lienzo(int ancho, int alto)
{
    // A QPixmap starts with undefined contents, so filling it with transparency makes only the
    // strokes drawn afterwards visible.
    QPixmap p(ancho, alto);
    p.fill(Qt::transparent);
    return p;
}

// A sheet of paper with a folded corner, the base of the declaration pictures.
void hoja(QPainter &p)
{
    // The outline runs from x 3 to 13 and y 1 to 15, with the top-right corner cut from (10,1) to
    // (13,4); the two lines after the path draw the fold.
    QPainterPath h;
    h.moveTo(3, 1);
    h.lineTo(10, 1);
    h.lineTo(13, 4);
    h.lineTo(13, 15);
    h.lineTo(3, 15);
    h.closeSubpath();
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::white);
    p.drawPath(h);
    p.drawLine(10, 1, 10, 4);
    p.drawLine(10, 4, 13, 4);
    p.setPen(QColor(150, 170, 200));
    // Four ruled lines at y 6, 8, 10 and 12, from x 5 to 11, stand for the text on the sheet.
    for (int y = 6; y <= 12; y += 2)
        p.drawLine(5, y, 11, y);
}

// Button numbers with no case, such as 6, 8, 9 or anything out of range, fall to default and
// return the blank transparent canvas.
QPixmap dibuja(int boton)
{
    QPixmap px = lienzo(16, 16);
    QPainter p(&px);
    // Antialiasing matters here because most of the strokes below use fractional coordinates and
    // widths.
    p.setRenderHint(QPainter::Antialiasing);
    switch (boton) {
    case 1: // Nueva: a sheet and a plus
        hoja(p);
        // The plus is centred at (11.5, 11.5), over the sheet's lower right, so the sheet stays
        // visible behind it.
        p.setPen(QPen(QColor(0, 140, 0), 2.5));
        p.drawLine(QPointF(11.5, 8), QPointF(11.5, 15));
        p.drawLine(QPointF(8, 11.5), QPointF(15, 11.5));
        break;
    case 2: // Modificar: a sheet and a pencil
        hoja(p);
        // The flat cap ends the pencil body squarely, and the short dark segment that continues it
        // down-left forms the point.
        p.setPen(QPen(QColor(200, 140, 0), 3, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(7, 14), QPointF(14.5, 6.5));
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.drawLine(QPointF(5.5, 15.5), QPointF(7, 14));
        break;
    case 3: // Eliminar: a sheet and a red cross
        hoja(p);
        p.setPen(QPen(QColor(200, 0, 0), 2.5));
        p.drawLine(QPointF(8, 8), QPointF(15, 15));
        p.drawLine(QPointF(15, 8), QPointF(8, 15));
        break;
    case 4: // Imprimir: a printer
        p.setPen(QPen(QColor(70, 70, 70), 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(170, 170, 170));
        p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10.5, 7, 4.5));
        p.setPen(QColor(0, 160, 0));
        p.drawPoint(QPointF(12.5, 8.5));
        break;
    case 5: // Salir: a door and an arrow
        p.setPen(QPen(QColor(90, 60, 30), 1));
        p.setBrush(QColor(170, 120, 70));
        p.drawRect(QRectF(1.5, 1.5, 8, 13));
        p.setPen(QPen(QColor(0, 90, 180), 2));
        p.drawLine(QPointF(7, 8), QPointF(15, 8));
        p.drawLine(QPointF(12, 5), QPointF(15, 8));
        p.drawLine(QPointF(12, 11), QPointF(15, 8));
        break;
    case 7: { // Num. Orden: a sheet stamped with a number sign
        hoja(p);
        p.setPen(QPen(QColor(0, 70, 160), 1.5));
        // The two uprights at x 7 and 10 each lean one pixel left over their height, and the bars
        // at y 9.5 and 12.5 cross them.
        for (double x : {7.0, 10.0})
            p.drawLine(QPointF(x, 7), QPointF(x - 1, 15));
        for (double y : {9.5, 12.5})
            p.drawLine(QPointF(5, y), QPointF(12, y));
        break;
    }
    case 10: { // Ayuda: a question mark in a circle
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 90, 190));
        p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
        QFont f = p.font();
        f.setBold(true);
        f.setPixelSize(12);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    default:
        break;
    }
    return px;
}

} // namespace

// This picture has no antialiasing, so its integer rectangles stay crisp; with the pen, the body
// rectangle reaches pixel 14.
QPixmap Disquete()
{
    QPixmap px = lienzo(16, 16);
    QPainter p(&px);
    p.setPen(QColor(20, 30, 60));
    p.setBrush(QColor(40, 70, 150));
    p.drawRect(1, 1, 13, 13);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 210, 210)); // the shutter
    p.drawRect(4, 2, 7, 5);
    p.setBrush(QColor(40, 70, 150));
    // The slot uses the body colour again, so it reads as a gap in the grey shutter.
    p.drawRect(8, 3, 2, 3);
    p.setBrush(Qt::white); // the label
    p.drawRect(3, 9, 9, 5);
    return px;
}

QPixmap CruzRoja()
{
    // The canvas is 23 wide, and the cross spans x 7 to 16, centred at 11.5, which is half of 23.
    QPixmap px = lienzo(23, 16);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(210, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(7, 3), QPointF(16, 13));
    p.drawLine(QPointF(16, 3), QPointF(7, 13));
    return px;
}

QIcon IconoBarra(int boton)
{
    // These three numbers return a null QIcon rather than a drawn one; other undrawn numbers still
    // get a transparent 16 x 16 icon from dibuja.
    if (boton == 6 || boton == 8 || boton == 9)
        return QIcon();
    return QIcon(dibuja(boton));
}

QIcon IconoPrograma()
{
    QPixmap px = lienzo(32, 32);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 80, 150));
    // A rounded square inset by one pixel on a 32 x 32 canvas, with the text centred over it in
    // white.
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(13);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 32, 32), Qt::AlignCenter, QStringLiteral("971"));
    return QIcon(px);
}

QPixmap Fondo(const QSize &tamano)
{
    // expandedTo makes an empty or zero size still give a 1 x 1 pixmap to paint on; no transparent
    // fill is needed because the gradient covers every pixel.
    QPixmap px(tamano.expandedTo(QSize(1, 1)));
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, px.height());
    g.setColorAt(0, QColor(214, 224, 236));
    g.setColorAt(1, QColor(170, 188, 210));
    p.fillRect(px.rect(), g);
    QFont f = p.font();
    f.setBold(true);
    // Text scales with height: a 400-pixel background gives a 100-pixel title and a 25-pixel
    // subtitle, with floors of 12 and 8 for small sizes. The title's box loses its bottom sixth,
    // lifting it, and the subtitle's box loses its top third, lowering it.
    f.setPixelSize(qMax(12, px.height() / 4));
    p.setFont(f);
    p.setPen(QColor(255, 255, 255, 120));
    p.drawText(px.rect().adjusted(0, 0, 0, -px.height() / 6), Qt::AlignCenter, QStringLiteral("971"));
    f.setPixelSize(qMax(8, px.height() / 16));
    p.setFont(f);
    p.setPen(QColor(40, 60, 90, 150));
    p.drawText(px.rect().adjusted(0, px.height() / 3, 0, 0), Qt::AlignCenter,
               QStringLiteral("Renta Anual 2004 - 3ra. Categoría"));
    return px;
}

QPixmap Emblema()
{
    QPixmap px = lienzo(48, 48);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(20, 80, 150), 3));
    p.setBrush(QColor(230, 238, 248));
    // A circle inset by 2 pixels with a 3-pixel ring, holding a V from (13,13) down to (24,36) and
    // back up to (35,13), with round caps and joins.
    p.drawEllipse(QRectF(2, 2, 44, 44));
    QPainterPath v;
    v.moveTo(13, 13);
    v.lineTo(24, 36);
    v.lineTo(35, 13);
    p.setPen(QPen(QColor(20, 80, 150), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(v);
    return px;
}

} // namespace core
