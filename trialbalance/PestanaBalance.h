#pragma once
// The trial-balance tab of the declaration form: its grid's columns and the handlers of its
// four buttons and of the grid's double click. Created by the form, which it reaches through
// FormularioBalance only.
//
// Every operation that writes runs in one transaction: a failure rolls it back, shows the
// error under "Error" and leaves the form usable. On a declaration that is not a sent one,
// an accepted account, a confirmed "&Eliminar" and a completed import mark it changed.

#include <QObject>

namespace balance {

class FormularioBalance;

class PestanaBalance : public QObject {
    Q_OBJECT
public:
    explicit PestanaBalance(FormularioBalance &form);

    // The working balance holds data or was imported while the form is open.
    bool bBalanceConDatos = false;

    void cmdDetalleBalance_Click();   // "&Detalle"
    void grdBalanceAPP_DblClick();
    void CmdEliminar_Click();         // "&Eliminar"
    void CmdImportar_Click();         // "&Importar"
    void cmdArchivo_Click();          // "Generar &Archivo"

private:
    QString caption() const;
    // Reads the grid again and puts the current row back where it was.
    void refresca(int posicion);
    // After a dialog or "&Eliminar": a change marks a declaration that is not a sent one
    // changed, and the grid is read again either way.
    void trasCambio(bool cambio, int posicion);

    FormularioBalance &m_form;
};

} // namespace balance
