#pragma once
// A double click on a grid's row, as the window system delivers it: press, release, the
// double-click press and its release on the same cell.

#include <QAbstractItemView>
#include <QApplication>
#include <QMouseEvent>

inline void dobleClic(QAbstractItemView *grilla, int fila, int columna = 0)
{
    QApplication::processEvents(); // laid out before the cell's place is asked
    const QPointF punto = grilla->visualRect(grilla->model()->index(fila, columna)).center();
    const QPointF global = grilla->viewport()->mapToGlobal(punto);
    for (QEvent::Type tipo : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        const bool suelta = tipo == QEvent::MouseButtonRelease;
        QMouseEvent e(tipo, punto, global, Qt::LeftButton, suelta ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(grilla->viewport(), &e);
    }
}
