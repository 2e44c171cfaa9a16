/*
 * Registers a report in SPOOL and returns its new file name. Both public overloads reduce the
 * document type to a database variant and pass it to registra. registra opens one write
 * transaction before reading the two maxima, then inserts the row inside it.
 */
#include "core/data/Spool.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"

namespace core {

namespace {

// The maximum as a 32-bit number; 0 when there is none.
qint32 maximo(const QString &sql, const QString &campo)
{
    auto rs = gdbDatos->OpenRecordset(sql, db::dbOpenSnapshot);
    // An empty result set and a Null maximum both come out as 0, so the first number handed out is
    // 1.
    const db::Variant valor = rs->EOF_() ? db::Variant() : rs->field(campo);
    rs->Close();
    if (valor.isNull())
        return 0;
    if (valor.isNumeric())
        return vb::CLng(valor.toDouble());
    // The file maximum is taken over text, so it arrives as a string; a string that is not numeric
    // raises error 13.
    const QString texto = valor.toString();
    if (!vb::IsNumeric(texto))
        throw vb::RuntimeError(13, QStringLiteral("Type mismatch"));
    return vb::CLng(vb::Val(texto));
}

QString registra(const QString &codigo, const db::Variant &tipoDoc, const QString &numeroDoc)
{
    db::Transaction transaccion(*gdbDatos, true);
    const qint32 secuencia = maximo(QStringLiteral("SELECT max(Secuencia) as SecTipo FROM SPOOL Where CodRep = '")
                                        + db::sqlEscape(codigo) + QStringLiteral("'"),
                                    QStringLiteral("SecTipo"));
    const qint32 archivo = maximo(QStringLiteral("SELECT max(left(Archivo,8)) as SecRep FROM SPOOL"),
                                  QStringLiteral("SecRep"));
    // A largest prefix "00000041" gives 41 and the name "00000042.PRN".
    const QString nombre = vb::Format(double(archivo) + 1, QStringLiteral("00000000")) + QStringLiteral(".PRN");

    auto rs = gdbDatos->OpenRecordset(QStringLiteral("SELECT * FROM SPOOL"), db::dbOpenDynaset);
    rs->AddNew();
    rs->setField(QStringLiteral("CodRep"), codigo);
    // Secuencia counts separately for each report code and is stored as six digits: with no
    // earlier row it is "000001".
    rs->setField(QStringLiteral("Secuencia"), vb::Format(double(secuencia) + 1, QStringLiteral("000000")));
    rs->setField(QStringLiteral("Archivo"), nombre);
    rs->setField(QStringLiteral("Fecha"), vb::Now());
    rs->setField(QStringLiteral("Usuario"), gsUsuario);
    rs->setField(QStringLiteral("TIP_DOC_D"), tipoDoc);
    rs->setField(QStringLiteral("Doc_id_d"), numeroDoc);
    rs->Update();
    rs->Close();
    // The commit is reached only after the insert has succeeded.
    transaccion.commit();
    return nombre;
}

} // namespace

QString RegistraSpool(const QString &codigo, qint16 tipoDoc, const QString &numeroDoc)
{
    return registra(codigo, int(tipoDoc), numeroDoc);
}

QString RegistraSpool(const QString &codigo, const QString &tipoDoc, const QString &numeroDoc)
{
    // A blank text becomes Null; any other text goes to the column as it is.
    return registra(codigo, Trim(tipoDoc).isEmpty() ? db::Variant() : db::Variant(tipoDoc), numeroDoc);
}

} // namespace core
