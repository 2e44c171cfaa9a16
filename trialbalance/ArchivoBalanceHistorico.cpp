/*
 * Builds the fixed-width historical balance text in memory. ArchivoCab971 appends the six header
 * lines, ArchivoDet971 appends one line per account row that carries an amount, and Graba writes
 * the gathered m_lineas in a single call. Every line passes through GrabaLineaArchivo in call
 * order, so the header must be added before the detail. Nothing reaches the disk until Graba.
 */
#include "trialbalance/ArchivoBalanceHistorico.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"
#include "trialbalance/Totales.h"

namespace balance {

QString ArchivoBalanceHistorico::Nombre(const QString &ruc)
{
    return QStringLiteral("KRV0971_") + ruc + QStringLiteral(".txt");
}

void ArchivoBalanceHistorico::GrabaLineaArchivo(const QString &linea)
{
    m_lineas << linea;
}

void ArchivoBalanceHistorico::ArchivoCab971(const QString &sRuc)
{
    // Thirty characters each, over the pairs of amounts.
    static const char *const grupos[] = {
        "        Sumas del Mayor       ", "     Saldos al 31.12.2004     ", "Transferencias y Cancelaciones",
        "      Cuentas de Balance      ", "  Resultados por Naturaleza   ", "    Adiciones y Deducciones   ",
        "     Determinación del REI    ",
    };
    // Each pair caption sits under the group caption at the same index, and the loop below walks
    // both lists in step.
    static const char *const pares[] = {
        "     Debe           Haber     ", "    Deudor        Acreedor    ", "     Debe           Haber     ",
        "     Activo         Pasivo    ", "   Perdidas       Ganancias   ", "   Adiciones      Deducciones ",
        "     Debe           Haber     ",
    };
    GrabaLineaArchivo(vb::Space(4) + QStringLiteral("ZARFO"));
    GrabaLineaArchivo(vb::Space(5) + QStringLiteral("971") + vb::Space(90) + QStringLiteral("BALANCE DE COMPROBACION HISTORICO"));
    GrabaLineaArchivo(vb::Space(5) + QStringLiteral("RUC : ") + sRuc);
    GrabaLineaArchivo(QString());
    QString linea5 = vb::Space(10);
    QString linea6 = vb::Space(3) + QStringLiteral("Cuenta ");
    for (int g = 0; g < 7; ++g) {
        linea5 += QString::fromUtf8(grupos[g]);
        linea6 += QString::fromUtf8(pares[g]);
    }
    GrabaLineaArchivo(linea5);
    GrabaLineaArchivo(linea6);
}

void ArchivoBalanceHistorico::ArchivoDet971(db::Database &db)
{
    core::gsSQL = QStringLiteral("SELECT * FROM TMPF971BALANCE");
    auto rs = db.OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    const int codigo = rs->ordinalOf(QStringLiteral("codigo"));
    const auto columnas = OrdinalesColumnas(*rs);
    for (; !rs->EOF_(); rs->MoveNext()) {
        QString importes;
        for (int k = 0; k < kColumnas; ++k)
            importes += core::goUtil->AlineaNumero(rs->field(columnas[k]).toString(), 15);
        // The amounts are joined before the test, so a row is dropped only when the whole aligned
        // text trims to empty; one amount is enough to keep it.
        if (core::Trim(importes).isEmpty())
            continue;
        GrabaLineaArchivo(vb::Space(3) + core::goUtil->RellenaTexto(rs->field(codigo).toString(), 7) + importes);
    }
    rs->Close();
}

bool ArchivoBalanceHistorico::Graba(const QString &ruta) const
{
    return files::writeLines(ruta, m_lineas);
}

} // namespace balance
