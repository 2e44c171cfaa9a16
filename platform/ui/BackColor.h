#pragma once
// The background of an input box, as the original's BackColor: one colour whether the box
// is enabled, disabled or in an inactive window.

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace ui {

inline QColor backColor(const QWidget *box)
{
    return box->palette().color(QPalette::Active, QPalette::Base);
}

inline void setBackColor(QWidget *box, const QColor &color)
{
    // A box already given this colour keeps its palette: setting it again changes nothing but
    // costs Qt a resolution of the whole palette.
    const QPalette &actual = box->palette();
    bool igual = true;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        igual = igual && actual.isBrushSet(group, QPalette::Base) && actual.color(group, QPalette::Base) == color;
    if (igual)
        return;
    QPalette p = actual;
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        p.setColor(group, QPalette::Base, color);
    box->setPalette(p);
}

// The system colours the original names: button face (&H8000000F) and scroll bar (&H80000000).
inline QColor buttonFaceColor()
{
    return QPalette().color(QPalette::Active, QPalette::Button);
}
inline QColor scrollBarColor()
{
    return QPalette().color(QPalette::Active, QPalette::Midlight);
}

// Locks a box (no typing; it keeps the enabled look and its key handlers) and greys it in the
// button face, or unlocks it on white.
inline void setBloqueadaGris(QLineEdit *box, bool bloqueada = true)
{
    box->setReadOnly(bloqueada);
    setBackColor(box, bloqueada ? buttonFaceColor() : QColor(Qt::white));
}

} // namespace ui
