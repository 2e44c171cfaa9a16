/*
 * Refresh empties the grid when there is no query or no open shared database; otherwise it runs
 * RecordSource on that database. RecordCount reads the grid's rows.
 */
#include "declaration/form/OrigenDatos.h"

#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/ui/QueryGrid.h"

OrigenDatos::OrigenDatos(ui::QueryGrid *grilla, QObject *parent) : QObject(parent), m_grilla(grilla) {}

void OrigenDatos::Refresh()
{
    if (RecordSource.isEmpty() || !core::gdbDatos)
        m_grilla->clear();
    else
        m_grilla->setRecordSource(*core::gdbDatos, RecordSource);
}

long OrigenDatos::RecordCount() const
{
    return m_grilla->rowCount();
}
