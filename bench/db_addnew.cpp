// Adds 10,000 rows of a 12-column table through Recordset AddNew/Update in one
// transaction, and the same rows through raw prepared sqlite3 inserts; prints
// both times and their ratio. The best of a few rounds counts for each side.
// Exit status 1 when the layer takes more than twice the raw time.

#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The number of rows in each round; both sides insert exactly these rows.
constexpr int kRows = 10000;
// Each round creates new tables, and the smallest time over all rounds is kept for each side.
constexpr int kRounds = 5;

// The column list is shared by every table. %1 is filled with the table name, so each table's key
// constraint has its own name. The key spans doc_id_d, periodo, formulario and casilla, so rows
// must differ in casilla, and makeRows makes sure they do.
const char *const kColumns = "(tip_doc_d Byte, doc_id_d Text(15), periodo Text(6), formulario Text(4), "
                             "casilla Text(5), i_valor Text(50), idcasilla Text(2), estado Short, monto Double, "
                             "fecha Date, usuario Text(20), cnumero Text(6), "
                             "CONSTRAINT PK_%1 PRIMARY KEY (doc_id_d, periodo, formulario, casilla))";

struct Row {
    QString ruc, casilla, valor, usuario, cnumero;
    int estado;
    double monto;
    QDateTime fecha;
};

std::vector<Row> makeRows()
{
    std::vector<Row> rows;
    rows.reserve(kRows);
    const QDateTime base(QDate(2004, 1, 1), QTime(8, 0));
    for (int i = 0; i < kRows; ++i)
        rows.push_back({QStringLiteral("20100066603"), QString::number(i).rightJustified(5, u'0'),
                        QString::number(i * 37 % 100000), QStringLiteral("JUAN"),
                        QString::number(i % 1000000).rightJustified(6, u'0'), i % 10, i * 1.25, base.addSecs(i)});
    return rows;
}

// Timed from before the transaction opens until after the commit, so opening the recordset and the
// commit are counted too.
double viaLayer(db::Database &database, const QString &table, const std::vector<Row> &rows)
{
    QElapsedTimer timer;
    timer.start();
    db::Transaction transaction(database);
    auto rs = database.OpenRecordset(QStringLiteral("SELECT * FROM ") + table);
    for (const Row &r : rows) {
        rs->AddNew();
        rs->setField("tip_doc_d", 6);
        rs->setField("doc_id_d", r.ruc);
        rs->setField("periodo", "2004");
        rs->setField("formulario", "0971");
        rs->setField("casilla", r.casilla);
        rs->setField("i_valor", r.valor);
        rs->setField("idcasilla", "01");
        rs->setField("estado", r.estado);
        rs->setField("monto", r.monto);
        rs->setField("fecha", r.fecha);
        rs->setField("usuario", r.usuario);
        rs->setField("cnumero", r.cnumero);
        rs->Update();
    }
    transaction.commit();
    return timer.nsecsElapsed() / 1e6;
}

void bindText(sqlite3_stmt *s, int i, const QString &text)
{
    const QByteArray u = text.toUtf8();
    // SQLITE_TRANSIENT makes SQLite copy the bytes. This is needed because the QByteArray is
    // destroyed when the function returns.
    sqlite3_bind_text(s, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

// Opens a second connection to the same file. Opening and closing that connection fall outside the
// timed span; BEGIN, the inserts and COMMIT fall inside it.
double viaRaw(const QString &path, const QString &table, const std::vector<Row> &rows)
{
    sqlite3 *h = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &h, SQLITE_OPEN_READWRITE, nullptr);
    QElapsedTimer timer;
    timer.start();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *s = nullptr;
    // The twelve placeholders follow the order of the columns in kColumns.
    const QByteArray sql = QStringLiteral("INSERT INTO %1 VALUES (?,?,?,?,?,?,?,?,?,?,?,?)").arg(table).toUtf8();
    sqlite3_prepare_v2(h, sql.constData(), -1, &s, nullptr);
    bool ok = true;
    for (const Row &r : rows) {
        sqlite3_bind_int(s, 1, 6);
        bindText(s, 2, r.ruc);
        // String literals outlive the statement, so they are bound with SQLITE_STATIC and are not
        // copied.
        sqlite3_bind_text(s, 3, "2004", 4, SQLITE_STATIC);
        sqlite3_bind_text(s, 4, "0971", 4, SQLITE_STATIC);
        bindText(s, 5, r.casilla);
        bindText(s, 6, r.valor);
        sqlite3_bind_text(s, 7, "01", 2, SQLITE_STATIC);
        sqlite3_bind_int(s, 8, r.estado);
        sqlite3_bind_double(s, 9, r.monto);
        // The date is bound as text in yyyy-MM-dd HH:mm:ss form; for example, row 5 becomes
        // 2004-01-01 08:00:05.
        bindText(s, 10, r.fecha.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        bindText(s, 11, r.usuario);
        bindText(s, 12, r.cnumero);
        // A failed step is recorded without stopping the loop. The reset lets the same prepared
        // statement run again with the next bindings.
        ok = ok && sqlite3_step(s) == SQLITE_DONE;
        sqlite3_reset(s);
    }
    sqlite3_finalize(s);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    const double ms = timer.nsecsElapsed() / 1e6;
    sqlite3_close(h);
    if (!ok)
        std::fprintf(stderr, "raw insert failed\n");
    return ms;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.db"));
    auto database = db::Database::create(path);
    const std::vector<Row> rows = makeRows();
    // Both start values are larger than any real time, so the first round's times always replace
    // them.
    double layer = 1e300, raw = 1e300;
    for (int round = 0; round < kRounds; ++round) {
        const QString layerTable = QStringLiteral("LAYER%1").arg(round);
        const QString rawTable = QStringLiteral("RAW%1").arg(round);
        database->Execute(QStringLiteral("CREATE TABLE %1 ").arg(layerTable) + QString::fromLatin1(kColumns).arg(layerTable));
        database->Execute(QStringLiteral("CREATE TABLE %1 ").arg(rawTable) + QString::fromLatin1(kColumns).arg(rawTable));
        // In every round, the raw side runs before the layer, and each side uses its own newly
        // created table.
        raw = std::min(raw, viaRaw(path, rawTable, rows));
        layer = std::min(layer, viaLayer(*database, layerTable, rows));
    }
    // A ratio above 2.0 gives exit status 1; for example, 300 ms for the layer over 120 ms raw
    // gives 2.50, which fails.
    const double ratio = layer / raw;
    std::printf("%d rows of 12 columns in one transaction (best of %d)\n", kRows, kRounds);
    std::printf("Recordset AddNew/Update: %8.1f ms\n", layer);
    std::printf("raw sqlite3 inserts:     %8.1f ms\n", raw);
    std::printf("ratio layer/raw:         %8.2f\n", ratio);
    return ratio <= 2.0 ? 0 : 1;
}
