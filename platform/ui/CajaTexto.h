#pragma once
// The program's text box. Its length limit is a typing rule only: a text set from code is
// never cut (0 means no limit). "Locked" keeps the enabled look, refuses input
// and still lets key presses reach the key handlers.

#include <QLineEdit>

class CajaTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaTexto(QWidget *parent = nullptr);

    int limite() const { return m_limite; }
    void setLimite(int limite) { m_limite = limite < 0 ? 0 : limite; }

    bool bloqueada() const { return isReadOnly(); }
    void setBloqueada(bool bloqueada) { setReadOnly(bloqueada); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_limite = 0;
};
