#pragma once
// The non-domiciled list of the declaration form's complementary-information tab: the grid's
// columns, the three buttons, the double click and the two totals. The beneficiaries have no
// working copy: the dialog writes F971NODOMIC at once and Eliminar deletes from it at once,
// with the beneficiary's expense lines of the working copy and of the stored table, in one
// transaction. Created by the form, which it reaches through FormularioListas only.
//
// The totals are computed on every current-cell change and after every load or refresh (the
// form calls CalculaTotales after binding the list); only the cell moves and the actions mark
// the declaration changed.

#include <QObject>
#include <QString>

namespace registros {

class FormularioListas;

class ListaNoDomiciliados : public QObject {
    Q_OBJECT
public:
    explicit ListaNoDomiciliados(FormularioListas &form);

    void cmdNoDomic_Click(int Index);   // 0 Nuevo, 1 Modificar, 2 Eliminar
    void grdGastos_DblClick();
    void grdGastos_RowColChange();
    // The two totals of the declarant's beneficiaries (the sent copy for a sent declaration).
    void CalculaTotales();

private:
    void abre(qint16 iAccion);
    void elimina();
    QString filtro(const QString &ruc) const;

    FormularioListas &m_form;
};

} // namespace registros
