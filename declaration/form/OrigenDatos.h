#pragma once
// The bound data source of a grid of the declaration form: a query (RecordSource) on the
// shared database (DatabaseName, kept for the record: the run has one database open), shown
// by its grid at each Refresh. The grids only display.

#include <QObject>
#include <QString>

namespace ui { class QueryGrid; }

class OrigenDatos : public QObject {
    Q_OBJECT
public:
    OrigenDatos(ui::QueryGrid *grilla, QObject *parent);

    QString RecordSource;
    QString DatabaseName;

    // Runs the query again into the grid; a query that fails raises and leaves the grid as it was.
    void Refresh();
    // Rows of the last Refresh.
    long RecordCount() const;
    ui::QueryGrid *grilla() const { return m_grilla; }

private:
    ui::QueryGrid *m_grilla;
};
