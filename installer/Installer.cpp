#include "installer/Installer.h"

#include "installer/InstallError.h"
#include "installer/InstalledRows.h"
#include "installer/SendTableLoader.h"
#include "installer/StatementRunner.h"
#include "installer/TableSchema.h"

#include <optional>

namespace installer {

QStringList Installer::Instala()
{
    StatementRunner runner(m_db);
    // One transaction for the run (a savepoint per statement inside it). A stop
    // for the send-table file commits it, so that what was written before stays;
    // a failure that leaves nothing writable rolls it back.
    std::optional<db::Transaction> run;
    try {
        run.emplace(m_db); // a read-only folder may refuse the write lock already
        TableSchema schema(runner);
        schema.CreaTablas();
        for (const QString &tabla : TableSchema::tablasAjustadas())
            schema.AjustaCampos(tabla);
        schema.AjustaTipos();

        // CargaDatos: the rows, then the send-table map.
        InstalledRows(runner).Carga();
        SendTableLoader(runner).Carga(m_rutaSistema);
    } catch (const InstallError &e) {
        if (!e.undone())
            termina(*run, runner);
        throw;
    } catch (const db::JetError &e) {
        runner.stopIfNothingWritable(e, QString());
        if (run)
            termina(*run, runner);
        throw;
    }
    termina(*run, runner);
    return runner.failures();
}

void Installer::termina(db::Transaction &run, StatementRunner &runner)
{
    try {
        run.commit();
    } catch (const db::JetError &e) {
        runner.stopIfNothingWritable(e, QString());
        throw;
    }
}

QStringList install(db::Database &db, const QString &rutaSistema)
{
    return Installer(db, rutaSistema).Instala();
}

} // namespace installer
