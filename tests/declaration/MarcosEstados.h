#pragma once
// The frames of the financial-statement pages as the user sees them: which show now, and which
// visible siblings overlap. The partner columns, which their page places one over another on
// purpose, are elsewhere; a frame and the frames inside it are not siblings.

#include "declaration/form/Frm869.h"

#include <QGroupBox>
#include <QScrollBar>
#include <QStringList>
#include <QTabWidget>

// The frames and scroll bars of the three balance pages that are visible on the screen.
inline QStringList marcosVisibles(Frm869 &f)
{
    const std::pair<const char *, QWidget *> marcos[] = {
        {"frame1(1)", f.frame1.at(1)}, {"Frame26", f.Frame26}, {"Frame34", f.Frame34}, {"VScroll1", f.VScroll1},
        {"frame1(6)", f.frame1.at(6)}, {"Frame35", f.Frame35}, {"Frame36", f.Frame36}, {"VScroll2", f.VScroll2},
        {"frame1(7)", f.frame1.at(7)},
    };
    QStringList visibles;
    for (const auto &[nombre, w] : marcos)
        if (w->isVisible())
            visibles << QString::fromLatin1(nombre);
    return visibles;
}

// Pairs of visible frames or scroll bars, children of one widget of the financial-statement
// tab, whose rectangles intersect.
inline QStringList marcosSuperpuestos(Frm869 &f)
{
    QStringList superpuestos;
    QList<QWidget *> padres{f.SSTab3};
    padres += f.SSTab3->findChildren<QWidget *>();
    for (QWidget *padre : padres) {
        QList<QWidget *> hijos;
        for (QWidget *h : padre->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (h->isVisible() && (qobject_cast<QGroupBox *>(h) || qobject_cast<QScrollBar *>(h)))
                hijos << h;
        for (int i = 0; i < hijos.size(); ++i)
            for (int j = i + 1; j < hijos.size(); ++j)
                if (hijos[i]->geometry().intersects(hijos[j]->geometry()))
                    superpuestos << hijos[i]->objectName() + QStringLiteral(" over ") + hijos[j]->objectName();
    }
    return superpuestos;
}
