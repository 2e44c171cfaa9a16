#pragma once
// The list of sent declarations of the period and form number, one row per
// sending: register the order number ZARFO assigned (the declaration form in
// history mode), or delete that sending from the sent copies. The operation is
// giOpcionMenu: 1 register, 3 delete.

#include "core/ui/ListaDeclaraciones.h"

namespace core {

class FrmContAbrirEnv : public ListaDeclaraciones {
    Q_OBJECT
public:
    explicit FrmContAbrirEnv(QWidget *parent = nullptr);
    ~FrmContAbrirEnv() override;

    // Runs the list query into the grid (newest sending first within a RUC).
    void CargaLista();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Accion() override;
    void Salir() override;
    void MuestraError(const std::exception &e) override;
    void grdContrib_RowColChange() override;

private:
    void Registrar();
    void Eliminar();
    void escribeBarra(const QString &ruc, const QString &nombre);
};

} // namespace core
