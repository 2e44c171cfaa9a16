#pragma once
// What the lists of declarations share (the stored and sent lists, the print
// dialog): a frame with the instruction line and the grid, the action button,
// any further buttons, Salir last, the remembered row, and the click plumbing
// (hourglass on every way out, double click as the action button).

#include "core/ui/DialogoFijo.h"

#include <vector>

class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;

namespace ui { class QueryGrid; }

namespace core {

class ListaDeclaraciones : public DialogoFijo {
    Q_OBJECT
public:
    // Runs the operation (index 0), a further button's, or closes the dialog
    // (the last index).
    void CmdOpciones_Click(int Index);

    ui::QueryGrid *grdContrib() const { return m_grid; }
    QPushButton *CmdOpciones(int Index) const { return m_botones.at(size_t(Index)); }
    QLabel *Label1() const { return m_label; }
    // The ordinal position that every loading with rows makes current.
    int filaRecordada() const { return m_filaRecordada; }

protected:
    // botones: the action, the further buttons and Salir, at least 2.
    ListaDeclaraciones(const QString &marco, QWidget *parent, int botones = 2);

    // The first show runs Form_Load, then Form_Activate.
    void Form_Cargar() override;
    virtual void Form_Load() = 0;
    virtual void Form_Activate() = 0;
    // The operation of button 0, and Salir; errors reach CmdOpciones_Click.
    virtual void Accion() = 0;
    virtual void Salir() = 0;
    // A button between the action and Salir.
    virtual void Boton(int Index) { Q_UNUSED(Index); }
    // Shows a failure of a click.
    virtual void MuestraError(const std::exception &e) = 0;
    virtual void grdContrib_RowColChange() = 0;

    void recuerdaFila();
    // Makes the remembered row current (the last one when the list shrank).
    void restauraFila();
    // The cell of the current row, as the grid shows it.
    QString celda(int columna) const;
    bool vacia() const;

    ui::QueryGrid *m_grid;
    QLabel *m_label;
    QGroupBox *m_marco;
    std::vector<QPushButton *> m_botones;
    QHBoxLayout *m_filaBotones;   // the buttons, right-aligned

private:
    int m_filaRecordada = 0;
};

} // namespace core
