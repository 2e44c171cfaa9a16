#pragma once
// Loads the send-table map envio_t from tmp/env971.txt in the installation folder.
// A missing file or a malformed line stops the load with an InstallError
// naming the file and the line; the rows written before it stay.

#include "installer/StatementRunner.h"

#include <QString>

namespace installer {

class SendTableLoader {
public:
    explicit SendTableLoader(StatementRunner &runner) : m_runner(runner), m_db(runner.database()) {}

    void Carga(const QString &rutaSistema);
    bool ExisteEnvio(const QString &tablaOrigen);

private:
    StatementRunner &m_runner;
    db::Database &m_db;
};

} // namespace installer
