/*
 * Builds the lines of the send-table map. The three host tables take their column positions from
 * the host schema through columnPosition. The eight program tables take fixed positions from
 * programPositions. sendTableMapLines numbers the lines from 1 in the order of its calls, and line
 * turns each table into one text line.
 */
#include "host/SendTableMap.h"

#include "host/HostSchema.h"

namespace host {

namespace {

struct Positions {
    // Each field is a 1-based column position, in the order of the map's last seven fields; 0
    // means the table has no such column.
    int tipDoc, docId, formulario, periodo, estado, envio, semana;
};

// The host's own tables: positions from the one schema.
Positions hostPositions(const QString &origin, const QString &destination)
{
    // Only the correlative is looked up in the destination table; every other position is in the
    // origin. columnPosition gives 0 for a column the schema lacks, so that field is written as 0.
    return {columnPosition(origin, "TIP_DOC_D"), columnPosition(origin, "DOC_ID_D"),
            columnPosition(origin, "FORMULARIO"), columnPosition(origin, "PERIODO"),
            columnPosition(origin, "ESTADO"), columnPosition(destination, "CORREL"),
            columnPosition(origin, "SEMANA")};
}

// The program's tables all begin with tip_doc_d, doc_id_d, periodo, formulario, then semana
// (except the trial balance); their sent copies carry correl right after that.
Positions programPositions(bool hasSemana)
{
    // periodo comes before formulario in these tables, hence 4 then 3, and they have no state
    // column (0). With semana, semana is 5 and correl 6; F971BALANCE has none, so correl moves to
    // 5 and semana is 0.
    return {1, 2, 4, 3, 0, hasSemana ? 6 : 5, hasSemana ? 5 : 0};
}

QString line(int index, const QString &origin, const QString &destination, bool required, const Positions &p)
{
    // Thirteen fields: form, origin, destination, the empty extension table, place, the required
    // flag, then the seven positions.
    const QStringList fields = {
        QStringLiteral("0971"), origin, destination, QString(),
        QString::number(index), QString::number(required ? 1 : 0),
        QString::number(p.tipDoc), QString::number(p.docId), QString::number(p.formulario),
        QString::number(p.periodo), QString::number(p.estado), QString::number(p.envio),
        QString::number(p.semana),
    };
    // The final "|" makes every field, the last one included, end with a separator.
    return fields.join(QLatin1Char('|')) + QLatin1Char('|');
}

} // namespace

QStringList sendTableMapLines()
{
    QStringList lines;
    int index = 0;
    auto hostLine = [&](const char *origin, const char *destination, bool required) {
        lines << line(++index, origin, destination, required, hostPositions(origin, destination));
    };
    auto programLine = [&](const char *origin, bool hasSemana = true) {
        const QString o = QString::fromLatin1(origin);
        // The destination is the origin with "H" in front, e.g. F971VEHIC gives HF971VEHIC.
        // Program tables are never marked as required.
        lines << line(++index, o, QLatin1Char('H') + o, false, programPositions(hasSemana));
    };
    hostLine("CAB", "HCAB", true);
    hostLine("DET", "HDET", true);
    hostLine("ACTA", "HACTA", false);
    programLine("F971NODOMIC");
    programLine("F971MOV_IME");
    programLine("F971MOVDA_IME");
    programLine("F971CASEF");
    programLine("F971REDUIT");
    programLine("F971GNDOMRRTA");
    programLine("F971BALANCE", false);
    programLine("F971VEHIC");
    return lines;
}

} // namespace host
