/*
 * Builds the SELECT text of the stored (CAB) and sent (HCAB) declaration lists for the current
 * gsPeriodo and gsFormulario, each header joined to its CONT declarant by RUC with document type
 * 6. It also deletes one declaration or one sending across its tables through ejecutaTodas, which
 * runs every statement in one transaction. Text values are quoted with db::sqlQuote. The user
 * filter calls TipoUsuario, so each list built queries CLAVES again.
 */
#include "core/data/Declaraciones.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"

namespace core {

namespace {

QString filtroUsuario()
{
    // The filter applies to the declarant table B, so a restricted user sees headers only for the
    // declarants registered under their name.
    if (TipoUsuario() != QLatin1String("0"))
        return QStringLiteral(" AND B.USUARIO=") + db::sqlQuote(gsUsuario);
    return QString();
}

QString periodoYFormulario()
{
    // The columns are unqualified, so this clause suits the single-table DELETEs and not the
    // joined SELECTs.
    return QStringLiteral(" AND PERIODO=") + db::sqlQuote(gsPeriodo) + QStringLiteral(" AND FORMULARIO=")
           + db::sqlQuote(gsFormulario);
}

void ejecutaTodas(const QStringList &sentencias)
{
    // If an Execute raises, tx is destroyed without commit and every earlier delete is rolled
    // back; dbFailOnError makes a refused row raise.
    db::Transaction tx(*gdbDatos);
    for (const QString &s : sentencias)
        gdbDatos->Execute(s, db::dbFailOnError);
    tx.commit();
}

// Stored headers with their declarant: the columns given, the user's filter, by RUC.
QString sqlGuardadas(const QString &columnas)
{
    // The space before filtroUsuario keeps the text valid when the filter is "".
    return QStringLiteral("SELECT ") + columnas + QStringLiteral(" FROM CAB AS A, CONT AS B")
           + QStringLiteral(" WHERE A.DOC_ID_D=B.DOC_ID_D AND A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND")
           + QStringLiteral(" A.PERIODO=") + db::sqlQuote(gsPeriodo) + QStringLiteral(" AND")
           + QStringLiteral(" A.FORMULARIO=") + db::sqlQuote(gsFormulario) + QStringLiteral(" ") + filtroUsuario()
           + QStringLiteral(" ORDER BY A.DOC_ID_D ASC");
}

} // namespace

QString ArmaSQLGuardadas()
{
    return sqlGuardadas(QStringLiteral("A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.ESTADO"));
}

QString ArmaSQLImprimibles(bool historico)
{
    // The historical list is the sent one, newest sending first within each RUC.
    if (historico)
        return ArmaSQLEnviadas(true);
    return sqlGuardadas(QStringLiteral("A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO"));
}

QString ArmaSQLEnviadas(bool porFecha)
{
    return QStringLiteral("SELECT A.DOC_ID_D, B.NOMBRE, A.PERIODO, A.FORMULARIO, A.NORDEN, A.FEC_ENV, A.CONTROL, "
                          "A.CORREL FROM HCAB AS A, CONT AS B")
           + QStringLiteral(" WHERE A.DOC_ID_D=B.DOC_ID_D AND") + QStringLiteral(" A.TIP_DOC_D=6 AND B.TIP_DOC_D=6 AND")
           + QStringLiteral(" A.PERIODO=") + db::sqlQuote(gsPeriodo) + QStringLiteral(" AND")
           + QStringLiteral(" A.FORMULARIO=") + db::sqlQuote(gsFormulario) + QStringLiteral(" ") + filtroUsuario()
           + (porFecha ? QStringLiteral(" ORDER BY A.DOC_ID_D ASC, A.FEC_ENV DESC")
                       : QStringLiteral(" ORDER BY A.DOC_ID_D ASC"));
}

void EliminaDeclaracion(const QString &ruc)
{
    const QString a = QStringLiteral(" WHERE TIP_DOC_D=6") + QStringLiteral(" AND DOC_ID_D=") + db::sqlQuote(ruc)
                      + periodoYFormulario();
    // It selects the same rows as a; only the order of the conditions differs.
    const QString b = QStringLiteral(" WHERE DOC_ID_D=") + db::sqlQuote(ruc) + QStringLiteral(" AND TIP_DOC_D=6")
                      + periodoYFormulario();
    // The detail tables are cleared before CAB, the header, which goes last.
    ejecutaTodas({
        QStringLiteral("DELETE * FROM F971VEHIC") + a,
        QStringLiteral("DELETE * FROM F971GNDOMRRTA") + a,
        QStringLiteral("DELETE * FROM F971REDUIT") + a,
        QStringLiteral("DELETE * FROM F971CASEF") + a,
        QStringLiteral("DELETE * FROM F971MOV_IME") + a,
        QStringLiteral("DELETE * FROM F971MOVDA_IME") + a,
        QStringLiteral("DELETE * FROM F971NODOMIC") + b,
        QStringLiteral("DELETE * FROM ACTA") + b,
        QStringLiteral("DELETE * FROM DET") + b,
        QStringLiteral("DELETE * FROM CAB") + b,
    });
}

void EliminaDeclaracionEnviada(const QString &ruc, const QString &correl)
{
    const QString clausula = QStringLiteral(" WHERE DOC_ID_D=") + db::sqlQuote(ruc)
                             + QStringLiteral(" AND TIP_DOC_D=6") + periodoYFormulario()
                             + QStringLiteral(" AND CORREL=") + db::sqlQuote(correl);
    QStringList sentencias;
    // Each sent table gets the same clause, so only the rows of that CORREL go.
    for (const char *tabla : {"HACTA", "HDET", "HCAB", "HF971NODOMIC", "HF971MOV_IME", "HF971MOVDA_IME",
                              "HF971VEHIC", "HF971GNDOMRRTA", "HF971REDUIT", "HF971CASEF"})
        sentencias << QStringLiteral("DELETE * FROM ") + QLatin1String(tabla) + clausula;
    ejecutaTodas(sentencias);
}

} // namespace core
