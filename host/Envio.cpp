/*
 * Copies one stored declaration into its sent tables under a new correlative and stamps the sent
 * header. EnviaDeclaracion builds a single WHERE clause for the declaration and reuses it for
 * every query. Inside one transaction it checks CAB, numbers the sending from HCAB, and copies
 * each origin/destination pair that tablasDeEnvio lists. It copies only the columns
 * columnasComunes finds in both tables, then edits the new HCAB row and commits. The order number
 * and its digit are derived afterwards without touching the database.
 */
#include "host/Envio.h"

#include "platform/db/Database.h"
#include "platform/db/JetError.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/db/TableDefs.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"

#include <QSet>
#include <stdexcept>

namespace host {

namespace {

// One origin table and the destination table its rows are copied into.
struct Copia {
    QString origen, destino;
};

// CAB, DET and ACTA first, then the send-table map's tables of the form.
std::vector<Copia> tablasDeEnvio(db::Database &database, const QString &formulario)
{
    std::vector<Copia> copias = {{"CAB", "HCAB"}, {"DET", "HDET"}, {"ACTA", "HACTA"}};
    // Upper-cased origins already listed, so a map row repeating CAB, DET, ACTA or an earlier
    // origin in any case adds no second copy of the same rows.
    QSet<QString> vistas = {"CAB", "DET", "ACTA"};
    auto rs = database.OpenRecordset(QStringLiteral("SELECT tabla_o, tabla_d FROM envio_t WHERE formulario=")
                                         + db::sqlQuote(formulario) + QStringLiteral(" ORDER BY indice"),
                                     db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString origen = rs->field(0).toString().trimmed(), destino = rs->field(1).toString().trimmed();
        // Map rows with an empty origin or destination are skipped.
        if (origen.isEmpty() || destino.isEmpty() || vistas.contains(origen.toUpper()))
            continue;
        vistas.insert(origen.toUpper());
        copias.push_back({origen, destino});
    }
    return copias;
}

// The columns of both tables, in the destination's order, and the destination's correlative column.
QStringList columnasComunes(db::Database &database, const Copia &c, QString &correl)
{
    QSet<QString> enOrigen;
    for (const db::FieldInfo &f : database.tableDefs().fields(c.origen))
        enOrigen.insert(f.name.toUpper());
    QStringList comunes;
    // Walking the destination gives its column order; CORREL is kept out of the list and returned
    // through `correl`, because its value is the new correlative, not an origin column. With no
    // such column, `correl` stays as the caller passed it.
    for (const db::FieldInfo &f : database.tableDefs().fields(c.destino)) {
        if (f.name.compare(QLatin1String("CORREL"), Qt::CaseInsensitive) == 0)
            correl = f.name;
        else if (enOrigen.contains(f.name.toUpper()))
            comunes << f.name;
    }
    return comunes;
}

// Largest value of the first column, read through vb::Val; with no rows it answers 0, so a first
// sending gets "001".
qint64 mayor(db::Database &database, const QString &sql)
{
    qint64 n = 0;
    auto rs = database.OpenRecordset(sql, db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext())
        n = qMax(n, qint64(vb::Val(rs->field(0).toString())));
    return n;
}

} // namespace

Envio EnviaDeclaracion(db::Database &database, const QString &ruc, const QString &periodo, const QString &formulario)
{
    const QString clave = QStringLiteral(" WHERE TIP_DOC_D=6 AND DOC_ID_D=") + db::sqlQuote(ruc)
                          + QStringLiteral(" AND PERIODO=") + db::sqlQuote(periodo)
                          + QStringLiteral(" AND FORMULARIO=") + db::sqlQuote(formulario);
    db::Transaction tx(database, true);
    if (database.OpenRecordset(QStringLiteral("SELECT * FROM CAB") + clave, db::dbOpenSnapshot)->EOF_())
        throw std::runtime_error(QStringLiteral("There is no stored declaration of RUC %1 for %2 / %3")
                                     .arg(ruc, periodo, formulario)
                                     .toStdString());

    Envio envio;
    // CORREL counts per declaration (its "001" and "002" give "003"), CONTROL over every HCAB row
    // (a largest "00000041" gives "00000042").
    envio.correl = QString::number(mayor(database, QStringLiteral("SELECT CORREL FROM HCAB") + clave) + 1)
                       .rightJustified(3, QLatin1Char('0'));
    envio.control = QString::number(mayor(database, QStringLiteral("SELECT CONTROL FROM HCAB")) + 1)
                        .rightJustified(8, QLatin1Char('0'));
    // rightJustified never cuts, so 999 + 1 becomes "1000", four characters, and the sending is
    // refused.
    if (envio.correl.size() > 3 || envio.control.size() > 8)
        throw std::runtime_error("No correlative or control number is left for another sending");

    for (const Copia &c : tablasDeEnvio(database, formulario)) {
        QString correl;
        const QStringList columnas = columnasComunes(database, c, correl);
        if (correl.isEmpty())
            throw std::runtime_error(QStringLiteral("%1 has no CORREL column").arg(c.destino).toStdString());
        const QString lista = columnas.join(QStringLiteral(", "));
        // Appending the clause after FROM copies only this declaration's rows, with the new
        // correlative as a literal in the CORREL column.
        database.Execute(QStringLiteral("INSERT INTO %1 (%2, %3) SELECT %2, %4 FROM %5")
                                 .arg(c.destino, lista, correl, db::sqlQuote(envio.correl), c.origen)
                             + clave,
                         db::dbFailOnError);
    }

    // The copied HCAB row exists only after the loop; it is found by the full key including the
    // new correlative.
    auto hcab = database.OpenRecordset(QStringLiteral("SELECT * FROM HCAB") + clave + QStringLiteral(" AND CORREL=")
                                       + db::sqlQuote(envio.correl));
    hcab->Edit();
    hcab->setField("FEC_ENV", vb::Now());
    hcab->setField("CONTROL", envio.control);
    hcab->setField("NORDEN", db::Variant::null());
    hcab->Update();
    tx.commit();

    // An order number as ZARFO would hand it back for this control number.
    envio.orden = QString::number(1000000 + envio.control.toLongLong());
    // For control "00000042" the order is "1000042", and the digit is computed over "00000042" +
    // "0001000042".
    envio.ordenDigito = QString::number(
        Utilitarios::DigitoControl(envio.control + envio.orden.rightJustified(10, QLatin1Char('0'))));
    return envio;
}

QString failureText(const std::exception &error)
{
    // Engine errors carry their number and description; any other exception gives its what() text
    // read as UTF-8.
    if (const auto *jet = dynamic_cast<const db::JetError *>(&error))
        return QStringLiteral("%1 - %2").arg(jet->number()).arg(jet->description());
    return QString::fromUtf8(error.what());
}

} // namespace host
