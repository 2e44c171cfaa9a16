#pragma once
// What the lists of stored and sent declarations share: a frame with the
// instruction line and the grid, the action and Salir buttons, the remembered
// row, and the click plumbing (hourglass on every way out, double click as the
// action button).

#include "core/ui/DialogoFijo.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

namespace ui { class QueryGrid; }

namespace core {

class ListaDeclaraciones : public DialogoFijo {
    Q_OBJECT
public:
    // Runs the operation (index 0) or closes the dialog (index 1).
    void CmdOpciones_Click(int Index);

    ui::QueryGrid *grdContrib() const { return m_grid; }
    QPushButton *CmdOpciones(int Index) const { return m_botones.at(size_t(Index)); }
    QLabel *Label1() const { return m_label; }
    // The ordinal position that every loading with rows makes current.
    int filaRecordada() const { return m_filaRecordada; }

protected:
    ListaDeclaraciones(const QString &marco, QWidget *parent);

    // The first show runs Form_Load, then Form_Activate.
    void Form_Cargar() override;
    virtual void Form_Load() = 0;
    virtual void Form_Activate() = 0;
    // The operation of button 0, and Salir; errors reach CmdOpciones_Click.
    virtual void Accion() = 0;
    virtual void Salir() = 0;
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
    std::array<QPushButton *, 2> m_botones;

private:
    int m_filaRecordada = 0;
};

} // namespace core
