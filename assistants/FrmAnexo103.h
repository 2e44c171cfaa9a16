#pragma once
// The box-103 assistant: 26 additions to the accounting result on two pages, boxes 520 to
// 545. It takes the texts of boxes 106 and 108 and reads neither.

#include "assistants/AsistenteConceptos.h"

class QScrollBar;

class FrmAnexo103 : public AsistenteConceptos {
    Q_OBJECT
    Q_PROPERTY(QString sCasilla481 MEMBER sCasilla481)
    Q_PROPERTY(QString sCasilla483 MEMBER sCasilla483)
public:
    explicit FrmAnexo103(QWidget *parent = nullptr);

    QString sCasilla481, sCasilla483;
    QWidget *fraAdicion01, *fraAdicion02;
    QScrollBar *VScroll1; // 1: page 1, 2: page 2

    void VScroll1_Change();
};
