#pragma once
// The whole installation on an open database: the program's tables and keys,
// the relaxed text fields, the installed rows and the send-table map.

#include "installer/StatementRunner.h"
#include "platform/db/Database.h"

#include <QString>
#include <QStringList>

namespace installer {

class Installer {
public:
    // rutaSistema: the installation folder, ending with "/".
    Installer(db::Database &db, const QString &rutaSistema) : m_db(db), m_rutaSistema(rutaSistema) {}

    // Returns the failures as "title: text" lines (empty when all went well).
    // A missing or malformed send-table file throws InstallError; what was
    // written before it is kept. A failure after which nothing can be written
    // (full disk, read-only database or folder, I/O error, damaged file) throws
    // InstallError naming it, with the database as before the run.
    QStringList Instala();

private:
    static void termina(db::Transaction &run, StatementRunner &runner);
    db::Database &m_db;
    QString m_rutaSistema;
};

// Installs on db from the installation folder; see Installer::Instala.
QStringList install(db::Database &db, const QString &rutaSistema);

} // namespace installer
