#pragma once
// A drop-down list of fixed-layout items whose closed face shows only the item's code (its
// first characters, trimmed) while the open list shows the whole lines.

#include <QComboBox>

namespace ui {

class ComboCodigo : public QComboBox {
    Q_OBJECT
public:
    ComboCodigo(int largoCodigo, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_largo;
};

} // namespace ui
