/*
 * Builds the shared list dialog and routes its clicks. The constructor puts a label and a query
 * grid inside a frame and a right-aligned row of at least two buttons below it, and connects every
 * button index to CmdOpciones_Click. A double click on the grid acts like index 0, and row or
 * column changes go to the subclass's grdContrib_RowColChange. Form_Cargar calls Form_Load before
 * Form_Activate. recuerdaFila and restauraFila store the grid's current row and later make it
 * current again.
 */
#include "core/ui/ListaDeclaraciones.h"

#include "platform/ui/Hourglass.h"
#include "platform/ui/QueryGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

ListaDeclaraciones::ListaDeclaraciones(const QString &marco, QWidget *parent, int botones)
    : DialogoFijo(parent), m_grid(new ui::QueryGrid), m_label(new QLabel), m_marco(new QGroupBox(marco)),
      m_filaBotones(new QHBoxLayout)
{
    // qMax keeps index 0 and the last index distinct: botones = 1 still builds two buttons.
    for (int i = 0; i < qMax(botones, 2); ++i)
        m_botones.push_back(new QPushButton);
    m_botones.back()->setText(QStringLiteral("&Salir"));
    m_grid->setObjectName(QStringLiteral("grdContrib"));
    m_label->setObjectName(QStringLiteral("Label1"));
    auto *dentro = new QVBoxLayout(m_marco);
    dentro->addWidget(m_label);
    dentro->addWidget(m_grid, 1);
    m_filaBotones->addStretch();
    for (size_t i = 0; i < m_botones.size(); ++i) {
        m_botones[i]->setObjectName(QStringLiteral("CmdOpciones_%1").arg(i));
        m_botones[i]->setAutoDefault(false);
        m_filaBotones->addWidget(m_botones[i]);
        // i is captured by value, so each button reports its own index.
        connect(m_botones[i], &QPushButton::clicked, this, [this, i] { CmdOpciones_Click(int(i)); });
    }
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_marco, 1);
    todo->addLayout(m_filaBotones);
    connect(m_grid, &QAbstractItemView::doubleClicked, this, [this] { CmdOpciones_Click(0); });
    connect(m_grid, &ui::QueryGrid::rowColChange, this, [this] { grdContrib_RowColChange(); });
}

void ListaDeclaraciones::Form_Cargar()
{
    Form_Load();
    Form_Activate();
}

void ListaDeclaraciones::CmdOpciones_Click(int Index)
{
    // The hourglass lasts for the whole dispatch and is released on leaving the scope, also when
    // an error is caught.
    ui::Hourglass reloj;
    try {
        // Index 0 is tested first. With two buttons, 0 acts and 1 exits; with four, 1 and 2 go to
        // Boton.
        if (Index == 0)
            Accion();
        else if (Index == int(m_botones.size()) - 1)
            Salir();
        else
            Boton(Index);
    } catch (const std::exception &e) {
        MuestraError(e);
    }
}

void ListaDeclaraciones::recuerdaFila()
{
    // A negative current row (none selected) is stored as 0.
    m_filaRecordada = qMax(0, m_grid->currentRow());
}

void ListaDeclaraciones::restauraFila()
{
    m_grid->setCurrentRow(m_filaRecordada);
}

QString ListaDeclaraciones::celda(int columna) const
{
    return m_grid->text(columna);
}

bool ListaDeclaraciones::vacia() const
{
    return m_grid->currentRow() < 0;
}

} // namespace core
