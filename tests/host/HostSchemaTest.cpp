// The host's tables as the database holds them: column order, keys, types, zero-length settings.

#include "tests/host/HostOnlyDatabase.h"

#include "platform/db/Recordset.h"
#include "platform/db/TableDefs.h"

#include <QStringList>

namespace {

// columns() gives upper-case names in table order; field() matches names without regard to case,
// records a failure and returns an empty FieldInfo when the name is missing, so the test goes on.
class HostSchemaTest : public HostOnlyDatabase {
protected:
    QStringList columns(const QString &table) const
    {
        QStringList names;
        for (const db::FieldInfo &f : database()->tableDefs().fields(table))
            names << f.name.toUpper();
        return names;
    }
    db::FieldInfo field(const QString &table, const QString &name) const
    {
        for (const db::FieldInfo &f : database()->tableDefs().fields(table))
            if (f.name.compare(name, Qt::CaseInsensitive) == 0)
                return f;
        ADD_FAILURE() << "no field " << name.toStdString() << " in " << table.toStdString();
        return {};
    }
};

// Names are written as the database holds them, mixed case included.
const char *const kHostTables[] = {"CONT", "CAB",   "HCAB",  "DET",    "HDET",  "ACTA",    "HACTA",
                                   "PARAM", "SPOOL", "CLAVES", "ERROR", "Reportes", "envio_t"};

// Row check numbers sum a table's leading columns: each key must lead, in key order.
TEST_F(HostSchemaTest, EveryHostTableLeadsWithItsKey)
{
    db::TableDefs &defs = database()->tableDefs();
    for (const char *t : kHostTables) {
        SCOPED_TRACE(t);
        ASSERT_TRUE(defs.exists(t));
        QStringList key;
        for (const QString &k : defs.primaryKey(t))
            key << k.toUpper();
        // Every host table needs a primary key, and its columns must open the table in key order.
        ASSERT_FALSE(key.isEmpty());
        EXPECT_EQ(columns(t).mid(0, key.size()), key);
    }
}

// One table's expected column order and primary key name.
struct OrderCase {
    const char *table;
    QStringList leading; // the leading columns, or all of them where `exact`
    bool exact;
    const char *keyName;
};

// Exact where the installer inserts by position; the leading n columns where a check number sums them.
TEST_F(HostSchemaTest, ColumnOrdersAndKeyNames)
{
    const OrderCase cases[] = {
        {"PARAM", {"NUMERO", "ARGUMENTO", "FUNCION", "CORREL_PARAM"}, true, "PK_PARAM"},
        {"envio_t",
         {"FORMULARIO", "TABLA_O", "TABLA_D", "TABLA_EXT", "INDICE", "OBLIGA", "C_TIP_DOC_D", "C_DOC_ID_D",
          "C_FORMULARIO", "C_PERIODO", "C_ESTADO", "C_ENVIO", "C_SEMANA"},
         true, "PK_envio_t"},
        {"CAB", {"DOC_ID_D", "TIP_DOC_D", "PERIODO", "FORMULARIO", "FEC_PRO"}, false, "PK_CAB"},
        {"DET", {"DOC_ID_D", "TIP_DOC_D", "PERIODO", "FORMULARIO", "CASILLA", "I_VALOR", "IDCASILLA", "CNUMERO"},
         true, "PK_DET"},
        {"HDET",
         {"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO", "CORREL", "CASILLA", "I_VALOR", "IDCASILLA", "ESTADO",
          "CNUMERO"},
         true, "PK_HDET"},
        {"ACTA", {"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO", "PER_PAG", "TIPO_ASIST"}, false, "PrimaryKey"},
        {"HACTA", {"TIP_DOC_D", "DOC_ID_D", "PERIODO", "FORMULARIO", "CORREL", "PER_PAG", "TIPO_ASIST"}, false,
         "PK_HACTA"},
        {"CONT", {"TIP_DOC_D", "DOC_ID_D", "USUARIO", "NOMBRE"}, true, "PK_CONT"},
    };
    for (const OrderCase &c : cases) {
        SCOPED_TRACE(c.table);
        const QStringList cols = columns(c.table);
        // Exact tables must match column for column; the others only in their leading columns.
        if (c.exact) {
            EXPECT_EQ(cols, c.leading);
        } else {
            EXPECT_EQ(cols.mid(0, c.leading.size()), c.leading);
        }
        EXPECT_EQ(database()->tableDefs().primaryKeyName(c.table), QString::fromLatin1(c.keyName));
        // Every table ends with its check column, which a check number never reads.
        if (cols.contains("CNUMERO")) {
            EXPECT_EQ(cols.last(), "CNUMERO");
        }
    }
    // Reportes has three columns; the third is not text, as the installer inserts 1 there.
    const QStringList reportes = columns("Reportes");
    ASSERT_EQ(reportes.size(), 3);
    EXPECT_EQ(reportes.mid(0, 2), QStringList({"CODREP", "DESCREP"}));
    EXPECT_NE(field("Reportes", reportes[2]).type, db::DataType::Text);
}

TEST_F(HostSchemaTest, TypesSizesAndEmptyTexts)
{
    // One column's expected type, text size and whether it accepts empty text.
    struct Case {
        const char *table, *column;
        db::DataType type;
        int size; // characters of a text; 0: not checked
        bool allowEmpty;
    };
    const Case cases[] = {
        {"CAB", "TIP_DOC_D", db::DataType::Byte, 0, false},
        {"CAB", "DOC_ID_D", db::DataType::Text, 15, false},
        {"CAB", "RECTIFICA", db::DataType::Text, 1, true},
        {"DET", "CASILLA", db::DataType::Text, 3, false},
        {"HCAB", "FEC_ENV", db::DataType::Date, 0, false},
        {"ACTA", "factor", db::DataType::Double, 0, false},
        {"ACTA", "saluti", db::DataType::Text, 15, true},
        {"PARAM", "Funcion", db::DataType::Text, 255, false},
        {"PARAM", "Correl_param", db::DataType::Text, 3, true},
        {"SPOOL", "Fecha", db::DataType::Date, 0, false},
        {"envio_t", "tabla_ext", db::DataType::Text, 20, true},
        {"envio_t", "indice", db::DataType::Byte, 0, false},
        {"envio_t", "c_doc_id_d", db::DataType::Double, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.table) + "." + c.column);
        const db::FieldInfo f = field(c.table, c.column);
        EXPECT_EQ(f.type, c.type);
        if (c.size) {
            EXPECT_EQ(f.size, c.size);
        }
        // Empty text is a setting of text columns only, so other types skip it.
        if (c.type == db::DataType::Text) {
            EXPECT_EQ(f.allowZeroLength, c.allowEmpty);
        }
    }
}

// The installer writes these tables with positional inserts, empty texts included.
TEST_F(HostSchemaTest, PositionalInsertsOfTheInstallerFit)
{
    db::Database &d = *database();
    // The fourth value, empty, goes into Correl_param, which accepts empty text.
    d.Execute("insert into Param values ('992','0971','1','')", db::dbFailOnError);
    d.Execute("insert into reportes values ('RPJ014','Renta Persona Jurídica 2004 - Declaración',1)",
              db::dbFailOnError);
    // Positions follow the column order checked above: tabla_d gets one space, tabla_ext empty
    // text, and the eleventh value, 6, lands in c_envio.
    d.Execute("insert into envio_t values ( '0971','F971VEHIC',' ','',7,0,1,2,4,3,0,6,5)", db::dbFailOnError);

    auto param = d.OpenRecordset("SELECT * FROM PARAM WHERE Numero='992'", db::dbOpenSnapshot);
    ASSERT_FALSE(param->EOF_());
    // The empty text is stored as such, not as null.
    EXPECT_EQ(param->field("Correl_param").toString(), "");
    EXPECT_FALSE(param->field("Correl_param").isNull());

    auto rep = d.OpenRecordset("SELECT * FROM Reportes WHERE CodRep='RPJ014'", db::dbOpenSnapshot);
    ASSERT_FALSE(rep->EOF_());
    EXPECT_EQ(rep->field(2).toLongLong(), 1);

    auto envio = d.OpenRecordset("SELECT * FROM envio_t WHERE tabla_o='F971VEHIC'", db::dbOpenSnapshot);
    ASSERT_FALSE(envio->EOF_());
    // The single space reads back unchanged.
    EXPECT_EQ(envio->field("tabla_d").toString(), " ");
    EXPECT_EQ(envio->field("c_envio").toDouble(), 6.0);

    // An empty text stays refused where no program writes one.
    EXPECT_THROW(d.Execute("insert into Param values ('993','','1','')", db::dbFailOnError), db::JetError);
}

} // namespace
