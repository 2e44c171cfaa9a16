#pragma once
// The program's text box. Its length limit is a typing rule only: a text set from code is
// never cut (0 means no limit). "Locked" keeps the enabled look, refuses input
// and still lets key presses reach the key handlers. A box that only shows what the program
// puts in it, in a room its window fixes, can carry its whole text in the tooltip whenever the
// text does not fit.

#include <QLineEdit>

class CajaTexto : public QLineEdit {
    Q_OBJECT
public:
    explicit CajaTexto(QWidget *parent = nullptr);

    int limite() const { return m_limite; }
    void setLimite(int limite) { m_limite = limite < 0 ? 0 : limite; }

    bool bloqueada() const { return isReadOnly(); }
    void setBloqueada(bool bloqueada) { setReadOnly(bloqueada); }

    // The whole text (trimmed) in the tooltip while it is wider than the box; no tooltip else.
    void setEnteroEnTooltip(bool entero);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void actualizaTooltip();
    int m_limite = 0;
    bool m_enteroEnTooltip = false;
};
