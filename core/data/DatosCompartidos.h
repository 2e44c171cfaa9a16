#pragma once
// Parameter lookups, the document-number check, the user's type, the SQL of
// the declarant list, one-statement execution and a few text helpers.
// Each helper opens its own read-only recordset on gdbDatos and closes it;
// a database error reaches the caller, except in EjecutaSQL.

#include <QString>

namespace core {

QString NombreDepartamento(const QString &codigo);
QString NombreProvincia(const QString &codigo);
QString NombreDistrito(const QString &codigo);
// Characters start..start+length-1 of Funcion, untrimmed; "" when there is no
// row, and for list "044" when the text is "OTROS".
QString DescParam(const QString &numero, const QString &argumento, qint16 longitud, qint16 inicio);
bool ExisteTipoDoc(const QString &tipo, qint16 posicion);

// Length and character rule of a document number for its type (list 044).
bool ValidaNumDoc(const QString &tipo, const QString &numero);

// The Tipo of gsUsuario in CLAVES; "1" when the user has no row.
QString TipoUsuario();
QString ArmaSQLContribuyentes(const QString &formulario);

// Runs one statement with dbInconsistent: a row the engine refuses is skipped
// silently. A statement that cannot run is shown under "Error al Ejecutar
// Sentencia SQL"; the answer says whether it ran.
bool EjecutaSQL(const QString &sentencia);
// EjecutaSQL without its message, for a caller that must undo its work before showing it: the
// text EjecutaSQL would show under kTituloErrorSQL, "" when the statement ran.
QString EjecutaSQLSinMensaje(const QString &sentencia);
inline const QString kTituloErrorSQL = QStringLiteral("Error al Ejecutar Sentencia SQL");
// DescError of the code written with four digits; "" when there is no row.
QString MensajeError(qint16 codigo);

// "yyyymmdd" -> "dd/mm/yyyy"; "" stays ""; not a date: vb::RuntimeError 13.
QString FormatoFecha(const QString &texto);
// Position (from 1) of the last occurrence of caracter; 0 when absent.
qint16 PosicionUltima(const QString &texto, const QString &caracter);
// Adds paso to posicion (the caller's variable) and answers the new value.
QString SumaPaso(qint16 &posicion, qint16 paso);

// The text without leading and trailing blanks (only blanks, as the runtime's Trim).
QString Trim(const QString &texto);

} // namespace core
