#pragma once
// The list of stored declarations of the period and form number: modify one
// in the declaration form, or delete it with all its stored rows.

#include "core/ui/ListaDeclaraciones.h"

namespace core {

class FrmContAbrir : public ListaDeclaraciones {
    Q_OBJECT
public:
    explicit FrmContAbrir(QWidget *parent = nullptr);

    // 1 modify, 3 delete; set before the dialog is shown.
    qint16 iOpcion = 0;

    // Loads the list; a failing step is tried once more, then the list stays as it was.
    void pCargadatos();

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Accion() override;
    void Salir() override;
    void MuestraError(const std::exception &e) override;
    void grdContrib_RowColChange() override;

private:
    void Modificar();
    void Eliminar();
};

} // namespace core
