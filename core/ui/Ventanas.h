#pragma once
// Placing windows, the status bar of the main window, combo drop-down widths
// and Enter as Tab. Positions and sizes are in twips (15 to a pixel).

#include "platform/ui/EnviaTecla.h"

#include <QString>

class QComboBox;
class QWidget;

namespace core {

// Centres the form over the main window (from its top-left corner); the
// declaration form Frm869 (by class or object name) goes 240 twips higher,
// even above the top.
void CentraFormulario(QWidget *form);
// The same over the given main window, with no exception.
void CentraEnMDI(QWidget *principal, QWidget *form);
// Normal state, then left, top, height and width, in that order.
void PosicionaFormulario(QWidget *form, qint16 left, qint16 top, qint16 height, qint16 width);
// esruc "1", then numdoc, razonsocial, periodo_ejercicio and formulario.
void ActualizaBarraEstado(const QString &ruc, const QString &nombre, const QString &periodo,
                          const QString &formulario);
// Average letter width in pixels of the proportional UI font.
int AnchoCaracter(QWidget *form);
// Drop-down list width: (n - 2) average letter widths.
void AnchoCombo(QWidget *form, QComboBox *combo, qint16 n);

using ui::EnviaTecla;

} // namespace core
