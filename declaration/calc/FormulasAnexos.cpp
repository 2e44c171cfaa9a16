#include "declaration/calc/Formulas.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/calc/FactorActualizacion.h"
#include "declaration/calc/FormulasImporte.h"
#include "declaration/form/Frm869.h"
#include "declaration/store/ClaveDeclaracion.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Message.h"
#include "platform/vb/Runtime.h"

namespace declaracion {

using namespace importe;

namespace {

// Every query reads the rows as the assistants last stored them: nothing is cached.
std::unique_ptr<db::Recordset> consulta(const QString &sql)
{
    core::gsSQL = sql;
    return core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
}

// A stored amount text as whole units; Null and "" count 0.
qint64 importeFila(const db::Recordset &rs, const QString &campo)
{
    return De(rs.field(campo).toString());
}

qint64 suma(const qint64 *montos, int desde, int hasta)
{
    qint64 total = 0;
    for (int i = desde; i <= hasta; ++i)
        total += montos[i];
    return total;
}

QString digitos(qint64 v)
{
    return vb::Format(double(v), kPatronImporte);
}

} // namespace

// ---- Box rows of the assistants of boxes 103, 105 and 108 ---------------------------------------

QString Formulas::sqlFilasCasilla(const QString &rango) const
{
    const Frm869 &f = m_frm;
    QString sql = f.bHistorico ? QStringLiteral("SELECT * FROM HDET") : QStringLiteral("SELECT * FROM DET");
    sql += CondicionClave(core::Trim(f.sRuc), core::gsPeriodo);
    if (f.bHistorico)
        sql += QStringLiteral(" AND Correl='") + db::sqlEscape(f.sCorrel) + QStringLiteral("'");
    return sql + rango;
}

void Formulas::leeFilasCasilla(const QString &rango, int primera, qint64 *montos, bool *leido, int cuantos)
{
    for (auto rs = consulta(sqlFilasCasilla(rango)); !rs->eof(); rs->MoveNext()) {
        const int slot = int(vb::Val(rs->field(QStringLiteral("Casilla")).toString())) - primera + 1;
        if (slot < 1 || slot > cuantos)
            continue;
        montos[slot] = importeFila(*rs, QStringLiteral("i_valor"));
        leido[slot] = true;
    }
}

void Formulas::Calcular103105(const QString &sCasilla)
{
    qint64 montos[27] = {};
    bool leido[27] = {};
    if (sCasilla == QLatin1String("103")) {
        leeFilasCasilla(QStringLiteral(" AND VAL(CASILLA) >= 520 AND VAL(CASILLA) <= 545"), 520, montos, leido, 26);
        escribe(103, Plano(suma(montos, 1, 26)));
    } else if (sCasilla == QLatin1String("105")) {
        leeFilasCasilla(QStringLiteral(" AND VAL(CASILLA) >= 546 AND VAL(CASILLA) <= 552"), 546, montos, leido, 7);
        escribe(105, Deduccion(suma(montos, 1, 7)));
    }
}

void Formulas::Calcular108(const QString &sCasilla)
{
    if (sCasilla != QLatin1String("108"))
        return;
    Frm869 &f = m_frm;
    const QString saldoAntes = f.TxtTotalSaldo->text();
    const QString sistemaAntes = f.TxtArrastre2003->text();

    qint64 montos[9] = {};
    bool leido[9] = {};
    leeFilasCasilla(QStringLiteral(" AND VAL(CASILLA) >= 881 AND VAL(CASILLA) <= 888"), 881, montos, leido, 8);
    // Without its row the 2003 balance is cleared: a row the assistant removed must leave no
    // stale balance, or the carry-forward frame would stay hidden.
    f.TxtCasilla884->setText(leido[4] ? digitos(montos[4]) : QString());

    QString sistema;
    for (auto rs = consulta(sqlFilasCasilla(QStringLiteral(" AND VAL(CASILLA) = 879"))); !rs->eof(); rs->MoveNext())
        sistema = core::Trim(rs->field(QStringLiteral("i_valor")).toString());

    // The compensations are what box 108 carries, under either system.
    escribe(108, Deduccion(suma(montos, 5, 8)));
    f.TxtTotalSaldo->setText(digitos(suma(montos, 1, 4)));
    f.TxtArrastre2003->setText(sistema);

    // Box 108's row computed box 111 from the fields as they were before.
    if (f.TxtTotalSaldo->text() != saldoAntes || f.TxtArrastre2003->text() != sistemaAntes)
        Calcular110y111();
}

// ---- Movement rows of the fixed-asset assistants ------------------------------------------------

int ClaseActivo(const QString &claseAct)
{
    const double clase = vb::Val(claseAct);
    return clase < 0.5 || clase >= 9.5 ? 0 : vb::CInt(clase);
}

qint64 Formulas::totalMovimientos(const QString &tabla, const QString &sCasilla)
{
    const Frm869 &f = m_frm;
    QString sql = QStringLiteral("SELECT * FROM ") + (f.bHistorico ? QStringLiteral("H") : QString()) + tabla
                  + QStringLiteral(" WHERE TIP_DOC_D=6 ") + QStringLiteral(" AND DOC_ID_D='")
                  + db::sqlEscape(core::Trim(f.sRuc)) + QStringLiteral("'") + QStringLiteral(" AND PERIODO='")
                  + db::sqlEscape(core::gsPeriodo) + QStringLiteral("'") + QStringLiteral(" AND FORMULARIO='")
                  + db::sqlEscape(core::gsFormulario) + QStringLiteral("'");
    if (f.bHistorico)
        sql += QStringLiteral(" AND CORREL='") + db::sqlEscape(f.sCorrel) + QStringLiteral("'");
    sql += QStringLiteral(" AND CASILLA='") + db::sqlEscape(sCasilla) + QStringLiteral("'");

    qint64 montos[10] = {};
    for (auto rs = consulta(sql); !rs->eof(); rs->MoveNext()) {
        // One row per asset class 1 to 9; a row of any other class has no slot.
        if (const int clase = ClaseActivo(rs->field(QStringLiteral("ClaseAct")).toString()))
            montos[clase] = importeFila(*rs, QStringLiteral("SaldoFin"));
    }
    return suma(montos, 1, 9);
}

void Formulas::Calcular317417(const QString &sCasilla)
{
    if (sCasilla == QLatin1String("317") || sCasilla == QLatin1String("417"))
        escribe(sCasilla.toInt(), Plano(totalMovimientos(QStringLiteral("F971MOV_IME"), sCasilla)));
}

void Formulas::Calcular328428(const QString &sCasilla)
{
    if (sCasilla == QLatin1String("328") || sCasilla == QLatin1String("428"))
        escribe(sCasilla.toInt(), Deduccion(totalMovimientos(QStringLiteral("F971MOVDA_IME"), sCasilla)));
}

// ---- Box 128: the payments on account of fifteen months, each under its update factor ------------

void Formulas::Calcular128_131(qint16 Index)
{
    Frm869 &f = m_frm;
    const Factores factores = FactoresActualizacion(AplicaActualizacion(f.boxText(481), f.boxText(483)));
    if (const QString sinIndice = factores.sinIndice(); !sinIndice.isEmpty()) {
        // A wrong total would pass for a right one: box 128 stays as it was.
        if (!f.bCargando)
            AvisaSinIndice(sinIndice, Frm869::caption());
        return;
    }
    qint64 total = 0;
    for (int k = 1; k <= kMesesPagos; ++k) {
        const QString periodo = (k <= 12 ? core::gsPeriodo : QStringLiteral("2005")) + PeriodoMes(k).right(2);
        auto rs = consulta(QStringLiteral("SELECT * FROM TMPACTA") + QStringLiteral(" WHERE PER_PAG='")
                           + db::sqlEscape(periodo) + QStringLiteral("'") + QStringLiteral(" AND TIPO_ASIST='4'"));
        if (rs->eof())
            continue;
        qint64 pagos = 0;
        for (const char *campo : {"saluti", "compen", "otrcre", "pago_r"})
            pagos += importeFila(*rs, QLatin1String(campo));
        total += core::MontoActualizado(pagos, factores.mes[k - 1].milesimas);
    }
    if (total < 0)
        total = 0;
    escribe(Index, Deduccion(total));
}

void Formulas::AvisaSinIndice(const QString &periodo, const QString &titulo)
{
    if (m_avisoIndice)
        return;
    m_avisoIndice = true;
    ui::MsgBox(MensajeSinIndice(periodo), ui::vbExclamation, titulo);
}

} // namespace declaracion
