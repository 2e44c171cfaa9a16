/*
 * Implements the summary's look-ups and amount helpers. Each look-up builds its query in
 * core::gsSQL and calls primero, which opens a snapshot, reads one field of the first row and
 * closes it. Amounts are qint64 ten-thousandths: LeeImporte converts a box value, TextoImporte
 * formats one, and SumaImporte adds two with an overflow check.
 */
#include "summary/ConsultasResumen.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"

#include <cmath>

namespace resumen {

namespace {

// The currency is a 64-bit count of ten-thousandths: 2^63 is beyond it.
constexpr double kFueraDeRango = 9223372036854775808.0;

// The first row's field of the query in gsSQL; a Null or no row gives "".
QString primero(const QString &campo, bool &hayFila)
{
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    // hayFila lets callers tell a missing row from a row whose field is empty or Null.
    hayFila = !rs->EOF_();
    const QString valor = hayFila ? rs->field(campo).toString() : QString();
    rs->Close();
    return valor;
}

} // namespace

QString NombreContribuyente(qint16 tipo, const QString &docId)
{
    core::gsSQL = QStringLiteral("SELECT * FROM CONT") + QStringLiteral(" WHERE Tip_doc_d=") + QString::number(tipo)
                  + QStringLiteral(" AND Doc_id_d='") + db::sqlEscape(core::Trim(docId)) + QStringLiteral("'");
    bool hayFila = false;
    return core::Trim(primero(QStringLiteral("Nombre"), hayFila));
}

QString DescTipoDocResumen(qint16 tipo)
{
    core::gsSQL = QStringLiteral("SELECT * FROM PARAM WHERE Numero='044' AND Argumento='") + QString::number(tipo)
                  + QStringLiteral("'");
    bool hayFila = false;
    const QString funcion = primero(QStringLiteral("Funcion"), hayFila);
    // A row with an empty Funcion gives "", not "RUC": only a missing row falls back.
    return hayFila ? core::Trim(vb::Mid(funcion, 32, 12)) : QStringLiteral("RUC");
}

QString NombreBanco(const QString &codigo)
{
    core::gsSQL = QStringLiteral("SELECT * FROM PARAM WHERE Numero='004' AND Argumento='") + db::sqlEscape(codigo)
                  + QStringLiteral("'");
    bool hayFila = false;
    return core::Trim(vb::Mid(primero(QStringLiteral("Funcion"), hayFila), 38, 12));
}

Importe LeeImporte(const db::Variant &valor)
{
    if (valor.isNull())
        throw vb::RuntimeError(94, QStringLiteral("Invalid use of Null"));
    const QString texto = valor.toString();
    if (!vb::IsNumeric(texto))
        throw vb::RuntimeError(13, QStringLiteral("Type mismatch: '") + texto + QLatin1Char('\''));
    // Scaled before rounding, so "12.5" becomes 125000 ten-thousandths.
    const double diezmilesimos = std::nearbyint(vb::CDbl(texto) * 10000.0);
    // Written as a negation so that a NaN also fails the test and raises 6.
    if (!(std::fabs(diezmilesimos) < kFueraDeRango))
        throw vb::RuntimeError(6, QStringLiteral("Overflow"));
    return Importe(diezmilesimos);
}

QString TextoImporte(Importe importe)
{
    return vb::Format(double(importe) / 10000.0, QStringLiteral("###,###,###,##0"));
}

QString SumaImporte(Importe a, Importe b)
{
    Importe suma = 0;
    // The builtin reports a signed 64-bit wrap instead of letting the sum overflow.
    if (__builtin_add_overflow(a, b, &suma))
        throw vb::RuntimeError(6, QStringLiteral("Overflow"));
    return TextoImporte(suma);
}

} // namespace resumen
