/*
 * Computes the boxes that summarise annex rows: 103 and 105 from the rows of boxes 520 to 552, 108
 * and its carry-forward fields from boxes 879 to 888, 317/417 and 328/428 from fixed-asset
 * movement rows, and 128 from fifteen months of payments, each scaled by its update factor. Every
 * read goes through consulta, which sets core::gsSQL before opening a snapshot. While single-read
 * mode is on, filasCasilla, leeUnaVez and factores serve earlier results, and renuevaLecturas
 * drops them once gdbDatos->changesMade() moves off the stamp taken when they were read. The
 * cached paths still leave gsSQL holding the query the direct path would have left there.
 */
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
    // The query text is kept in the global gsSQL before it runs.
    core::gsSQL = sql;
    return core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
}

// A stored amount text as whole units; Null and "" count 0.
qint64 importeFila(const db::Recordset &rs, const QString &campo)
{
    return De(rs.field(campo).toString());
}

// Adds the slots desde..hasta inclusive; callers number their slots from 1 and leave slot 0
// unused.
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
    // The historical table is read for a sent copy, which is also narrowed by its correlative
    // below.
    QString sql = f.bHistorico ? QStringLiteral("SELECT * FROM HDET") : QStringLiteral("SELECT * FROM DET");
    sql += CondicionClave(core::Trim(f.sRuc), core::gsPeriodo);
    if (f.bHistorico)
        sql += QStringLiteral(" AND Correl='") + db::sqlEscape(f.sCorrel) + QStringLiteral("'");
    return sql + rango;
}

std::vector<std::pair<QString, QString>> Formulas::filasCasilla(int desde, int hasta)
{
    // A single box uses equality; for 881..888 the condition is " AND VAL(CASILLA) >= 881 AND
    // VAL(CASILLA) <= 888".
    const QString rango = desde == hasta ? QStringLiteral(" AND VAL(CASILLA) = %1").arg(desde)
                                         : QStringLiteral(" AND VAL(CASILLA) >= %1 AND VAL(CASILLA) <= %2").arg(desde).arg(hasta);
    std::vector<std::pair<QString, QString>> filas;
    // Outside single-read mode each call runs the range query directly.
    if (!m_lecturaUnica) {
        for (auto rs = consulta(sqlFilasCasilla(rango)); !rs->eof(); rs->MoveNext())
            filas.emplace_back(rs->field(QStringLiteral("Casilla")).toString(), rs->field(QStringLiteral("i_valor")).toString());
        return filas;
    }
    // The range holds no index, so the whole declaration comes in the same order.
    const QString todas = sqlFilasCasilla(QString());
    // Checked first, so that a write since the last read has cleared m_claveFilas and the
    // comparison below forces a reload.
    renuevaLecturas();
    // The key is the whole-declaration query, so a change of RUC, period, historical flag or
    // correlative also reloads.
    if (todas != m_claveFilas) {
        m_filas.clear();
        for (auto rs = consulta(todas); !rs->eof(); rs->MoveNext()) {
            const db::Variant casilla = rs->field(QStringLiteral("Casilla"));
            if (!casilla.isNull()) // VAL(Null) passes no comparison
                m_filas.push_back({vb::Val(casilla.toString()), {casilla.toString(), rs->field(QStringLiteral("i_valor")).toString()}});
        }
        m_claveFilas = todas;
    }
    // The range query the direct path would have run is still left in gsSQL.
    core::gsSQL = sqlFilasCasilla(rango);
    // Rows are filtered in stored order, so for the same box number a later row comes after an
    // earlier one, as the query would return them.
    for (const auto &[numero, fila] : m_filas)
        if (numero >= desde && numero <= hasta)
            filas.push_back(fila);
    return filas;
}

void Formulas::olvidaLecturas()
{
    m_filas.clear();
    m_claveFilas.clear();
    m_totales.clear();
    m_factores[0] = {};
    m_factores[1] = {};
}

void Formulas::renuevaLecturas()
{
    // The stamp counts what this program has written; any difference from the stamp taken at read
    // time clears every cache.
    const quint64 sello = core::gdbDatos->changesMade();
    if (sello != m_sello)
        olvidaLecturas();
    m_sello = sello;
}

template <class Lee> std::optional<qint64> Formulas::leeUnaVez(const QString &sql, Lee lee)
{
    if (!m_lecturaUnica)
        return lee(consulta(sql));
    renuevaLecturas();
    auto it = m_totales.constFind(sql);
    // Keyed by the query text. A nullopt result, such as a month without a row, is cached as well,
    // so that month is not queried again.
    if (it == m_totales.constEnd())
        it = m_totales.insert(sql, lee(consulta(sql)));
    // On a hit gsSQL is also set, as consulta would have set it.
    core::gsSQL = sql;
    return *it;
}

Factores Formulas::factores(bool aplica)
{
    if (!m_lecturaUnica)
        return FactoresActualizacion(aplica);
    renuevaLecturas();
    // The factors depend on gsIndiceDiciembre, which is not in the database, so a changed December
    // index discards both sets even when nothing was written.
    if (m_indiceFactores != core::gsIndiceDiciembre) {
        m_factores[0] = {};
        m_factores[1] = {};
        m_indiceFactores = core::gsIndiceDiciembre;
    }
    // m_factores[0] holds the factors without the adjustment and m_factores[1] those with it.
    Leidos &f = m_factores[aplica];
    if (!f.factores) {
        // Without a month to look up no query runs and gsSQL keeps what it held.
        const QString antes = core::gsSQL;
        // A null gsSQL afterwards shows that no query ran; f.sql then stays empty and later hits
        // leave gsSQL untouched, just as the uncached call would.
        core::gsSQL = QString();
        f.factores = FactoresActualizacion(aplica);
        f.sql = core::gsSQL.isNull() ? std::nullopt : std::optional<QString>(core::gsSQL);
        core::gsSQL = antes;
    }
    // On a hit gsSQL takes the last query the factor reading ran.
    if (f.sql)
        core::gsSQL = *f.sql;
    return *f.factores;
}

void Formulas::leeFilasCasilla(int desde, int hasta, qint64 *montos, bool *leido)
{
    for (const auto &[casilla, valor] : filasCasilla(desde, hasta)) {
        // For 881..888, box 884 lands in slot 884 - 881 + 1 = 4.
        const int slot = int(vb::Val(casilla)) - desde + 1;
        if (slot < 1 || slot > hasta - desde + 1)
            continue;
        // A second row of the same box overwrites its slot rather than adding to it.
        montos[slot] = De(valor);
        leido[slot] = true;
    }
}

void Formulas::Calcular103105(const QString &sCasilla)
{
    // 27 slots: slot 0 is unused and slots 1 to 26 hold boxes 520 to 545; box 105 uses slots 1 to
    // 7 for boxes 546 to 552.
    qint64 montos[27] = {};
    bool leido[27] = {};
    if (sCasilla == QLatin1String("103")) {
        leeFilasCasilla(520, 545, montos, leido);
        escribe(103, Plano(suma(montos, 1, 26)));
    } else if (sCasilla == QLatin1String("105")) {
        leeFilasCasilla(546, 552, montos, leido);
        escribe(105, Deduccion(suma(montos, 1, 7)));
    }
}

void Formulas::Calcular108(const QString &sCasilla)
{
    if (sCasilla != QLatin1String("108"))
        return;
    Frm869 &f = m_frm;
    // Both fields are captured before they change, so the check at the end can tell whether box
    // 111 needs recomputing.
    const QString saldoAntes = f.TxtTotalSaldo->text();
    const QString sistemaAntes = f.TxtArrastre2003->text();

    // Slots 1 to 8 hold boxes 881 to 888: slots 1 to 4 are the balances and slots 5 to 8 the
    // compensations.
    qint64 montos[9] = {};
    bool leido[9] = {};
    leeFilasCasilla(881, 888, montos, leido);
    // Without its row the 2003 balance is cleared: a row the assistant removed must leave no
    // stale balance, or the carry-forward frame would stay hidden.
    f.TxtCasilla884->setText(leido[4] ? digitos(montos[4]) : QString());

    // The row of box 879 holds the system text; with several rows the last one wins, and with none
    // the field is left empty.
    QString sistema;
    for (const auto &fila : filasCasilla(879, 879))
        sistema = core::Trim(fila.second);

    // The compensations are what box 108 carries, under either system.
    escribe(108, Deduccion(suma(montos, 5, 8)));
    // The total balance is the sum of boxes 881 to 884.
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
    // Values below 0.5 or from 9.5 upward give 0, so "abc" (which Val reads as 0) and "12" have no
    // class.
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

    // The reader always returns a value, so the optional is always set.
    return *leeUnaVez(sql, [](std::unique_ptr<db::Recordset> rs) -> std::optional<qint64> {
        qint64 montos[10] = {};
        for (; !rs->eof(); rs->MoveNext()) {
            // One row per asset class 1 to 9; a row of any other class has no slot.
            if (const int clase = ClaseActivo(rs->field(QStringLiteral("ClaseAct")).toString()))
                montos[clase] = importeFila(*rs, QStringLiteral("SaldoFin"));
        }
        return suma(montos, 1, 9);
    });
}

void Formulas::Calcular317417(const QString &sCasilla)
{
    // Boxes 317 and 417 take the fixed-asset movements as plain amounts; any other box writes
    // nothing.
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
    // Boxes 481 and 483 decide which of the two factor sets applies.
    const Factores factores = this->factores(AplicaActualizacion(f.boxText(481), f.boxText(483)));
    if (const QString sinIndice = factores.sinIndice(); !sinIndice.isEmpty()) {
        // A wrong total would pass for a right one: box 128 stays as it was.
        if (!f.bCargando)
            AvisaSinIndice(sinIndice, Frm869::caption());
        return;
    }
    qint64 total = 0;
    // Without its own working copy the loop does not run, and box 128 is written as a deduction of
    // 0.
    for (int k = 1; m_copiaPropia && k <= kMesesPagos; ++k) {
        // Months 1 to 12 take the declaration's period followed by the month; months 13 to 15 take
        // 2005, so k = 13 gives "200501".
        const QString periodo = (k <= 12 ? core::gsPeriodo : QStringLiteral("2005")) + PeriodoMes(k).right(2);
        const std::optional<qint64> pagos =
            leeUnaVez(QStringLiteral("SELECT * FROM TMPACTA") + QStringLiteral(" WHERE PER_PAG='") + db::sqlEscape(periodo)
                          + QStringLiteral("'") + QStringLiteral(" AND TIPO_ASIST='4'"),
                      [](std::unique_ptr<db::Recordset> rs) -> std::optional<qint64> {
                          // Only the first row of a month is read. A month without a row yields
                          // nullopt and adds nothing.
                          if (rs->eof())
                              return std::nullopt;
                          qint64 suma = 0;
                          for (const char *campo : {"saluti", "compen", "otrcre", "pago_r"})
                              suma += importeFila(*rs, QLatin1String(campo));
                          return suma;
                      });
        if (pagos)
            total += core::MontoActualizado(*pagos, factores.mes[k - 1].milesimas);
    }
    // A negative total is written as 0.
    if (total < 0)
        total = 0;
    escribe(Index, Deduccion(total));
}

void Formulas::AvisaSinIndice(const QString &periodo, const QString &titulo)
{
    // The flag is set before the box is shown, so the message appears only once per form.
    if (m_avisoIndice)
        return;
    m_avisoIndice = true;
    ui::MsgBox(MensajeSinIndice(periodo), ui::vbExclamation, titulo);
}

} // namespace declaracion
