/*
 * A dialog that shows in a grid the rows of the statement held in gsSQL, with one exit button.
 * Form_Cargar runs loading and then activation, and whether the grid is enabled decides where the
 * focus goes.
 */
#include "core/ui/ConsultaParametros.h"

#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/ui/Message.h"
#include "platform/ui/QueryGrid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

ConsultaParametros::ConsultaParametros(QWidget *parent)
    : DialogoFijo(parent), m_grid(new ui::QueryGrid), m_salir(new QPushButton(QStringLiteral("&Salir"))),
      m_layout(new QVBoxLayout(this))
{
    m_grid->setObjectName(QStringLiteral("grdBancos"));
    m_salir->setObjectName(QStringLiteral("CmdSalir"));
    m_salir->setAutoDefault(false);
    m_layout->addWidget(m_grid, 1);
    auto *pie = new QHBoxLayout;
    // Stretches on both sides centre the exit button.
    pie->addStretch();
    pie->addWidget(m_salir);
    pie->addStretch();
    m_layout->addLayout(pie);
    connect(m_salir, &QPushButton::clicked, this, &ConsultaParametros::CmdSalir_Click);
}

void ConsultaParametros::Form_Cargar()
{
    Form_Load();
    Form_Activate();
}

void ConsultaParametros::Form_Activate()
{
    if (m_grid->isEnabled())
        m_grid->setFocus();
}

void ConsultaParametros::cargaGrilla()
{
    try {
        // Reads whatever statement gsSQL holds, so callers set it before loading.
        m_grid->setRecordSource(*gdbDatos, gsSQL);
    } catch (const std::exception &e) {
        // A list that cannot be read is said so, not left to end the program.
        m_grid->clear();
        const ErrorEjecucion error = ErrorDe(e);
        ui::MsgBox(QString::number(error.numero) + QChar(10) + error.descripcion, ui::vbOKOnly,
                   QStringLiteral("Error"));
    }
    // An empty or unreadable list disables the grid, so Form_Activate does not give it the focus.
    m_grid->setEnabled(m_grid->rowCount() > 0);
}

void ConsultaParametros::CmdSalir_Click()
{
    m_grid->clear();
    // Closing through the button gives result 0, which is QDialog::Rejected, after the grid has
    // been emptied.
    done(0);
}

} // namespace core
