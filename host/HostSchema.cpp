#include "host/HostSchema.h"

#include "platform/db/Database.h"
#include "platform/db/TableDefs.h"

namespace host {

namespace {

HostColumn col(const char *name, const char *type) { return {QString::fromLatin1(name), QString::fromLatin1(type), false}; }
// A text column into which the programs write the empty text.
HostColumn opt(const char *name, const char *type) { return {QString::fromLatin1(name), QString::fromLatin1(type), true}; }

std::vector<HostTable> buildTables()
{
    std::vector<HostTable> t;

    // Declarants. The declarant list reads the RUC and the name by position (1 and 3).
    t.push_back({"CONT",
                 {col("TIP_DOC_D", "BYTE"), col("DOC_ID_D", "TEXT(15)"), col("USUARIO", "TEXT(20)"),
                  col("NOMBRE", "TEXT(100)")},
                 {"TIP_DOC_D", "DOC_ID_D"}, "PK_CONT"});

    // Stored header: check number over the first five columns.
    t.push_back({"CAB",
                 {col("DOC_ID_D", "TEXT(15)"), col("TIP_DOC_D", "BYTE"), col("PERIODO", "TEXT(6)"),
                  col("FORMULARIO", "TEXT(4)"), col("FEC_PRO", "TEXT(10)"), opt("BCOLIBRAD", "TEXT(3)"),
                  opt("NROCHEQUE", "TEXT(15)"), col("CHEQUE", "TEXT(15)"), col("EFECTIVO", "TEXT(15)"),
                  col("ESTADO", "SHORT"), opt("RECTIFICA", "TEXT(1)"), col("CNUMERO", "TEXT(6)")},
                 {"DOC_ID_D", "TIP_DOC_D", "PERIODO", "FORMULARIO"}, "PK_CAB"});

    // Sent header: the stored header with the correlative of the sending after the key.
    t.push_back({"HCAB",
                 {col("DOC_ID_D", "TEXT(15)"), col("TIP_DOC_D", "BYTE"), col("PERIODO", "TEXT(6)"),
                  col("FORMULARIO", "TEXT(4)"), col("CORREL", "TEXT(3)"), col("FEC_PRO", "TEXT(10)"),
                  opt("BCOLIBRAD", "TEXT(3)"), opt("NROCHEQUE", "TEXT(15)"), col("CHEQUE", "TEXT(15)"),
                  col("EFECTIVO", "TEXT(15)"), col("ESTADO", "SHORT"), opt("RECTIFICA", "TEXT(1)"),
                  col("NORDEN", "DOUBLE"), col("FEC_ENV", "DATE"), col("CONTROL", "TEXT(8)"),
                  col("CNUMERO", "TEXT(6)")},
                 {"DOC_ID_D", "TIP_DOC_D", "PERIODO", "FORMULARIO", "CORREL"}, "PK_HCAB"});

    // Box rows: check number over the key and the value (six columns).
    t.push_back({"DET",
                 {col("DOC_ID_D", "TEXT(15)"), col("TIP_DOC_D", "BYTE"), col("PERIODO", "TEXT(6)"),
                  col("FORMULARIO", "TEXT(4)"), col("CASILLA", "TEXT(3)"), col("I_VALOR", "TEXT(50)"),
                  col("IDCASILLA", "TEXT(2)"), col("CNUMERO", "TEXT(6)")},
                 {"DOC_ID_D", "TIP_DOC_D", "PERIODO", "FORMULARIO", "CASILLA"}, "PK_DET"});

    // Sent box rows: check number over the key and the value (seven columns).
    t.push_back({"HDET",
                 {col("TIP_DOC_D", "BYTE"), col("DOC_ID_D", "TEXT(15)"), col("PERIODO", "TEXT(6)"),
                  col("FORMULARIO", "TEXT(4)"), col("CORREL", "TEXT(3)"), col("CASILLA", "TEXT(3)"),
                  col("I_VALOR", "TEXT(50)"), col("IDCASILLA", "TEXT(2)"), col("ESTADO", "SHORT"),
                  col("CNUMERO", "TEXT(6)")},
                 {"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO", "CORREL", "CASILLA"}, "PK_HDET"});

    // Monthly rows of the assistants. The installer drops the key under either name and keys
    // the table again, so the host's own key carries the engine's default name.
    t.push_back({"ACTA",
                 {col("tip_doc_d", "BYTE"), col("doc_id_d", "TEXT(15)"), col("periodo", "TEXT(6)"),
                  col("formulario", "TEXT(4)"), col("per_pag", "TEXT(6)"), col("tipo_asist", "TEXT(1)"),
                  opt("saluti", "TEXT(15)"), opt("compen", "TEXT(15)"), opt("otrcre", "TEXT(15)"),
                  opt("pago_r", "TEXT(15)"), col("factor", "DOUBLE"), col("cnumero", "TEXT(6)")},
                 {"tip_doc_d", "doc_id_d", "periodo", "formulario", "per_pag", "tipo_asist"}, "PrimaryKey"});

    t.push_back({"HACTA",
                 {col("tip_doc_d", "BYTE"), col("doc_id_d", "TEXT(15)"), col("periodo", "TEXT(6)"),
                  col("formulario", "TEXT(4)"), col("correl", "TEXT(3)"), col("per_pag", "TEXT(6)"),
                  col("tipo_asist", "TEXT(1)"), opt("saluti", "TEXT(15)"), opt("compen", "TEXT(15)"),
                  opt("otrcre", "TEXT(15)"), opt("pago_r", "TEXT(15)"), col("factor", "DOUBLE"),
                  col("cnumero", "TEXT(6)")},
                 {"tip_doc_d", "doc_id_d", "periodo", "formulario", "correl", "per_pag", "tipo_asist"},
                 "PK_HACTA"});

    // Parameter lists: the installer inserts by position, so exactly these four columns.
    t.push_back({"PARAM",
                 {col("Numero", "TEXT(3)"), col("Argumento", "TEXT(20)"), col("Funcion", "TEXT(255)"),
                  opt("Correl_param", "TEXT(3)")},
                 {"Numero", "Argumento"}, "PK_PARAM"});

    t.push_back({"SPOOL",
                 {col("CodRep", "TEXT(6)"), col("Secuencia", "TEXT(6)"), col("Archivo", "TEXT(12)"),
                  col("Fecha", "DATE"), opt("Usuario", "TEXT(20)"), col("TIP_DOC_D", "BYTE"),
                  opt("Doc_id_d", "TEXT(15)")},
                 {"CodRep", "Secuencia"}, "PK_SPOOL"});

    t.push_back({"CLAVES", {col("Usuario", "TEXT(20)"), col("Tipo", "TEXT(1)")}, {"Usuario"}, "PK_CLAVES"});

    t.push_back({"ERROR", {col("CodError", "TEXT(4)"), col("DescError", "TEXT(255)")}, {"CodError"},
                 "PK_ERROR"});

    // Report catalogue: inserted by position, exactly three columns.
    t.push_back({"Reportes", {col("CodRep", "TEXT(6)"), col("DescRep", "TEXT(100)"), col("Estado", "SHORT")},
                 {"CodRep"}, "PK_Reportes"});

    // Send-table map: inserted by position, exactly these thirteen columns.
    t.push_back({"envio_t",
                 {col("formulario", "TEXT(4)"), col("tabla_o", "TEXT(20)"), col("tabla_d", "TEXT(20)"),
                  opt("tabla_ext", "TEXT(20)"), col("indice", "BYTE"), col("obliga", "BYTE"),
                  col("c_tip_doc_d", "BYTE"), col("c_doc_id_d", "DOUBLE"), col("c_Formulario", "DOUBLE"),
                  col("c_periodo", "DOUBLE"), col("c_estado", "DOUBLE"), col("c_envio", "DOUBLE"),
                  col("c_semana", "DOUBLE")},
                 {"formulario", "tabla_o"}, "PK_envio_t"});

    return t;
}

} // namespace

const std::vector<HostTable> &hostTables()
{
    static const std::vector<HostTable> tables = buildTables();
    return tables;
}

const HostTable *hostTable(const QString &name)
{
    for (const HostTable &t : hostTables())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

int columnPosition(const QString &table, const QString &column)
{
    const HostTable *t = hostTable(table);
    if (!t)
        return 0;
    for (size_t i = 0; i < t->columns.size(); ++i)
        if (t->columns[i].name.compare(column, Qt::CaseInsensitive) == 0)
            return int(i) + 1;
    return 0;
}

QString createTableSql(const HostTable &table)
{
    QStringList parts;
    for (const HostColumn &c : table.columns)
        parts << c.name + QLatin1Char(' ') + c.type;
    parts << QStringLiteral("CONSTRAINT %1 PRIMARY KEY (%2)").arg(table.keyName, table.key.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, parts.join(QStringLiteral(", ")));
}

void createHostTables(db::Database &database)
{
    db::TableDefs &defs = database.tableDefs();
    for (const HostTable &t : hostTables()) {
        if (defs.exists(t.name))
            continue;
        // A table is there whole, with its zero-length settings, or not at all.
        db::Transaction tx(database);
        database.Execute(createTableSql(t), db::dbFailOnError);
        for (const HostColumn &c : t.columns)
            if (c.allowEmpty)
                defs.setAllowZeroLength(t.name, c.name, true);
        tx.commit();
    }
    defs.Refresh();
}

} // namespace host
