#include "installer/Installer.h"

#include "installer/InstalledRows.h"
#include "installer/SendTableLoader.h"
#include "installer/StatementRunner.h"
#include "installer/TableSchema.h"

namespace installer {

QStringList Installer::Instala()
{
    StatementRunner runner(m_db);
    // One transaction for the run (a savepoint per statement inside it), committed
    // also when the run stops, so that what was written before stays.
    db::Transaction run(m_db, true);
    try {
        TableSchema schema(runner);
        schema.CreaTablas();
        for (const QString &tabla : TableSchema::tablasAjustadas())
            schema.AjustaCampos(tabla);

        // CargaDatos: the rows, then the send-table map.
        InstalledRows(runner).Carga();
        SendTableLoader(runner).Carga(m_rutaSistema);
    } catch (...) {
        run.commit();
        throw;
    }
    run.commit();
    return runner.failures();
}

QStringList install(db::Database &db, const QString &rutaSistema)
{
    return Installer(db, rutaSistema).Instala();
}

} // namespace installer
