/*
 * Defines the program's tables as a column list and a key list each, built from shared column
 * pieces. Groups decide which tables get created. CreaTablas creates the groups whose first table
 * is missing, rebuilds TMPACTA and rekeys ACTA and HACTA. AjustaCampos marks chosen text fields as
 * accepting an empty text, and AjustaTipos applies type checks to each existing table. The caller
 * runs CreaTablas, then AjustaCampos over tablasAjustadas, then AjustaTipos. All of them work
 * through the runner and the database's table definitions, which are refreshed where earlier steps
 * may have changed them.
 */
#include "installer/TableSchema.h"

#include "platform/db/TableDefs.h"

#include <QHash>

namespace installer {

namespace {

// columnas is the text placed inside the CREATE TABLE parentheses; clave is the comma list placed
// in PRIMARY KEY.
struct Tabla {
    QString columnas;
    QString clave;
};

// Four leading columns shared by most tables, which also open most of their keys.
const QString kClave = QStringLiteral("tip_doc_d BYTE, doc_id_d TEXT(15), periodo TEXT(6), formulario TEXT(4)");

// conNomRazon is true only for the TMP copies of CASEF and REDUIT, which add des_nom_razon right
// after tipo_des.
QString nombres(bool conNomRazon)
{
    return QStringLiteral("tipo_des TEXT(1), ")
           + (conNomRazon ? QStringLiteral("des_nom_razon TEXT(60), ") : QString())
           + QStringLiteral("des_apellido_p TEXT(20), des_apellido_m TEXT(20), des_nombres TEXT(20), des_razon TEXT(40)");
}

// Fourteen amount columns stored as text, shared by the three BALANCE tables.
const QString kImportesBalance = QStringLiteral(
    "summay_d TEXT(20), summay_h TEXT(20), saldos_d TEXT(20), saldos_a TEXT(20), "
    "trancan_d TEXT(20), trancan_h TEXT(20), cuebal_a TEXT(20), cuebal_p TEXT(20), "
    "resnat_p TEXT(20), resnat_g TEXT(20), adiciones TEXT(20), deducciones TEXT(20), "
    "rei_d TEXT(20), rei_h TEXT(20)");

// conCorrel is true only for the H tables. Example: movimientos(true, kImportesMov) gives the key
// columns, "semana BYTE, correl TEXT(3), casilla TEXT(3), claseact TEXT(2)", the ten amounts and
// "cnumero TEXT(6)".
QString movimientos(bool conCorrel, const QString &importes)
{
    return kClave + QStringLiteral(", semana BYTE, ")
           + (conCorrel ? QStringLiteral("correl TEXT(3), ") : QString())
           + QStringLiteral("casilla TEXT(3), claseact TEXT(2), ") + importes
           + QStringLiteral(", cnumero TEXT(6)");
}

// Ten amount columns of the MOV tables.
const QString kImportesMov = QStringLiteral(
    "saldoini TEXT(15), AdiCompMej TEXT(15), AdiAportes TEXT(15), AdiCosto TEXT(15), "
    "AdiIncMayorVal TEXT(15), AdiIncRevVol TEXT(15), AdiOtras TEXT(15), RetVentas TEXT(15), "
    "RetOtros TEXT(15), SaldoFin TEXT(15)");
// Eleven amount columns of the MOVDA tables.
const QString kImportesMovDa = QStringLiteral(
    "saldoini TEXT(15), Deprec TEXT(15), CarDPSaldoIni TEXT(15), CarDPCompMej TEXT(15), "
    "CarDPCosto TEXT(15), CarDPIncMayorVal TEXT(15), CarDPIncRevVol TEXT(15), CarDPOtras TEXT(15), "
    "CarDPTotCarPer TEXT(15), RetVentas TEXT(15), SaldoFin TEXT(15)");

QString casef(bool conCorrel, bool conNomRazon)
{
    return kClave + QStringLiteral(", semana BYTE, ")
           + (conCorrel ? QStringLiteral("correl TEXT(3), ") : QString())
           + QStringLiteral("Casilla TEXT(3), tipo_doc BYTE, nro_doc TEXT(15), ") + nombres(conNomRazon)
           + QStringLiteral(", saldo TEXT(15), cnumero TEXT(6)");
}

// Both DATETIME columns are also key columns in all three REDUIT tables.
QString reduit(bool conCorrel, bool conNomRazon)
{
    return kClave + QStringLiteral(", semana BYTE, ")
           + (conCorrel ? QStringLiteral("correl TEXT(3), ") : QString())
           + QStringLiteral("tipo_doc BYTE, nro_doc TEXT(15), ") + nombres(conNomRazon)
           + QStringLiteral(", fec_dist_div DATETIME, mto_imp_base TEXT(15), mto_retenc TEXT(15), "
                            "fec_pago DATETIME, cnumero TEXT(6)");
}

// Here tipo_doc is TEXT(15), while casef and reduit make it BYTE.
QString gndomrrta(bool conCorrel)
{
    return kClave + QStringLiteral(", semana BYTE, ")
           + (conCorrel ? QStringLiteral("correl TEXT(3), ") : QString())
           + QStringLiteral("tipo_doc TEXT(15), nro_doc TEXT(15), cod_denom TEXT(2), mto_tasa TEXT(10), "
                            "mto_base TEXT(15), mto_gasto_costo TEXT(15), mto_retenc TEXT(15), cnumero TEXT(6)");
}

QString vehic(bool conCorrel)
{
    return kClave + QStringLiteral(", semana BYTE, ")
           + (conCorrel ? QStringLiteral("correl TEXT(3), ") : QString())
           + QStringLiteral("cod_categ TEXT(2), des_placa TEXT(20), des_marca TEXT(40), "
                            "anho_adquisic TEXT(4), por_deprec TEXT(6), cnumero TEXT(6)");
}

// Column names are capitalised here, and the NODOMIC keys use the same spelling.
QString nodomic(bool conCorrel)
{
    return QStringLiteral("tip_doc_d BYTE, doc_id_d TEXT(15), Periodo TEXT(6), formulario TEXT(4), Semana BYTE, ")
           + (conCorrel ? QStringLiteral("Correl TEXT(3), ") : QString())
           + QStringLiteral("tipo_doc TEXT(15), nro_doc TEXT(15), Beneficiario TEXT(25), cod_pais TEXT(5), "
                            "direccion TEXT(30), No_retencion TEXT(15), retencion TEXT(15), "
                            "mto_retenido TEXT(15), cnumero TEXT(6)");
}

// No semana column, unlike the other builders; the key ends with codigo.
QString balance(bool conCorrel)
{
    return QStringLiteral("tip_doc_d BYTE, doc_id_d TEXT(15), Periodo TEXT(6), formulario TEXT(4), ")
           + (conCorrel ? QStringLiteral("correl TEXT(3), ") : QString())
           + QStringLiteral("codigo TEXT(4), ") + kImportesBalance
           + QStringLiteral(", indica TEXT(1), cnumero TEXT(6)");
}

// Built once on first use. Every name in grupos() and TMPACTA has an entry, so the lookup in
// creaTabla finds one. AjustaTipos iterates this hash, so its order is not fixed.
const QHash<QString, Tabla> &tablas()
{
    static const QHash<QString, Tabla> t = {
        {"F971NODOMIC", {nodomic(false), "tip_doc_d, doc_id_d, Periodo, formulario, Semana, tipo_doc, nro_doc"}},
        {"HF971NODOMIC", {nodomic(true), "tip_doc_d, doc_id_d, Periodo, formulario, Semana, Correl, tipo_doc, nro_doc"}},
        {"F971MOV_IME", {movimientos(false, kImportesMov), "tip_doc_d, doc_id_d, periodo, Formulario, semana, casilla, claseact"}},
        {"F971MOVDA_IME", {movimientos(false, kImportesMovDa), "tip_doc_d, doc_id_d, periodo, Formulario, semana, casilla, claseact"}},
        {"HF971MOV_IME", {movimientos(true, kImportesMov), "tip_doc_d, doc_id_d, periodo, Formulario, semana, correl, casilla, claseact"}},
        {"HF971MOVDA_IME", {movimientos(true, kImportesMovDa), "tip_doc_d, doc_id_d, periodo, Formulario, semana, correl, casilla, claseact"}},
        {"F971CASEF", {casef(false, false), "tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc"}},
        {"TMPF971CASEF", {casef(false, true), "tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, tipo_doc, nro_doc"}},
        {"HF971CASEF", {casef(true, false), "tip_doc_d, doc_id_d, periodo, formulario, semana, correl, casilla, tipo_doc, nro_doc"}},
        {"F971REDUIT", {reduit(false, false), "tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, fec_dist_div, fec_pago"}},
        {"TMPF971REDUIT", {reduit(false, true), "tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, fec_dist_div, fec_pago"}},
        // This key leaves out semana, which the table has.
        {"HF971REDUIT", {reduit(true, false), "tip_doc_d, doc_id_d, periodo, formulario, correl, tipo_doc, nro_doc, fec_dist_div, fec_pago"}},
        {"F971GNDOMRRTA", {gndomrrta(false), "tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, cod_denom"}},
        {"TMPF971GNDOMRRTA", {gndomrrta(false), "tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, cod_denom"}},
        {"HF971GNDOMRRTA", {gndomrrta(true), "tip_doc_d, doc_id_d, periodo, formulario, semana, correl, tipo_doc, nro_doc, cod_denom"}},
        {"F971BALANCE", {balance(false), "tip_doc_d, doc_id_d, Periodo, formulario, codigo"}},
        {"HF971BALANCE", {balance(true), "tip_doc_d, doc_id_d, Periodo, formulario, correl, codigo"}},
        {"TMPF971BALANCE", {QStringLiteral("codigo TEXT(4), descrip TEXT(80), ") + kImportesBalance
                                + QStringLiteral(", indica TEXT(3)"), "codigo"}},
        {"F971BALCUEN", {"codigo TEXT(4), descrip TEXT(100), indica TEXT(1)", "codigo"}},
        {"F971VEHIC", {vehic(false), "tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa"}},
        {"TMPF971VEHIC", {vehic(false), "tip_doc_d, doc_id_d, periodo, formulario, semana, cod_categ, des_placa"}},
        {"HF971VEHIC", {vehic(true), "tip_doc_d, doc_id_d, periodo, formulario, semana, correl, cod_categ, des_placa"}},
        {"TMPACTA", {"per_pag TEXT(6), saluti TEXT(15), compen TEXT(15), otrcre TEXT(15), pago_r TEXT(15), "
                     "tipo_asist TEXT(1), factor DOUBLE", "per_pag, tipo_asist"}},
    };
    return t;
}

// Creation groups: the tables of a group are created only when its first
// (test) table is absent.
const QList<QStringList> &grupos()
{
    // Example: if F971CASEF exists, TMPF971CASEF and HF971CASEF are not created even when missing.
    // TMPACTA is in no group and is handled on its own.
    static const QList<QStringList> g = {
        {"F971NODOMIC"},
        {"HF971NODOMIC"},
        {"F971MOV_IME"},
        {"F971MOVDA_IME"},
        {"HF971MOV_IME"},
        {"HF971MOVDA_IME"},
        {"F971CASEF", "TMPF971CASEF", "HF971CASEF"},
        {"F971REDUIT", "TMPF971REDUIT", "HF971REDUIT"},
        {"F971GNDOMRRTA", "TMPF971GNDOMRRTA", "HF971GNDOMRRTA"},
        {"F971BALANCE", "HF971BALANCE", "TMPF971BALANCE"},
        {"F971BALCUEN"},
        {"F971VEHIC", "TMPF971VEHIC", "HF971VEHIC"},
    };
    return g;
}

// The name columns of the CASEF and REDUIT tables.
const QStringList kNombres = {"des_apellido_p", "des_apellido_m", "des_nombres", "des_razon"};
// The fourteen balance amounts plus indica.
const QStringList kBalance = {"summay_d", "summay_h", "saldos_d", "saldos_a", "trancan_d",
                              "trancan_h", "cuebal_a", "cuebal_p", "resnat_p", "resnat_g",
                              "adiciones", "deducciones", "rei_d", "rei_h", "indica"};

// The asset assistants store a blank field as an empty text.
const QStringList kMovimientos = {"saldoini", "AdiCompMej", "AdiAportes", "AdiCosto", "AdiIncMayorVal",
                                  "AdiIncRevVol", "AdiOtras", "RetVentas", "RetOtros", "SaldoFin"};
const QStringList kMovimientosDa = {"saldoini", "Deprec", "CarDPSaldoIni", "CarDPCompMej", "CarDPCosto",
                                    "CarDPIncMayorVal", "CarDPIncRevVol", "CarDPOtras", "CarDPTotCarPer",
                                    "RetVentas", "SaldoFin"};

// Fields that take a zero-length text, per table.
QStringList camposVacios(const QString &tabla)
{
    // Names are compared exactly, so the caller upper-cases them. NODOMIC, GNDOMRRTA, F971BALCUEN
    // and TMPACTA get an empty list and are left as they are.
    if (tabla == "F971MOV_IME" || tabla == "HF971MOV_IME")
        return kMovimientos;
    if (tabla == "F971MOVDA_IME" || tabla == "HF971MOVDA_IME")
        return kMovimientosDa;
    if (tabla == "F971CASEF" || tabla == "HF971CASEF" || tabla == "F971REDUIT" || tabla == "HF971REDUIT")
        return kNombres;
    if (tabla == "TMPF971CASEF" || tabla == "TMPF971REDUIT")
        return kNombres + QStringList{"des_nom_razon"};
    if (tabla == "F971VEHIC" || tabla == "TMPF971VEHIC" || tabla == "HF971VEHIC")
        return {"anho_adquisic", "por_deprec"};
    if (tabla == "F971BALANCE" || tabla == "HF971BALANCE")
        return kBalance;
    if (tabla == "TMPF971BALANCE")
        return kBalance + QStringList{"descrip"};
    return {};
}

} // namespace

// The twenty tables the caller passes to AjustaCampos one by one; for those with an empty list in
// camposVacios nothing happens.
const QStringList &TableSchema::tablasAjustadas()
{
    static const QStringList t = {
        "F971MOV_IME", "HF971MOV_IME", "F971MOVDA_IME", "HF971MOVDA_IME", "TMPACTA",
        "F971CASEF", "TMPF971CASEF", "HF971CASEF", "F971REDUIT", "TMPF971REDUIT",
        "HF971REDUIT", "F971GNDOMRRTA", "TMPF971GNDOMRRTA", "HF971GNDOMRRTA", "F971VEHIC",
        "TMPF971VEHIC", "HF971VEHIC", "F971BALANCE", "HF971BALANCE", "TMPF971BALANCE"};
    return t;
}

// If CREATE fails because the table already existed, the ADD CONSTRAINT is run with fallaEsperada
// set, so its failure stays silent. If the table does not exist, that failure is reported.
// Example: "CREATE TABLE F971BALCUEN (codigo TEXT(4), ..., CONSTRAINT PK_F971BALCUEN PRIMARY KEY
// (codigo))".
void TableSchema::creaTabla(const QString &tabla)
{
    // A const reference into the static hash; the entry lives for the whole program.
    const Tabla &t = tablas()[tabla];
    // The key goes into the CREATE: adding it afterwards would rebuild the table.
    if (m_runner.EjecutaSentencia(QStringLiteral("CREATE TABLE %1 (%2, CONSTRAINT PK_%1 PRIMARY KEY (%3))")
                                      .arg(tabla, t.columnas, t.clave))) {
        // Relaxed now, while the schema is small: each change rebuilds the table,
        // and a rebuild costs more the more tables there are.
        AjustaCampos(tabla);
        return;
    }
    // A table that was there already (a copy whose group's first table is
    // missing) keeps its columns; keying it may fail, and that is expected.
    m_runner.EjecutaSentencia(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(tabla, t.clave),
                              m_db.tableDefs().exists(tabla));
}

// A group is judged only by its first table, through ExisteTabla, which refreshes the definitions
// on each call.
void TableSchema::CreaTablas()
{
    for (const QStringList &grupo : grupos()) {
        if (ExisteTabla(grupo.first()))
            continue;
        for (const QString &tabla : grupo)
            creaTabla(tabla);
    }
    // Refreshed so that the existence checks that follow see the tables just created.
    m_db.tableDefs().Refresh();

    // TMPACTA is dropped and recreated on every run, so its rows never survive an install. When it
    // is absent, the DROP failure is expected and silent.
    m_runner.EjecutaSentencia(QStringLiteral("DROP TABLE TMPACTA"));
    creaTabla(QStringLiteral("TMPACTA"));

    // ACTA and HACTA are not created here. If one is absent, both DROPs are silent, the ADD is
    // reported, and nothing is committed.
    reclave(QStringLiteral("ACTA"), QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist"));
    reclave(QStringLiteral("HACTA"),
            QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario, correl, per_pag, tipo_asist"));
}

// Drops whichever key the host gave the table and adds ours, all or nothing:
// when the new key cannot be added (duplicate rows) the table keeps its old one.
void TableSchema::reclave(const QString &tabla, const QString &columnas)
{
    // The outer transaction holding the three statements. Each EjecutaSentencia nests its own
    // savepoint inside it, and leaving without commit undoes the drops too.
    db::Transaction grupo(m_db);
    // Both key names are tried because the table may carry either. Dropping a name it does not
    // have is an expected failure.
    m_runner.EjecutaSentencia(QStringLiteral("ALTER TABLE %1 DROP Constraint PK_%1 ").arg(tabla));
    m_runner.EjecutaSentencia(QStringLiteral("ALTER TABLE %1 DROP Constraint PrimaryKey ").arg(tabla));
    if (m_runner.EjecutaSentencia(
            QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT PK_%1 PRIMARY KEY (%2)").arg(tabla, columnas)))
        grupo.commit();
}

// Stored names are upper-cased but nombre is not, so callers pass upper-case names, as grupos()
// does.
bool TableSchema::ExisteTabla(const QString &nombre)
{
    db::TableDefs &defs = m_db.tableDefs();
    defs.Refresh();
    for (const QString &t : defs.tableNames())
        if (t.toUpper() == nombre)
            return true;
    return false;
}

void TableSchema::AjustaCampos(const QString &tabla)
{
    // Upper-cased because camposVacios compares exact upper-case names.
    const QStringList campos = camposVacios(tabla.toUpper());
    if (campos.isEmpty())
        return;
    db::TableDefs &defs = m_db.tableDefs();
    if (!defs.exists(tabla))
        return;   // its creation failed, and that has been reported
    // The field list is read once, before any change may rebuild the table.
    const std::vector<db::FieldInfo> fields = defs.fields(tabla);
    // Wanted names are matched case-insensitively against the table's fields; a wanted name with
    // no such field changes nothing.
    for (const QString &campo : campos) {
        for (const db::FieldInfo &f : fields) {
            // Already set on a second run: setting it again would rebuild the table for nothing.
            if (f.name.compare(campo, Qt::CaseInsensitive) != 0 || f.allowZeroLength)
                continue;
            try {
                // One savepoint per field, so a refused change undoes only that field and the loop
                // goes on.
                db::Transaction savepoint(m_db);
                defs.setAllowZeroLength(tabla, f.name, true);
                savepoint.commit();
            } catch (const db::JetError &e) {
                // Names the field as table.field in the failure line, e.g. "F971CASEF.des_razon".
                const QString campo = tabla + QLatin1Char('.') + f.name;
                m_runner.stopIfNothingWritable(e, campo);
                m_runner.addFailure(QStringLiteral("%1 - %2 [%3]").arg(e.number()).arg(e.description(), campo));
            }
        }
    }
}

// Covers every defined table that exists, TMPACTA and F971BALCUEN included; each table is handled
// on its own, so the unfixed hash order does not matter.
void TableSchema::AjustaTipos()
{
    db::TableDefs &defs = m_db.tableDefs();
    for (auto it = tablas().cbegin(); it != tablas().cend(); ++it) {
        if (!defs.exists(it.key()))
            continue;
        try {
            db::Transaction savepoint(m_db);
            defs.addTypeChecks(it.key());
            savepoint.commit();
        } catch (const db::JetError &e) {
            // A refused table is recorded and the loop continues, unless nothing can be written
            // any more.
            m_runner.stopIfNothingWritable(e, it.key());
            m_runner.addFailure(QStringLiteral("%1 - %2 [%3]").arg(e.number()).arg(e.description(), it.key()));
        }
    }
}

} // namespace installer
