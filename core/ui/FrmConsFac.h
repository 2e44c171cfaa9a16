#pragma once
// The monthly price indices of the tax year (parameter list 975).

#include "core/ui/ConsultaParametros.h"

namespace core {

class FrmConsFac : public ConsultaParametros {
    Q_OBJECT
public:
    explicit FrmConsFac(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
};

} // namespace core
