#pragma once
// A fixed dialog without control box, as every dialog of the program: no
// close button, Esc and the window manager's close do nothing; it closes only
// through its own buttons (done(), accept()). Its size is fixed once loaded,
// so a window manager offers neither resizing nor maximising. F1 opens its
// help context.

#include <QDialog>

namespace core {

class DialogoFijo : public QDialog {
    Q_OBJECT
public:
    explicit DialogoFijo(QWidget *parent = nullptr);

    int HelpContextID() const { return m_ayuda; }
    void setHelpContextID(int contexto) { m_ayuda = contexto; }

protected:
    // Runs once, when the dialog is first shown: after the opener has set its
    // members, as the original's Load did.
    virtual void Form_Cargar() {}
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    int m_ayuda = 0;
    bool m_cargado = false;
};

} // namespace core
