/*
 * Lookup helpers over PARAM, CLAVES and ERROR in gdbDatos, plus one-statement execution and small
 * text helpers. Most lookups go through primerValor, which opens a snapshot, takes one field of
 * the first row and closes it, so no recordset outlives the call. An absent row becomes an empty
 * optional, which each caller turns into "" or a default. In list "044" (document types), Funcion
 * holds fixed positions: the length at 46–47, the numeric flag at 128 and the exact-length flag at
 * 130. ExisteTipoDoc builds its statement in the shared gsSQL, overwriting it.
 */
#include "core/data/DatosCompartidos.h"

#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/Message.h"
#include "platform/util/Utilitarios.h"
#include "platform/vb/Runtime.h"

#include <optional>

namespace core {

namespace {

// The field of the query's first row; nothing when there is no row.
std::optional<db::Variant> primerValor(const QString &sql, const QString &campo)
{
    auto rs = gdbDatos->OpenRecordset(sql, db::dbOpenSnapshot);
    std::optional<db::Variant> valor;
    if (!rs->EOF_())
        valor = rs->field(campo);
    rs->Close();
    return valor;
}

QString nombreGeografico(const QString &lista, const QString &argumento, int largo)
{
    const auto funcion = primerValor(QStringLiteral("SELECT * FROM PARAM WHERE Numero='") + lista
                                         + QStringLiteral("' AND Argumento='") + db::sqlEscape(argumento)
                                         + QStringLiteral("'"),
                                     QStringLiteral("funcion"));
    // The first largo characters of funcion, trimmed; "" when the code has no row.
    return funcion ? Trim(vb::Mid(funcion->toString(), 1, largo)) : QString();
}

// A type code as a number, written without leading zeros ("06" -> "6", "-" -> "0").
QString tipoComoNumero(const QString &tipo)
{
    // Val reads the leading number; 'g' with 15 digits writes a whole number without a decimal
    // point or exponent.
    return QString::number(vb::Val(tipo), 'g', 15);
}

} // namespace

QString Trim(const QString &texto)
{
    qsizetype inicio = 0;
    qsizetype fin = texto.size();
    // Only the blank character is removed, not tabs; a text made only of blanks gives "".
    while (inicio < fin && texto.at(inicio) == QLatin1Char(' '))
        ++inicio;
    while (fin > inicio && texto.at(fin - 1) == QLatin1Char(' '))
        --fin;
    return texto.mid(inicio, fin - inicio);
}

QString NombreDepartamento(const QString &codigo)
{
    // The department is keyed by the first two characters of the code and the province by the
    // first four: "150101" looks up "15" in list 030 and "1501" in list 031.
    return nombreGeografico(QStringLiteral("030"), vb::Left(codigo, 2), 25);
}

QString NombreProvincia(const QString &codigo)
{
    return nombreGeografico(QStringLiteral("031"), vb::Left(codigo, 4), 30);
}

QString NombreDistrito(const QString &codigo)
{
    return nombreGeografico(QStringLiteral("001"), codigo, 30);
}

QString DescParam(const QString &numero, const QString &argumento, qint16 longitud, qint16 inicio)
{
    const auto func = primerValor(QStringLiteral(" Select Argumento,mid(Funcion,") + QString::number(inicio)
                                      + QStringLiteral(",") + QString::number(longitud)
                                      + QStringLiteral(") as Func From Param  Where Numero = '")
                                      + db::sqlEscape(numero) + QStringLiteral("' and Argumento ='")
                                      + db::sqlEscape(argumento) + QStringLiteral("'"),
                                  QStringLiteral("func"));
    if (!func)
        return QString();
    const QString texto = func->toString();
    // "OTROS" is matched after trimming, but any other text is returned untrimmed.
    if (numero == QLatin1String("044") && Trim(texto) == QLatin1String("OTROS"))
        return QString();
    return texto;
}

bool ExisteTipoDoc(const QString &tipo, qint16 posicion)
{
    // The type is trimmed but kept as written, unlike ValidaNumDoc, which rewrites it as a number.
    gsSQL = QStringLiteral(" Select Funcion From Param Where Numero='044' AND Argumento='")
            + db::sqlEscape(Trim(tipo)) + QStringLiteral("' ");
    // With a position, the type must also have '1' at that character of Funcion.
    if (posicion > 0)
        gsSQL += QStringLiteral(" AND mid(Funcion,") + QString::number(posicion) + QStringLiteral(",1) ='1' ");
    return primerValor(gsSQL, QStringLiteral("Funcion")).has_value();
}

bool ValidaNumDoc(const QString &tipo, const QString &numero)
{
    // A blank type or number fails before any query.
    if (Trim(tipo).isEmpty() || Trim(numero).isEmpty())
        return false;
    const auto funcion = primerValor(QStringLiteral(" Select Funcion From Param Where Numero='044' AND Argumento='")
                                         + db::sqlEscape(tipoComoNumero(tipo)) + QStringLiteral("'"),
                                     QStringLiteral("Funcion"));
    if (!funcion)
        return false;
    const QString f = funcion->toString();
    // With "11" at 46 and "1" at 130 the number must have exactly 11 characters; with "0" at 130
    // it may have up to 11.
    const double largo = vb::Val(vb::Mid(f, 46, 2));
    // The length check uses the trimmed number.
    const qsizetype n = Trim(numero).size();
    if (vb::Val(vb::Mid(f, 130, 1)) == 0) {
        if (n > largo)
            return false;
    } else if (n != largo) {
        return false;
    }
    // The character rule sees the number as typed, blanks included.
    if (vb::Val(vb::Mid(f, 128, 1)) != 0)
        return goUtil->ValidaNumerico(numero, 0, 0, 0);
    return goUtil->ValidaAlfanumerico(numero, 0, 0);
}

QString TipoUsuario()
{
    const auto tipo = primerValor(QStringLiteral("SELECT * FROM CLAVES") + QStringLiteral(" WHERE Usuario='")
                                      + db::sqlEscape(gsUsuario) + QStringLiteral("'"),
                                  QStringLiteral("Tipo"));
    // The default "1" counts as a restricted user in the filters that compare against "0".
    return tipo ? tipo->toString() : QStringLiteral("1");
}

QString ArmaSQLContribuyentes(const QString &)
{
    const auto fila = primerValor(QStringLiteral("SELECT * FROM PARAM WHERE Numero ='044' AND Argumento='6' "),
                                  QStringLiteral("Funcion"));
    // Without the row, the RUC type as installed: length 11, at most that length.
    double largo = 11;
    double tipoLongitud = 0;
    if (fila) {
        const QString f = fila->toString();
        largo = vb::Val(vb::Mid(f, 46, 2));
        tipoLongitud = vb::Val(vb::Mid(f, 130, 1));
    }
    QString condicion = QStringLiteral(" WHERE Tip_doc_d=6 ");
    // The length filter is added only when the RUC type asks for exactly 11 characters.
    if (largo == 11 && tipoLongitud == 1)
        condicion += QStringLiteral(" AND len(trim(Doc_id_d))=11 ");
    // Type "0" sees every RUC declarant; any other type, including the default, sees only its own.
    if (TipoUsuario() != QLatin1String("0"))
        condicion += QStringLiteral(" AND Usuario ='") + db::sqlEscape(gsUsuario)
                     + QStringLiteral("' Order by Tip_doc_d, doc_id_d ");
    else
        condicion += QStringLiteral(" ORDER BY Tip_doc_d, doc_id_d ");
    return QStringLiteral(" SELECT * FROM CONT ") + condicion;
}

bool EjecutaSQL(const QString &sentencia)
{
    const QString fallo = EjecutaSQLSinMensaje(sentencia);
    if (!fallo.isEmpty())
        Mensaje(fallo, ui::vbCritical, kTituloErrorSQL);
    return fallo.isEmpty();
}

QString EjecutaSQLSinMensaje(const QString &sentencia)
{
    try {
        gdbDatos->Execute(sentencia, db::dbInconsistent);
        return QString();
    } catch (const db::JetError &e) {
        // The description when there is one, otherwise the standard text of the number.
        const QString descripcion = e.description().isEmpty() ? db::standardText(e.number()) : e.description();
        return QStringLiteral("Error Número : ") + QString::number(e.number()) + QChar(10) + descripcion;
    }
}

QString MensajeError(qint16 codigo)
{
    const auto desc = primerValor(QStringLiteral("SELECT * FROM ERROR") + QStringLiteral(" WHERE CodError='")
                                      + vb::Format(double(codigo), QStringLiteral("0000")) + QStringLiteral("'"),
                                  QStringLiteral("DescError"));
    return desc ? desc->toString() : QString();
}

QString FormatoFecha(const QString &texto)
{
    if (texto.isEmpty())
        return texto;
    // Rearranged from yyyymmdd: "20041231" becomes "31/12/2004" before conversion.
    const QDate fecha = vb::CDate(vb::Mid(texto, 7, 2) + QLatin1Char('/') + vb::Mid(texto, 5, 2)
                                  + QLatin1Char('/') + vb::Left(texto, 4));
    return vb::Format(fecha, QStringLiteral("dd/mm/yyyy"));
}

qint16 PosicionUltima(const QString &texto, const QString &caracter)
{
    if (caracter.isEmpty())
        return 0;
    // lastIndexOf answers -1 when absent, so this gives 0; "a/b/c" with "/" gives 4.
    return qint16(texto.lastIndexOf(caracter) + 1);
}

QString SumaPaso(qint16 &posicion, qint16 paso)
{
    // The caller's variable changes before the text is returned: 5 with step 3 leaves 8 and
    // answers "8".
    posicion = vb::CInt(double(posicion) + double(paso));
    return QString::number(posicion);
}

} // namespace core
