#include "declaration/store/CopiaTrabajo.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/vb/Runtime.h"

#include <QHash>
#include <vector>

namespace declaracion {

namespace {

const QString kCeros = QStringLiteral("000000");
const QString kNombre = QStringLiteral("des_nom_razon");

// The columns copied as stored, in the order the rows are filled; kNombre stands for the
// display name built by the name rule.
struct Tabla {
    const char *destino;
    const char *guardada;
    const char *enviada;
    std::vector<const char *> columnas;
};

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

const std::vector<const char *> kMensuales = {"per_pag", "saluti", "compen", "otrcre", "pago_r", "tipo_asist", "factor"};
const std::vector<const char *> kImportes = {"summay_d", "summay_h",  "saldos_d",  "saldos_a",    "trancan_d",
                                             "trancan_h", "cuebal_a", "cuebal_p",  "resnat_p",    "resnat_g",
                                             "adiciones", "deducciones", "rei_d", "rei_h"};

struct Clave {
    QString ruc, periodo, correl;
    bool historico;
};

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
    if (origen.field(QStringLiteral("tipo_des")).toString() == QLatin1String("0"))
        return origen.field(QStringLiteral("des_razon"));
    return vb::Left(origen.field(QStringLiteral("des_apellido_p")).toString() + QStringLiteral(" ")
                        + origen.field(QStringLiteral("des_apellido_m")).toString() + QStringLiteral(", ")
                        + origen.field(QStringLiteral("des_nombres")).toString(),
                    60);
}

db::Recordset &abre(db::Database &db, std::unique_ptr<db::Recordset> &rs, const QString &sql, int tipo)
{
    core::gsSQL = sql;
    rs = db.OpenRecordset(core::gsSQL, tipo);
    return *rs;
}

void vacia(db::Database &db, const char *tabla)
{
    core::gsSQL = QStringLiteral("DELETE * FROM ") + QLatin1String(tabla);
    db.Execute(core::gsSQL, db::dbInconsistent);
}

// Copies every source row into the working table, the named columns as stored.
void copia(db::Database &db, const char *destino, const QString &fuente, const std::vector<const char *> &columnas,
           bool conCNumero)
{
    vacia(db, destino);
    std::unique_ptr<db::Recordset> o, d;
    db::Recordset &origen = abre(db, o, fuente, db::dbOpenSnapshot);
    db::Recordset &trabajo = abre(db, d, QStringLiteral("SELECT * FROM ") + QLatin1String(destino), db::dbOpenDynaset);
    // Ordinals once per table: the columns are the same for every row.
    std::vector<int> enOrigen, enTrabajo;
    for (const char *c : columnas) {
        const QString nombre = QLatin1String(c);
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
    vacia(db, "TMPF971BALANCE");
    QHash<QString, std::vector<db::Variant>> importes;
    {
        std::unique_ptr<db::Recordset> o;
        db::Recordset &origen =
            abre(db, o,
                 (c.historico ? QStringLiteral("SELECT * FROM HF971BALANCE ") : QStringLiteral("SELECT * FROM F971BALANCE "))
                     + condicionDetalle(c),
                 db::dbOpenSnapshot);
        std::vector<int> ordinales;
        for (const char *col : kImportes)
            ordinales.push_back(origen.ordinalOf(QLatin1String(col)));
        for (; !origen.EOF_(); origen.MoveNext()) {
            std::vector<db::Variant> fila;
            for (int o : ordinales)
                fila.push_back(origen.field(o));
            importes.insert(origen.field(QStringLiteral("Codigo")).toString().toUpper(), std::move(fila));
        }
        origen.Close();
    }
    std::unique_ptr<db::Recordset> o, d;
    db::Recordset &cuentas = abre(db, o, QStringLiteral("SELECT * FROM F971BALCUEN "), db::dbOpenSnapshot);
    db::Recordset &trabajo = abre(db, d, QStringLiteral("SELECT * FROM TMPF971BALANCE"), db::dbOpenDynaset);
    std::vector<int> ordinales;
    for (const char *col : kImportes)
        ordinales.push_back(trabajo.ordinalOf(QLatin1String(col)));
    for (; !cuentas.EOF_(); cuentas.MoveNext()) {
        const db::Variant codigo = cuentas.field(QStringLiteral("Codigo"));
        trabajo.AddNew();
        trabajo.setField(QStringLiteral("Codigo"), codigo);
        trabajo.setField(QStringLiteral("Descrip"),
                         vb::Left(core::Trim(cuentas.field(QStringLiteral("Descrip")).toString()), 80));
        // Codes compare as the keys do, ignoring case.
        const auto fila = importes.constFind(codigo.toString().toUpper());
        if (fila != importes.constEnd())
            for (size_t i = 0; i < ordinales.size(); ++i)
                trabajo.setField(ordinales[i], (*fila)[i]);
        trabajo.Update();
    }
    trabajo.Close();
    cuentas.Close();
}

} // namespace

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
    cargaBalance(db, c);
    transaccion.commit();
}

} // namespace declaracion
