#pragma once
// The retention and vehicle lists of the declaration form's complementary-information tab:
// the grids' columns and the handlers of their buttons, double clicks and cell moves. Created
// by the form, which it reaches through FormularioListas only.
//
// Each action opens its dialog (or deletes the current row), reads the list again and makes
// the first row current (after Modificar the row at the same position). A refusal on an empty
// list or without a current row goes through the utility component under "Error" and ends the
// action. Nuevo, Modificar, Importar and a confirmed Eliminar mark the declaration changed:
// a list whose current cell does not move would otherwise leave the change unannounced.

#include <QObject>
#include <QString>

namespace registros {

class FormularioListas;

class ListasDetalle : public QObject {
    Q_OBJECT
public:
    explicit ListasDetalle(FormularioListas &form);

    void cmdDistribucion_Click(int Index);   // 0 Nuevo, 1 Modificar, 2 Eliminar, 3 Importar
    void cmdVehiculos_Click(int Index);      // 0 Nuevo, 1 Modificar, 2 Eliminar
    void grdDistribucion_DblClick();
    void grdVehiculos_DblClick();
    void grdDistribucion_RowColChange();
    void grdVehiculos_RowColChange();

private:
    // Reads the list again; at least one row: the one at `posicion` becomes current.
    void refresca(int lista, int posicion);
    QString caption() const;

    FormularioListas &m_form;
};

} // namespace registros
