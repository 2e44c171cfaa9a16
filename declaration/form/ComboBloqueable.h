#pragma once
// A drop-down list that can be locked: it keeps its enabled look and its selection, takes
// the focus and passes Enter to the key handlers, but the user cannot change the selection.

#include "platform/ui/ListaDesplegable.h"

class ComboBloqueable : public ui::ListaDesplegable {
    Q_OBJECT
public:
    explicit ComboBloqueable(QWidget *parent = nullptr);

    bool bloqueado() const { return m_bloqueado; }
    void setBloqueado(bool bloqueado) { m_bloqueado = bloqueado; }

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    bool m_bloqueado = false;
};
