#pragma once
// The tooltip a line of an open list gives where the pointer rests on it; "" when it gives none.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>

inline QString tooltipDeLinea(QComboBox &lista, int fila)
{
    QWidget *vista = lista.view()->viewport();
    // A line's rect may run past the view.
    const QPoint punto = lista.view()->visualRect(lista.model()->index(fila, 0)).intersected(vista->rect()).center();
    QHelpEvent evento(QEvent::ToolTip, punto, vista->mapToGlobal(punto));
    QApplication::sendEvent(vista, &evento);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}
