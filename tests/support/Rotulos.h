#pragma once
// The captions of a window that do not show whole: a label, button, frame title, tab or list
// column whose text needs more room than it has, or that lies partly outside the widgets around
// it; the face of a closed list (what it paints of its chosen item) and the text of a box that
// only shows, wider than their room or with nothing of them in view. A label, list or box cut on
// purpose carries its whole text in its tooltip and counts as whole; so does what lies inside a
// container that the layout clips on purpose (by object name).

#include <QString>
#include <QStringList>

class QWidget;

// One line per cut caption: the widget's object name (or class), its text, the room it needs and has.
QStringList rotulosCortados(const QWidget *ventana, const QStringList &recortesAdmitidos = {});
