// Times a full installation (tables, keys, rows, send-table map) on a new
// database that holds only the host's tables; prints the median of several runs.

#include "host/HostRows.h"
#include "host/HostSchema.h"
#include "host/SendTableMap.h"
#include "installer/Installer.h"
#include "platform/db/Database.h"
#include "platform/files/Files.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

int main()
{
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const int runs = 9;
    std::vector<double> ms;
    // Each of the nine runs uses its own folder, run0 to run8, and a new database.
    for (int i = 0; i < runs; ++i) {
        const QString folder = dir.path() + QStringLiteral("/run%1/").arg(i);
        QDir().mkpath(folder + QStringLiteral("TMP"));
        // The send-table map file is written into TMP before install runs.
        files::writeLines(folder + QStringLiteral("TMP/env971.txt"), host::sendTableMapLines());
        auto database = db::Database::create(folder + QStringLiteral("datos.db"));
        // The host's tables and rows are prepared before the clock starts, so only
        // installer::install is timed.
        host::createHostTables(*database);
        host::addMissingRows(*database, host::hostRows());

        QElapsedTimer t;
        t.start();
        const QStringList failures = installer::install(*database, folder);
        // The time is recorded before failures are checked. Any failure is printed and ends the
        // program with 1.
        ms.push_back(t.nsecsElapsed() / 1e6);
        database->Close();
        if (!failures.isEmpty()) {
            std::fprintf(stderr, "%s\n", qPrintable(failures.join('\n')));
            return 1;
        }
    }
    std::sort(ms.begin(), ms.end());
    // With runs = 9, the sorted ms[4] is the median.
    std::printf("ostrel install on a new database: median %.1f ms over %d runs (min %.1f, max %.1f)\n",
                ms[runs / 2], runs, ms.front(), ms.back());
    return 0;
}
