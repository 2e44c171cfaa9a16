#pragma once
// The program's fixed rows: parameter lists in PARAM, the monthly price
// indices (list 975), the report catalogue and the chart of accounts.
// Each row is updated when it exists and added when not; nothing is deleted.

#include "installer/StatementRunner.h"

#include <QString>

namespace installer {

class InstalledRows {
public:
    explicit InstalledRows(StatementRunner &runner) : m_runner(runner), m_db(runner.database()) {}

    // Writes the 433 rows in their order.
    void Carga();

    void GrabaParam(const QString &lista, const QString &clave, const QString &texto, const QString &correl);
    void GrabaFactor(const QString &periodo, const QString &indice, const QString &correl);
    void GrabaCuenta(const QString &codigo, const QString &descripcion, const QString &tipo);
    void GrabaReporte(const QString &codigo, const QString &descripcion);

    bool ExisteParam(const QString &lista, const QString &clave);
    bool ExisteFactor(const QString &periodo);
    bool ExisteCuenta(const QString &codigo);
    bool ExisteReporte(const QString &codigo);

private:
    bool existe(const QString &sql);
    StatementRunner &m_runner;
    db::Database &m_db;
};

} // namespace installer
