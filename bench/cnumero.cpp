// Check numbers of a full declaration's box rows: 500 DET rows, each computed
// on its open row the way the savers do, must take well under 5 ms in all.

#include "core/data/CNumero.h"
#include "host/HostSchema.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

// Measures core::CalculaCNumero over DET rows in a new temporary database. First, 500 rows are
// inserted in one transaction. Then a dynaset over those rows is walked 20 times. Only the call
// for each row is timed, and the times are summed for each pass. The best pass must be under 5 ms,
// and every call must return a six-character string.
int main()
{
    QTemporaryDir carpeta;
    auto base = db::Database::create(carpeta.filePath(QStringLiteral("bench.mdb")));
    host::createHostTables(*base);

    const int filas = 500;
    {
        // The 500 inserts are committed together, before any timing starts.
        db::Transaction t(*base);
        auto rs = base->OpenRecordset(QStringLiteral("SELECT * FROM DET"), db::dbOpenDynaset);
        for (int i = 0; i < filas; ++i) {
            rs->AddNew();
            rs->setField(QStringLiteral("TIP_DOC_D"), 6);
            rs->setField(QStringLiteral("DOC_ID_D"), QStringLiteral("20100066603"));
            rs->setField(QStringLiteral("PERIODO"), QStringLiteral("2004"));
            rs->setField(QStringLiteral("FORMULARIO"), QStringLiteral("0971"));
            // CASILLA is zero-padded to three digits and runs from 100 to 599, so each row has its
            // own box number.
            rs->setField(QStringLiteral("CASILLA"), QStringLiteral("%1").arg(100 + i, 3, 10, QLatin1Char('0')));
            // Each row gets a different amount; for example, row 2 gets 1234567 + 2*7919 =
            // 1250405.
            rs->setField(QStringLiteral("I_VALOR"), QString::number(1234567 + i * 7919));
            rs->setField(QStringLiteral("IDCASILLA"), QStringLiteral("01"));
            rs->setField(QStringLiteral("CNUMERO"), QStringLiteral("000000"));
            rs->Update();
        }
        t.commit();
    }

    auto rs = base->OpenRecordset(QStringLiteral("SELECT * FROM DET WHERE DOC_ID_D='20100066603'"),
                                  db::dbOpenDynaset);
    qint64 mejor = -1;
    qint64 total = 0;
    const int vueltas = 20;
    int calculados = 0;
    for (int v = 0; v < vueltas; ++v) {
        qint64 vuelta = 0;
        // calculados is reset on each pass, so after the loop it counts only the six-character
        // results of the last pass.
        calculados = 0;
        for (rs->MoveFirst(); !rs->EOF_(); rs->MoveNext()) {
            // Only the CalculaCNumero call is inside the clock; moving through the recordset is
            // not timed.
            QElapsedTimer reloj;
            reloj.start();
            const QString c = core::CalculaCNumero(*rs, core::ColumnasCNumero::DET);
            vuelta += reloj.nsecsElapsed();
            calculados += c.size() == 6;
        }
        total += vuelta;
        // The best pass decides the result, not the mean; the limit of 5 ms is 5,000,000 ns.
        if (mejor < 0 || vuelta < mejor)
            mejor = vuelta;
    }
    std::printf("check numbers of %d DET rows: best %.3f ms, mean %.3f ms over %d runs (limit 5 ms) %s\n",
                calculados, mejor / 1e6, total / 1e6 / vueltas, vueltas, mejor < 5000000 ? "OK" : "TOO SLOW");
    return calculados == filas && mejor < 5000000 ? 0 : 1;
}
