#pragma once
// What the two lookup lists share: a grid of one query over PARAM and a Salir
// button. The list loads when first shown; a query without rows disables the
// grid, which then takes no focus.

#include "core/ui/DialogoFijo.h"

class QPushButton;
class QVBoxLayout;

namespace ui { class QueryGrid; }

namespace core {

class ConsultaParametros : public DialogoFijo {
    Q_OBJECT
public:
    ui::QueryGrid *grdBancos() const { return m_grid; }
    QPushButton *CmdSalir() const { return m_salir; }
    void CmdSalir_Click();

protected:
    explicit ConsultaParametros(QWidget *parent);
    void Form_Cargar() override;
    virtual void Form_Load() = 0;
    virtual void Form_Activate();

    // Runs gsSQL into the grid; no rows (or a query that fails, which is
    // reported) leaves the grid empty and disabled.
    void cargaGrilla();

    ui::QueryGrid *m_grid;
    QPushButton *m_salir;
    QVBoxLayout *m_layout;
};

} // namespace core
