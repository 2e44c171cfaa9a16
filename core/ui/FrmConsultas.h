#pragma once
// Banks (giOpcionMenu 1, list 004), countries (2, list 976) or UIT values
// (3, list 404).

#include "core/ui/ConsultaParametros.h"

namespace core {

class FrmConsultas : public ConsultaParametros {
    Q_OBJECT
public:
    explicit FrmConsultas(QWidget *parent = nullptr);

protected:
    void Form_Load() override;
    void Form_Activate() override;
};

} // namespace core
