#pragma once
// A drop-down list whose popup's minimum width is kept until the popup first opens: Qt builds
// a list's popup when its view is first asked for, and a form with many lists need not build
// popups the user may never open.

#include <QComboBox>

namespace ui {

class ListaDesplegable : public QComboBox {
    Q_OBJECT
public:
    explicit ListaDesplegable(QWidget *parent = nullptr) : QComboBox(parent) {}

    // The popup's minimum width in pixels: set on the view now when it exists, else when the
    // popup opens.
    void setAnchoLista(int ancho);
    int anchoLista() const { return m_anchoLista; }

    void showPopup() override;

private:
    int m_anchoLista = -1; // none given
};

} // namespace ui
