/*
 * Shared machinery of a detail import run. It holds the set of existing keys loaded by
 * cargaClaves, which marcaExistencia consults and agregaClave extends. It keeps the recordsets
 * filaParaEscribir hands out for writing, and applies the document and name rules and the name
 * columns common to both imports. TerminaCorrida closes the recordsets at the end of a run.
 */
#include "registers/ReglasImportacion.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"
#include "registers/ReglasDetalle.h"

namespace registros {

ReglasImportacion::ReglasImportacion(const QString &ruc) : m_ruc(ruc) {}

ReglasImportacion::~ReglasImportacion() = default;

void ReglasImportacion::TerminaCorrida()
{
    // Dropping both recordsets makes the next run open fresh ones instead of reusing those of a
    // finished transaction.
    m_nuevas.reset();
    m_existente.reset();
}

ReglasImportacion::Fila ReglasImportacion::filaParaEscribir(const QString &tabla, bool nueva, const QString &filtroClave)
{
    if (nueva) {
        // The "WHERE 1=0" dynaset holds no rows and only serves to add them. It is reopened only
        // when the table name changes (compared ignoring case), so a run adds every new row
        // through one recordset.
        if (!m_nuevas || m_nuevas->tableName().compare(tabla, Qt::CaseInsensitive) != 0)
            m_nuevas = core::gdbDatos->OpenRecordset(QStringLiteral("SELECT * FROM ") + tabla + QStringLiteral(" WHERE 1=0"),
                                                     db::dbOpenDynaset);
        AgregaFilaDeclaracion(*m_nuevas, m_ruc);
        return {*m_nuevas, true};
    }
    core::gsSQL = QStringLiteral("SELECT * FROM ") + tabla + filtroClave;
    // Each edited record replaces the previous edit recordset. The returned reference stays valid
    // only until the next call or TerminaCorrida.
    m_existente = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
    // If the key's row is not found although the key was thought to exist, a new row is added
    // instead, and `agregada` tells the caller to write its key columns.
    const bool agregada = m_existente->EOF_();
    if (agregada)
        AgregaFilaDeclaracion(*m_existente, m_ruc);
    else
        m_existente->Edit();
    return {*m_existente, agregada};
}

double ReglasImportacion::valorTipo(const QString &campo)
{
    return vb::Val(campo);
}

QString ReglasImportacion::claveTipo(double tipo)
{
    return vb::CStr(tipo);
}

void ReglasImportacion::validaDocumento(const QStringList &f, double tipo, Veredicto &v)
{
    const QString codigo = vb::CStr(tipo);
    // The blank-number check does not stop the ValidaNumDoc check, so a blank number can produce
    // two findings.
    if (f[1].isEmpty())
        v.falla(QStringLiteral("El número de documento está en blanco"));
    if (!core::ValidaNumDoc(codigo, f[1]))
        v.falla(QStringLiteral("El número de documento es inválido"));
    else if (tipo == 6 && !core::goUtil->ValidaRuc(f[1]))
        v.falla(QStringLiteral("El número de RUC es inválido"));

    // Types other than 6 and 0 always need field 3 and field 5. For 6 and 0, field 2 chooses the
    // name kind, and the else-if chain reports only the first name rule broken.
    if (tipo != 6 && tipo != 0) {
        if (f[3].isEmpty() || f[5].isEmpty())
            v.falla(QStringLiteral("Si el tipo de documento es diferente de RUC debe registrar por lo menos Apellido "
                                   "Paterno y Nombres."));
    } else if (f[2] != QLatin1String("1") && f[2] != QLatin1String("0")) {
        v.falla(QStringLiteral("Debe registar 1 o 0 según vaya a consignar : 1=Nombres  0=Razón Social"));
    } else if (f[2] == QLatin1String("0") && f[6].isEmpty()) {
        v.falla(QStringLiteral("Si indicó 0 debe registrar Razón Social."));
    } else if (f[2] == QLatin1String("1") && (f[3].isEmpty() || f[5].isEmpty())) {
        v.falla(QStringLiteral("Si indicó 1 debe registrar por lo menos Apellido Paterno y Nombres."));
    }
}

void ReglasImportacion::escribeNombre(db::Recordset &rs, const QStringList &f, double tipo)
{
    const bool empresa = (tipo == 6 || tipo == 0) && f[2] == QLatin1String("0");
    // tipo_des takes field 2 for types 6 and 0; every other type is stored as a person ("1").
    rs.setField(QStringLiteral("tipo_des"), tipo == 6 || tipo == 0 ? f[2] : QStringLiteral("1"));
    if (empresa) {
        const QString razon = f[6].toUpper();
        rs.setField(QStringLiteral("des_nom_razon"), razon);
        rs.setField(QStringLiteral("des_razon"), vb::Left(razon, 40));
        // The business branch returns before the person columns, so on an edited row they keep
        // what they held.
        return;
    }
    rs.setField(QStringLiteral("des_nom_razon"), NombreCompleto(f[3].toUpper(), f[4].toUpper(), f[5].toUpper()));
    rs.setField(QStringLiteral("des_apellido_p"), f[3].toUpper());
    rs.setField(QStringLiteral("des_apellido_m"), f[4].toUpper());
    rs.setField(QStringLiteral("des_nombres"), f[5].toUpper());
}

QString ReglasImportacion::pliega(const QString &texto)
{
    QString r = texto;
    // Only ASCII a–z are raised, so "abc-ñ" becomes "ABC-ñ". Letters outside ASCII stay distinct
    // by case, as under NOCASE.
    for (QChar &c : r) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - 'a' + 'A');
    }
    return r;
}

void ReglasImportacion::cargaClaves(const QString &sql, const std::function<QString(const db::Recordset &)> &clave)
{
    // Clearing first keeps the keys of an earlier run or declaration out of this one.
    m_claves.clear();
    core::gsSQL = sql;
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    for (; !rs->EOF_(); rs->MoveNext())
        m_claves.insert(clave(*rs));
    rs->Close();
}

void ReglasImportacion::marcaExistencia(const QString &clave, Veredicto &v) const
{
    // An invalid record keeps `nueva` false and gets no "Ya existe" line; it is not written
    // anyway.
    if (!v.valido)
        return;
    v.nueva = !existeClave(clave);
    if (!v.nueva)
        v.hallazgos << QStringLiteral("Ya existe el tipo y número de documento. Se está actualizando el existente");
}

} // namespace registros
