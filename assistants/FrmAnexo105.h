#pragma once
// The box-105 assistant: seven deductions from the accounting result on one page, boxes 546
// to 552. Enter moves on in every field.

#include "assistants/AsistenteConceptos.h"

class FrmAnexo105 : public AsistenteConceptos {
    Q_OBJECT
public:
    explicit FrmAnexo105(QWidget *parent = nullptr);

    QWidget *fraDeduccion;
};
