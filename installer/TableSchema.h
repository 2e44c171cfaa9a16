#pragma once
// The program's own tables: creates and keys them, re-keys the host's ACTA
// and HACTA, and lets chosen text fields take a zero-length text.

#include "installer/StatementRunner.h"

#include <QString>
#include <QStringList>

namespace installer {

class TableSchema {
public:
    explicit TableSchema(StatementRunner &runner) : m_runner(runner), m_db(runner.database()) {}

    void CreaTablas();
    bool ExisteTabla(const QString &nombre);
    void AjustaCampos(const QString &tabla);
    // Gives the program's tables made before the database checked Byte ranges
    // and dates those checks; a table whose rows they refuse is reported and kept.
    void AjustaTipos();

    // The tables AjustaCampos is given, in the order Instala passes them.
    static const QStringList &tablasAjustadas();

private:
    void creaTabla(const QString &tabla);
    void reclave(const QString &tabla, const QString &columnas);
    StatementRunner &m_runner;
    db::Database &m_db;
};

} // namespace installer
