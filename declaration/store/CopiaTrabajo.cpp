/*
 * Moves one declaration between its stored tables and the working TMP tables. CargaCopiaTrabajo,
 * in one transaction, empties and refills TMPACTA and four detail working tables. It reads the
 * stored tables, or the history tables keyed also by CORREL when historico is set, and then seeds
 * the balance from the stored amounts. ConfirmaCopiaTrabajo writes the other way: it first stamps
 * update factors on TMPACTA, then for each table deletes the declaration's stored rows and, when
 * copia is set, writes them back from the working rows with a freshly computed check number. Every
 * statement passes through core::gsSQL, and tablasDetalle's order is relied on by position when
 * committing.
 */
#include "declaration/store/CopiaTrabajo.h"

#include "core/data/CNumero.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/calc/FactorActualizacion.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"
#include "trialbalance/SiembraBalance.h"
#include "trialbalance/Totales.h"

#include <QHash>
#include <vector>

namespace declaracion {

namespace {

// Every detail row copied into a working table gets this check number.
const QString kCeros = QStringLiteral("000000");
// Stands for the display name, which is built from the source row rather than read from it.
const QString kNombre = QStringLiteral("des_nom_razon");

// The columns copied as stored, in the order the rows are filled; kNombre stands for the
// display name built by the name rule.
struct Tabla {
    // destino is the working table, guardada the stored one, and enviada the history table read
    // when historico is set.
    const char *destino;
    const char *guardada;
    const char *enviada;
    std::vector<const char *> columnas;
};

// A static built once. Its order, CASEF, REDUIT, GNDOMRRTA, VEHIC, is indexed by position in
// ConfirmaCopiaTrabajo.
const std::vector<Tabla> &tablasDetalle()
{
    static const std::vector<Tabla> t = {
        {"TMPF971CASEF", "F971CASEF", "HF971CASEF",
         {"TIP_DOC_D", "Doc_id_d", "periodo", "Formulario", "Semana", "Casilla", "Tipo_doc", "nro_doc", "tipo_des",
          "des_nom_razon", "des_apellido_p", "des_apellido_m", "des_nombres", "des_razon", "saldo"}},
        {"TMPF971REDUIT", "F971REDUIT", "HF971REDUIT",
         {"TIP_DOC_D", "Doc_id_d", "periodo", "Formulario", "Semana", "Tipo_doc", "nro_doc", "tipo_des",
          "des_nom_razon", "des_apellido_p", "des_apellido_m", "des_nombres", "des_razon", "fec_dist_div",
          "mto_imp_base", "mto_retenc", "fec_pago"}},
        {"TMPF971GNDOMRRTA", "F971GNDOMRRTA", "HF971GNDOMRRTA",
         {"TIP_DOC_D", "Doc_id_d", "periodo", "Formulario", "Semana", "Tipo_doc", "nro_doc", "Cod_denom", "mto_tasa",
          "mto_gasto_costo", "mto_base", "mto_retenc"}},
        {"TMPF971VEHIC", "F971VEHIC", "HF971VEHIC",
         {"TIP_DOC_D", "Doc_id_d", "periodo", "Formulario", "Semana", "cod_categ", "des_placa", "des_marca",
          "anho_adquisic", "por_deprec"}},
    };
    return t;
}

// ACTA's columns, copied to TMPACTA and back unchanged except for factor, which the commit
// rewrites.
const std::vector<const char *> kMensuales = {"per_pag", "saluti", "compen", "otrcre", "pago_r", "tipo_asist", "factor"};

// correl is used only in history queries.
struct Clave {
    QString ruc, periodo, correl;
    bool historico;
};

// The clause has no leading space, so callers append it after a trailing space. The history form
// adds the CORREL condition.
QString condicionDetalle(const Clave &c)
{
    QString s = QStringLiteral("WHERE TIP_DOC_D=6 and DOC_ID_D = '") + db::sqlEscape(c.ruc) + QStringLiteral("' AND ");
    if (!c.historico)
        return s + QStringLiteral("PERIODO = '") + db::sqlEscape(c.periodo) + QStringLiteral("' AND FORMULARIO = '")
               + db::sqlEscape(core::gsFormulario) + QStringLiteral("'");
    return s + QStringLiteral("PERIODO='") + db::sqlEscape(c.periodo) + QStringLiteral("' AND FORMULARIO = '")
           + db::sqlEscape(core::gsFormulario) + QStringLiteral("' AND ") + QStringLiteral("CORREL='")
           + db::sqlEscape(c.correl) + QStringLiteral("'");
}

// The history query reads HACTA and has no TIP_DOC_D condition; the current query reads ACTA with
// it.
QString sentenciaMensual(const Clave &c)
{
    if (!c.historico)
        return QStringLiteral("SELECT * FROM ACTA ") + QStringLiteral("WHERE TIP_DOC_D = 6 AND DOC_ID_D = '")
               + db::sqlEscape(c.ruc) + QStringLiteral("' AND ") + QStringLiteral("PERIODO = '")
               + db::sqlEscape(c.periodo) + QStringLiteral("' AND FORMULARIO = '") + db::sqlEscape(core::gsFormulario)
               + QStringLiteral("'");
    return QStringLiteral("SELECT * FROM HACTA ") + QStringLiteral("WHERE DOC_ID_D = '") + db::sqlEscape(c.ruc)
           + QStringLiteral("' AND ") + QStringLiteral("PERIODO = '") + db::sqlEscape(c.periodo)
           + QStringLiteral("' AND FORMULARIO = '") + db::sqlEscape(core::gsFormulario) + QStringLiteral("' AND ")
           + QStringLiteral("CORREL ='") + db::sqlEscape(c.correl) + QStringLiteral("'");
}

// A company by its name; a person as "PATERNO MATERNO, NOMBRES", cut to 60.
db::Variant nombreVisible(const db::Recordset &origen)
{
    // A tipo_des of "0" takes des_razon uncut. Any other type joins the surname parts and names,
    // for example "PEREZ" "GOMEZ" "ANA" gives "PEREZ GOMEZ, ANA", and cuts the result at 60
    // characters.
    if (origen.field(QStringLiteral("tipo_des")).toString() == QLatin1String("0"))
        return origen.field(QStringLiteral("des_razon"));
    return vb::Left(origen.field(QStringLiteral("des_apellido_p")).toString() + QStringLiteral(" ")
                        + origen.field(QStringLiteral("des_apellido_m")).toString() + QStringLiteral(", ")
                        + origen.field(QStringLiteral("des_nombres")).toString(),
                    60);
}

// Records the statement in core::gsSQL before opening. The returned reference is owned by rs and
// lives only as long as the caller's pointer.
db::Recordset &abre(db::Database &db, std::unique_ptr<db::Recordset> &rs, const QString &sql, int tipo)
{
    core::gsSQL = sql;
    rs = db.OpenRecordset(core::gsSQL, tipo);
    return *rs;
}

// Deletes every row of the table, with no key condition.
void vacia(db::Database &db, const char *tabla)
{
    core::gsSQL = QStringLiteral("DELETE * FROM ") + QLatin1String(tabla);
    db.Execute(core::gsSQL, db::dbInconsistent);
}

// Copies every source row into the working table, the named columns as stored.
void copia(db::Database &db, const char *destino, const QString &fuente, const std::vector<const char *> &columnas,
           bool conCNumero)
{
    // The working table is emptied first, so rows left by an earlier load never mix with this one.
    vacia(db, destino);
    std::unique_ptr<db::Recordset> o, d;
    db::Recordset &origen = abre(db, o, fuente, db::dbOpenSnapshot);
    db::Recordset &trabajo = abre(db, d, QStringLiteral("SELECT * FROM ") + QLatin1String(destino), db::dbOpenDynaset);
    // Ordinals once per table: the columns are the same for every row.
    std::vector<int> enOrigen, enTrabajo;
    for (const char *c : columnas) {
        const QString nombre = QLatin1String(c);
        // A -1 ordinal marks the built name column; every other column is read by its ordinal.
        enOrigen.push_back(nombre == kNombre ? -1 : origen.ordinalOf(nombre));
        enTrabajo.push_back(trabajo.ordinalOf(nombre));
    }
    for (; !origen.EOF_(); origen.MoveNext()) {
        trabajo.AddNew();
        for (size_t i = 0; i < columnas.size(); ++i)
            trabajo.setField(enTrabajo[i], enOrigen[i] < 0 ? nombreVisible(origen) : origen.field(enOrigen[i]));
        if (conCNumero)
            trabajo.setField(QStringLiteral("cNumero"), kCeros);
        trabajo.Update();
    }
    trabajo.Close();
    origen.Close();
}

// The chart of accounts, each account with the declaration's amounts where it has a row.
// A stored row whose account is not in the chart has no working row and is skipped.
void cargaBalance(db::Database &db, const Clave &c)
{
    // Keyed by the upper-cased Codigo. If two stored rows share a code, QHash::insert keeps the
    // later one.
    QHash<QString, balance::ImportesCuenta> importes;
    std::unique_ptr<db::Recordset> o;
    db::Recordset &origen =
        abre(db, o,
             (c.historico ? QStringLiteral("SELECT * FROM HF971BALANCE ") : QStringLiteral("SELECT * FROM F971BALANCE "))
                 + condicionDetalle(c),
             db::dbOpenSnapshot);
    // Column ordinals are looked up once; the same ones serve every row.
    std::array<int, balance::kColumnas> ordinales{};
    for (int k = 0; k < balance::kColumnas; ++k)
        ordinales[k] = origen.ordinalOf(QLatin1String(balance::NombreColumna(k)));
    for (; !origen.EOF_(); origen.MoveNext()) {
        balance::ImportesCuenta fila;
        for (int k = 0; k < balance::kColumnas; ++k)
            fila[k] = origen.field(ordinales[k]);
        importes.insert(origen.field(QStringLiteral("Codigo")).toString().toUpper(), std::move(fila));
    }
    origen.Close();
    // The amounts are handed over by pointer for the balance to be seeded in the working copy.
    balance::SiembraBalance(db, &importes);
}

// ---- Commit -------------------------------------------------------------------------------------

void factores(db::Database &db, bool ajusta)
{
    // For each payment month 1 to kMesesPagos, every TMPACTA row whose PER_PAG is that month's
    // period gets the stored form of its factor. A month whose factor is unusable is skipped
    // entirely.
    for (int k = 1; k <= kMesesPagos; ++k) {
        const QString periodo = PeriodoMes(k);
        const Factor factor = FactorActualizacion(periodo, ajusta);
        // Without a usable index there is no factor to give: the rows keep theirs.
        if (!factor.usable())
            continue;
        std::unique_ptr<db::Recordset> r;
        db::Recordset &mes = abre(db, r,
                                  QStringLiteral("SELECT * FROM TMPACTA") + QStringLiteral(" WHERE PER_PAG='")
                                      + db::sqlEscape(periodo) + QStringLiteral("'"),
                                  db::dbOpenDynaset);
        for (; !mes.EOF_(); mes.MoveNext()) {
            mes.Edit();
            mes.setField(QStringLiteral("factor"), FactorGuardado(factor));
            mes.Update();
        }
        mes.Close();
    }
}

// The declaration's rows of a stored table, whatever their SEMANA.
void borraGuardada(db::Database &db, const char *tabla, const QString &ruc, const QString &periodo)
{
    // The condition has no SEMANA, so rows of every week are removed.
    core::gsSQL = QStringLiteral("DELETE * FROM ") + QLatin1String(tabla) + QStringLiteral(" ")
                  + QStringLiteral("WHERE TIP_DOC_D = 6 AND DOC_ID_D = '") + db::sqlEscape(ruc) + QStringLiteral("' AND ")
                  + QStringLiteral("PERIODO = '") + db::sqlEscape(periodo) + QStringLiteral("' AND FORMULARIO = '")
                  + db::sqlEscape(core::gsFormulario) + QStringLiteral("'");
    db.Execute(core::gsSQL, db::dbInconsistent);
}

// One stored row per working row: the key of the save (SEMANA from the working row when the
// table has it), the named columns as the working copy holds them, then the check number over
// the stored table's own column order.
void devuelve(db::Database &db, const char *guardada, const char *trabajo, const std::vector<const char *> &columnas,
              bool conSemana, qint16 columnasCNumero, const QString &ruc, const QString &periodo)
{
    // The destination is opened with WHERE 1=0, so no existing rows are loaded and it serves only
    // to add new ones.
    std::unique_ptr<db::Recordset> o, d;
    db::Recordset &origen = abre(db, o, QStringLiteral("SELECT * FROM ") + QLatin1String(trabajo) + QStringLiteral(" "),
                                 db::dbOpenSnapshot);
    db::Recordset &destino =
        abre(db, d, QStringLiteral("SELECT * FROM ") + QLatin1String(guardada) + QStringLiteral(" WHERE 1=0"),
             db::dbOpenDynaset);
    std::vector<int> enOrigen, enDestino;
    for (const char *c : columnas) {
        enOrigen.push_back(origen.ordinalOf(QLatin1String(c)));
        enDestino.push_back(destino.ordinalOf(QLatin1String(c)));
    }
    // Looked up on every call but read only when conSemana is set; ACTA and the balance have no
    // SEMANA.
    const int semanaOrigen = origen.ordinalOf(QStringLiteral("SEMANA"));
    const int cnumero = destino.ordinalOf(QStringLiteral("cnumero"));
    for (; !origen.EOF_(); origen.MoveNext()) {
        destino.AddNew();
        // The key comes from the arguments, never from the working row, so working rows are
        // written under the declaration being saved.
        destino.setField(QStringLiteral("TIP_DOC_D"), 6);
        destino.setField(QStringLiteral("DOC_ID_D"), ruc);
        destino.setField(QStringLiteral("PERIODO"), periodo);
        destino.setField(QStringLiteral("FORMULARIO"), core::gsFormulario);
        if (conSemana)
            destino.setField(QStringLiteral("SEMANA"), origen.field(semanaOrigen));
        for (size_t i = 0; i < columnas.size(); ++i)
            destino.setField(enDestino[i], origen.field(enOrigen[i]));
        // The check number is computed last, once every other field of the new row is set.
        destino.setField(cnumero, core::CalculaCNumero(destino, columnasCNumero));
        destino.Update();
    }
    destino.Close();
    origen.Close();
}

// The working columns a stored detail row takes: those the load copied, but the key and the
// display name.
std::vector<const char *> sinClave(const std::vector<const char *> &columnas)
{
    // Drops the five key columns, compared without case because the lists mix spellings, and the
    // display name. For example, CASEF's 15 columns leave 9, starting at Casilla.
    std::vector<const char *> r;
    for (const char *c : columnas) {
        const QString nombre = QLatin1String(c);
        const bool clave = nombre.compare(QLatin1String("TIP_DOC_D"), Qt::CaseInsensitive) == 0
                           || nombre.compare(QLatin1String("Doc_id_d"), Qt::CaseInsensitive) == 0
                           || nombre.compare(QLatin1String("periodo"), Qt::CaseInsensitive) == 0
                           || nombre.compare(QLatin1String("Formulario"), Qt::CaseInsensitive) == 0
                           || nombre.compare(QLatin1String("Semana"), Qt::CaseInsensitive) == 0;
        if (!clave && nombre != kNombre)
            r.push_back(c);
    }
    return r;
}

} // namespace

// Factors are written first, so the TMPACTA rows copied back already carry them. With copia false,
// the stored rows are only deleted. ajusta is passed straight to FactorActualizacion.
void ConfirmaCopiaTrabajo(db::Database &db, const QString &ruc, const QString &periodo, bool copia, bool ajusta)
{
    factores(db, ajusta);

    struct Paso {
        const char *guardada;
        const char *trabajo;
        std::vector<const char *> columnas;
        bool conSemana;
        qint16 columnasCNumero;
    };
    const auto &detalle = tablasDetalle(); // CASEF, REDUIT, GNDOMRRTA, VEHIC
    // The balance columns written back are the account code followed by each balance column name.
    std::vector<const char *> columnasBalance = {"codigo"};
    for (int k = 0; k < balance::kColumnas; ++k)
        columnasBalance.push_back(balance::NombreColumna(k));
    // The detail indexes 0 to 3 rely on tablasDetalle's order; a change there would pair tables
    // with the wrong check-number column counts.
    const Paso pasos[] = {
        {"ACTA", "TMPACTA", kMensuales, false, core::ColumnasCNumero::ACTA},
        {detalle[0].guardada, detalle[0].destino, sinClave(detalle[0].columnas), true, core::ColumnasCNumero::F971CASEF},
        {detalle[1].guardada, detalle[1].destino, sinClave(detalle[1].columnas), true, core::ColumnasCNumero::F971REDUIT},
        {detalle[2].guardada, detalle[2].destino, sinClave(detalle[2].columnas), true,
         core::ColumnasCNumero::F971GNDOMRRTA},
        {"F971BALANCE", "TMPF971BALANCE", columnasBalance, false, core::ColumnasCNumero::F971BALANCE},
        {detalle[3].guardada, detalle[3].destino, sinClave(detalle[3].columnas), true, core::ColumnasCNumero::F971VEHIC},
    };
    for (const Paso &p : pasos) {
        // Deleting before writing means a repeated commit replaces the stored rows rather than
        // adding duplicates.
        borraGuardada(db, p.guardada, ruc, periodo);
        if (copia)
            devuelve(db, p.guardada, p.trabajo, p.columnas, p.conSemana, p.columnasCNumero, ruc, periodo);
    }
}

// clave is the RUC and the period comes from core::gsPeriodo. The monthly table is loaded first,
// then the detail tables, then the balance, and everything is committed together.
void CargaCopiaTrabajo(db::Database &db, const QString &clave, bool historico, const QString &correl)
{
    const Clave c{clave, core::gsPeriodo, correl, historico};
    db::Transaction transaccion(db);
    copia(db, "TMPACTA", sentenciaMensual(c), kMensuales, false);
    for (const Tabla &t : tablasDetalle())
        copia(db, t.destino,
              QStringLiteral("SELECT * FROM ") + QLatin1String(historico ? t.enviada : t.guardada) + QStringLiteral(" ")
                  + condicionDetalle(c),
              t.columnas, true);
    // Runs after the detail copies, inside the same transaction.
    cargaBalance(db, c);
    transaccion.commit();
}

} // namespace declaracion
