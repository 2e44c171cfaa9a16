// The program's tables: columns, types, sizes, keys and zero-length settings,
// and the re-keying of the host's ACTA and HACTA.

#include "tests/installer/InstallerFixture.h"

#include "platform/db/TableDefs.h"
#include "tests/support/OldSchema.h"

#include <QRegularExpression>

namespace {

// One table's expected definition, in the notation describe() produces, so a whole column list is
// compared as a single string.
struct Expected {
    const char *table;
    const char *columns;    // "name type": B byte, D date, F double, Tn text(n)
    // Space-separated primary key columns in key order, compared without regard to case.
    const char *key;
    const char *zeroLength; // the text fields that take a zero-length text
};

// The name fields of the CASEF and REDUIT tables; zero-length lists carry names only, since type
// and size come from the columns string.
const char *const kNames = "des_apellido_p des_apellido_m des_nombres des_razon";
const char *const kMovZero =
    "saldoini AdiCompMej AdiAportes AdiCosto AdiIncMayorVal AdiIncRevVol AdiOtras RetVentas RetOtros SaldoFin";
const char *const kMovDaZero = "saldoini Deprec CarDPSaldoIni CarDPCompMej CarDPCosto CarDPIncMayorVal "
                               "CarDPIncRevVol CarDPOtras CarDPTotCarPer RetVentas SaldoFin";
// A piece of a columns string, with types, placed between fixed leading and trailing columns;
// kBalanceZero lists the same names plus indica, without types.
const char *const kBalanceAmounts =
    "summay_d T20, summay_h T20, saldos_d T20, saldos_a T20, trancan_d T20, trancan_h T20, cuebal_a T20, "
    "cuebal_p T20, resnat_p T20, resnat_g T20, adiciones T20, deducciones T20, rei_d T20, rei_h T20";
const char *const kBalanceZero =
    "summay_d summay_h saldos_d saldos_a trancan_d trancan_h cuebal_a cuebal_p resnat_p resnat_g adiciones "
    "deducciones rei_d rei_h indica";

// The strings are static because the returned entries keep their c_str() pointers; locals would be
// destroyed when the function returns and leave those pointers dangling.
std::vector<Expected> expectedTables()
{
    // bal and hbal differ only by correl T3 before codigo; tmpbal has no document columns and a
    // wider indica (T3).
    static const std::string bal = std::string("tip_doc_d B, doc_id_d T15, Periodo T6, formulario T4, codigo T4, ")
                                   + kBalanceAmounts + ", indica T1, cnumero T6";
    static const std::string hbal = std::string("tip_doc_d B, doc_id_d T15, Periodo T6, formulario T4, correl T3, codigo T4, ")
                                    + kBalanceAmounts + ", indica T1, cnumero T6";
    static const std::string tmpbal = std::string("codigo T4, descrip T80, ") + kBalanceAmounts + ", indica T3";
    static const std::string tmpbalZero = std::string(kBalanceZero) + " descrip";
    static const std::string tmpNames = std::string(kNames) + " des_nom_razon";
    // The column order in each string must be the order fields() returns, because the joined list
    // is compared whole.
    return {
        {"F971NODOMIC", "tip_doc_d B, doc_id_d T15, Periodo T6, formulario T4, Semana B, tipo_doc T15, nro_doc T15, Beneficiario T25, cod_pais T5, direccion T30, No_retencion T15, retencion T15, mto_retenido T15, cnumero T6",
         "tip_doc_d doc_id_d Periodo formulario Semana tipo_doc nro_doc", ""},
        {"HF971NODOMIC", "tip_doc_d B, doc_id_d T15, Periodo T6, formulario T4, Semana B, Correl T3, tipo_doc T15, nro_doc T15, Beneficiario T25, cod_pais T5, direccion T30, No_retencion T15, retencion T15, mto_retenido T15, cnumero T6",
         "tip_doc_d doc_id_d Periodo formulario Semana Correl tipo_doc nro_doc", ""},
        {"F971MOV_IME", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, casilla T3, claseact T2, saldoini T15, AdiCompMej T15, AdiAportes T15, AdiCosto T15, AdiIncMayorVal T15, AdiIncRevVol T15, AdiOtras T15, RetVentas T15, RetOtros T15, SaldoFin T15, cnumero T6",
         "tip_doc_d doc_id_d periodo Formulario semana casilla claseact", kMovZero},
        {"F971MOVDA_IME", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, casilla T3, claseact T2, saldoini T15, Deprec T15, CarDPSaldoIni T15, CarDPCompMej T15, CarDPCosto T15, CarDPIncMayorVal T15, CarDPIncRevVol T15, CarDPOtras T15, CarDPTotCarPer T15, RetVentas T15, SaldoFin T15, cnumero T6",
         "tip_doc_d doc_id_d periodo Formulario semana casilla claseact", kMovDaZero},
        {"HF971MOV_IME", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, correl T3, casilla T3, claseact T2, saldoini T15, AdiCompMej T15, AdiAportes T15, AdiCosto T15, AdiIncMayorVal T15, AdiIncRevVol T15, AdiOtras T15, RetVentas T15, RetOtros T15, SaldoFin T15, cnumero T6",
         "tip_doc_d doc_id_d periodo Formulario semana correl casilla claseact", kMovZero},
        {"HF971MOVDA_IME", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, correl T3, casilla T3, claseact T2, saldoini T15, Deprec T15, CarDPSaldoIni T15, CarDPCompMej T15, CarDPCosto T15, CarDPIncMayorVal T15, CarDPIncRevVol T15, CarDPOtras T15, CarDPTotCarPer T15, RetVentas T15, SaldoFin T15, cnumero T6",
         "tip_doc_d doc_id_d periodo Formulario semana correl casilla claseact", kMovDaZero},
        {"F971CASEF", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, Casilla T3, tipo_doc B, nro_doc T15, tipo_des T1, des_apellido_p T20, des_apellido_m T20, des_nombres T20, des_razon T40, saldo T15, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana casilla tipo_doc nro_doc", kNames},
        {"TMPF971CASEF", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, Casilla T3, tipo_doc B, nro_doc T15, tipo_des T1, des_nom_razon T60, des_apellido_p T20, des_apellido_m T20, des_nombres T20, des_razon T40, saldo T15, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana casilla tipo_doc nro_doc", tmpNames.c_str()},
        {"HF971CASEF", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, correl T3, Casilla T3, tipo_doc B, nro_doc T15, tipo_des T1, des_apellido_p T20, des_apellido_m T20, des_nombres T20, des_razon T40, saldo T15, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana correl casilla tipo_doc nro_doc", kNames},
        {"F971REDUIT", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, tipo_doc B, nro_doc T15, tipo_des T1, des_apellido_p T20, des_apellido_m T20, des_nombres T20, des_razon T40, fec_dist_div D, mto_imp_base T15, mto_retenc T15, fec_pago D, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana tipo_doc nro_doc fec_dist_div fec_pago", kNames},
        {"TMPF971REDUIT", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, tipo_doc B, nro_doc T15, tipo_des T1, des_nom_razon T60, des_apellido_p T20, des_apellido_m T20, des_nombres T20, des_razon T40, fec_dist_div D, mto_imp_base T15, mto_retenc T15, fec_pago D, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana tipo_doc nro_doc fec_dist_div fec_pago", tmpNames.c_str()},
        {"HF971REDUIT", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, correl T3, tipo_doc B, nro_doc T15, tipo_des T1, des_apellido_p T20, des_apellido_m T20, des_nombres T20, des_razon T40, fec_dist_div D, mto_imp_base T15, mto_retenc T15, fec_pago D, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario correl tipo_doc nro_doc fec_dist_div fec_pago", kNames},
        {"F971GNDOMRRTA", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, tipo_doc T15, nro_doc T15, cod_denom T2, mto_tasa T10, mto_base T15, mto_gasto_costo T15, mto_retenc T15, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana tipo_doc nro_doc cod_denom", ""},
        {"TMPF971GNDOMRRTA", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, tipo_doc T15, nro_doc T15, cod_denom T2, mto_tasa T10, mto_base T15, mto_gasto_costo T15, mto_retenc T15, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana tipo_doc nro_doc cod_denom", ""},
        {"HF971GNDOMRRTA", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, correl T3, tipo_doc T15, nro_doc T15, cod_denom T2, mto_tasa T10, mto_base T15, mto_gasto_costo T15, mto_retenc T15, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana correl tipo_doc nro_doc cod_denom", ""},
        {"F971BALANCE", bal.c_str(), "tip_doc_d doc_id_d Periodo formulario codigo", kBalanceZero},
        {"HF971BALANCE", hbal.c_str(), "tip_doc_d doc_id_d Periodo formulario correl codigo", kBalanceZero},
        {"TMPF971BALANCE", tmpbal.c_str(), "codigo", tmpbalZero.c_str()},
        {"F971BALCUEN", "codigo T4, descrip T100, indica T1", "codigo", ""},
        {"F971VEHIC", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, cod_categ T2, des_placa T20, des_marca T40, anho_adquisic T4, por_deprec T6, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana cod_categ des_placa", "anho_adquisic por_deprec"},
        {"TMPF971VEHIC", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, cod_categ T2, des_placa T20, des_marca T40, anho_adquisic T4, por_deprec T6, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana cod_categ des_placa", "anho_adquisic por_deprec"},
        {"HF971VEHIC", "tip_doc_d B, doc_id_d T15, periodo T6, formulario T4, semana B, correl T3, cod_categ T2, des_placa T20, des_marca T40, anho_adquisic T4, por_deprec T6, cnumero T6",
         "tip_doc_d doc_id_d periodo formulario semana correl cod_categ des_placa", "anho_adquisic por_deprec"},
        {"TMPACTA", "per_pag T6, saluti T15, compen T15, otrcre T15, pago_r T15, tipo_asist T1, factor F",
         "per_pag tipo_asist", ""},
    };
}

// A field becomes "name code": a Text field doc_id_d of size 15 gives "doc_id_d T15"; any other
// type gives "?" and its enum number, so an unexpected type shows in the failure instead of
// matching.
QString describe(const db::FieldInfo &f)
{
    switch (f.type) {
    case db::DataType::Byte: return f.name + " B";
    case db::DataType::Date: return f.name + " D";
    case db::DataType::Double: return f.name + " F";
    case db::DataType::Text: return f.name + " T" + QString::number(f.size);
    default: return f.name + " ?" + QString::number(int(f.type));
    }
}

// Takes the list by value and returns the lowered copy; the expected keys spell some names
// differently, such as "Formulario" for the column formulario.
QStringList lower(QStringList l)
{
    for (QString &s : l)
        s = s.toLower();
    return l;
}

class SchemaTest : public InstallerFixture {
protected:
    // Refresh runs before each use, so every check reads the definitions as they are after the
    // latest ALTER TABLE or install().
    db::TableDefs &defs()
    {
        db->tableDefs().Refresh();
        return db->tableDefs();
    }
};

TEST_F(SchemaTest, CreatesTheTwentyThreeTablesColumnByColumnWithTheirKeys)
{
    // The host's tables are counted first, so the total must grow by exactly 23.
    const QStringList hostTables = defs().tableNames();
    ASSERT_EQ(install(), QStringList());

    const std::vector<Expected> expected = expectedTables();
    // This guards the expected list itself before the tables are checked against it.
    ASSERT_EQ(expected.size(), 23u);
    EXPECT_EQ(defs().tableNames().size(), hostTables.size() + 23);
    for (const Expected &e : expected) {
        SCOPED_TRACE(e.table);
        ASSERT_TRUE(defs().exists(e.table));
        QStringList columns, zero;
        // Only Text fields can allow a zero-length text; their names are lowered to match the
        // lowered expected list.
        for (const db::FieldInfo &f : defs().fields(e.table)) {
            columns << describe(f);
            if (f.type == db::DataType::Text && f.allowZeroLength)
                zero << f.name.toLower();
        }
        EXPECT_EQ(columns.join(", "), QString::fromLatin1(e.columns));
        // Every created key is named "PK_" plus the table name.
        EXPECT_EQ(defs().primaryKeyName(e.table), QStringLiteral("PK_") + e.table);
        // Key columns are compared in order, both sides lowered.
        EXPECT_EQ(lower(defs().primaryKey(e.table)),
                  lower(QString::fromLatin1(e.key).split(' ', Qt::SkipEmptyParts)));
        QStringList expectedZero = lower(QString::fromLatin1(e.zeroLength).split(' ', Qt::SkipEmptyParts));
        // Both zero-length lists are sorted, since the order of those flags does not matter.
        zero.sort();
        expectedZero.sort();
        EXPECT_EQ(zero, expectedZero);
    }
}

// The host gives ACTA its key as "PrimaryKey" and HACTA as PK_HACTA; both end
// with the program's key names, and with no key of another name either way.
TEST_F(SchemaTest, KeysActaAndHactaWhateverTheHostNamedTheirKeys)
{
    // A null pair keeps the keys the host database came with; the other cases replace both keys
    // with ones of the given names on (tip_doc_d, doc_id_d).
    struct Case { const char *acta, *hacta; };
    // All three cases share one fixture, so each later case starts from the tables the previous
    // install() left and then renames their keys.
    for (const Case &c : {Case{nullptr, nullptr}, Case{"PrimaryKey", "PrimaryKey"}, Case{"PK_ACTA", "PK_HACTA"}}) {
        SCOPED_TRACE(c.acta ? c.acta : "host's own names");
        if (c.acta) {
            for (const char *t : {"ACTA", "HACTA"}) {
                // One side is a QString, so the comparison is by text and not by pointer.
                const QString name = QString::fromLatin1(t == QStringLiteral("ACTA") ? c.acta : c.hacta);
                // The current key is dropped under whatever name it has now, then added again
                // under the case's name.
                db->Execute(QStringLiteral("ALTER TABLE %1 DROP CONSTRAINT %2").arg(t, defs().primaryKeyName(t)));
                db->Execute(QStringLiteral("ALTER TABLE %1 ADD CONSTRAINT %2 PRIMARY KEY (tip_doc_d, doc_id_d)")
                                .arg(t, name));
            }
        }
        EXPECT_EQ(install(), QStringList());
        // Whatever name the key had, both tables end with the program's key name and its longer
        // column list.
        EXPECT_EQ(defs().primaryKeyName("ACTA"), "PK_ACTA");
        EXPECT_EQ(lower(defs().primaryKey("ACTA")),
                  QStringList({"tip_doc_d", "doc_id_d", "periodo", "formulario", "per_pag", "tipo_asist"}));
        EXPECT_EQ(defs().primaryKeyName("HACTA"), "PK_HACTA");
        EXPECT_EQ(lower(defs().primaryKey("HACTA")),
                  QStringList({"tip_doc_d", "doc_id_d", "periodo", "formulario", "correl", "per_pag", "tipo_asist"}));
    }
}

// Rows that share the new key's columns: the table keeps the key it had, and the
// failure is reported instead of leaving the table without a key.
TEST_F(SchemaTest, RekeyingThatCannotBeDoneKeepsTheOldKeyAndIsReported)
{
    // ACTA gets a 7-column key that includes saluti, under the name PrimaryKey.
    db->Execute("ALTER TABLE ACTA DROP CONSTRAINT " + defs().primaryKeyName("ACTA"));
    db->Execute("ALTER TABLE ACTA ADD CONSTRAINT PrimaryKey PRIMARY KEY (tip_doc_d, doc_id_d, periodo, formulario, "
                "per_pag, tipo_asist, saluti)");
    // The two rows differ only in saluti, so they fit the 7-column key but clash under the
    // program's 6-column key.
    for (const char *saluti : {"1", "2"})
        db->Execute(QStringLiteral("INSERT INTO ACTA (tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist, "
                                   "saluti, compen, otrcre, pago_r, factor, cnumero) VALUES (6, '20100066603', "
                                   "'2004', '0971', '200401', '1', '%1', '', '', '', 1, '000000')")
                        .arg(saluti),
                    db::dbFailOnError);

    const QStringList failures = install();
    ASSERT_EQ(failures.size(), 1) << failures.join('\n').toStdString();
    EXPECT_TRUE(failures[0].startsWith("Error de Instalación: ")) << failures[0].toStdString();
    EXPECT_TRUE(failures[0].contains("ADD CONSTRAINT PK_ACTA")) << failures[0].toStdString();
    EXPECT_EQ(defs().primaryKeyName("ACTA"), "PrimaryKey");
    EXPECT_EQ(defs().primaryKey("ACTA").size(), 7);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ACTA"), 2);
    // HACTA is still re-keyed, so ACTA's failure does not stop the tables after it.
    EXPECT_EQ(defs().primaryKeyName("HACTA"), "PK_HACTA");
}

// An installation made before the asset tables took empty texts: the next run relaxes them, and
// an asset row with blank fields can be stored.
TEST_F(SchemaTest, AnExistingInstallationsAssetTablesTakeEmptyTexts)
{
    // After a first install, three fields of each asset table are made strict again to stand for
    // an older installation.
    ASSERT_EQ(install(), QStringList());
    for (const char *table : {"F971MOV_IME", "HF971MOV_IME", "F971MOVDA_IME", "HF971MOVDA_IME"})
        for (const char *field : {"saldoini", "RetVentas", "SaldoFin"})
            defs().setAllowZeroLength(table, field, false);
    // The row leaves every amount empty, so it throws a JetError while any of those fields refuses
    // a zero-length text.
    const auto row = [&] {
        db->Execute("INSERT INTO F971MOV_IME VALUES (6, '20100066603', '2004', '0971', 0, '317', '1', '', '', '', '', "
                    "'', '', '', '', '', '', '000000')",
                    db::dbFailOnError);
    };
    EXPECT_THROW(row(), db::JetError);

    // The second install must relax the fields again and report nothing.
    ASSERT_EQ(install(), QStringList());
    for (const char *table : {"F971MOV_IME", "HF971MOV_IME", "F971MOVDA_IME", "HF971MOVDA_IME"})
        for (const db::FieldInfo &f : defs().fields(table))
            if (f.name.compare("saldoini", Qt::CaseInsensitive) == 0 || f.name.compare("SaldoFin", Qt::CaseInsensitive) == 0)
                EXPECT_TRUE(f.allowZeroLength) << table << "." << f.name.toStdString();
    // This succeeds only if every emptied field of F971MOV_IME accepts '', RetVentas included,
    // which the loop above does not check.
    EXPECT_NO_THROW(row());
    // The working copy of the monthly rows keeps refusing them.
    EXPECT_THROW(db->Execute("INSERT INTO TMPACTA (per_pag, saluti, tipo_asist) VALUES ('200401', '', '4')",
                             db::dbFailOnError),
                 db::JetError);
}

// Tables that were there before the run: their chosen text fields take a
// zero-length text again, and their Byte and Date fields get the checks that
// new tables have; rows stay. A table whose rows the checks refuse is reported
// and kept as it was.
TEST_F(SchemaTest, ASecondRunRelaxesAndChecksTheTablesThatWereThere)
{
    // One field in each of five tables is made strict, and type checks are removed from three
    // tables.
    ASSERT_EQ(install(), QStringList());
    const struct {
        const char *table, *field;
    } strict[] = {{"F971CASEF", "des_razon"}, {"TMPF971REDUIT", "des_nom_razon"}, {"HF971VEHIC", "por_deprec"},
                  {"F971BALANCE", "indica"}, {"TMPF971BALANCE", "descrip"}};
    for (const auto &s : strict)
        defs().setAllowZeroLength(s.table, s.field, false);
    for (const char *t : {"F971REDUIT", "HF971REDUIT", "F971NODOMIC"})
        oldschema::removeTypeChecks(*db, t);
    // This row fits the program's checks, so F971REDUIT can take them back.
    db->Execute("INSERT INTO F971REDUIT (tip_doc_d, doc_id_d, periodo, formulario, semana, tipo_doc, nro_doc, "
                "fec_dist_div, fec_pago, cnumero) VALUES (6, '20100066603', '2004', '0971', 0, 1, '0123', "
                "#3/1/2004#, #3/15/2004#, '000000')", db::dbFailOnError);
    // tipo_doc 300 and fec_pago 'pronto' are stored only because HF971REDUIT has no checks;
    // restoring them must fail there.
    db->Execute("INSERT INTO HF971REDUIT (tip_doc_d, doc_id_d, periodo, formulario, semana, correl, tipo_doc, "
                "nro_doc, fec_dist_div, fec_pago, cnumero) VALUES (6, '20100066603', '2004', '0971', 0, '001', 300, "
                "'0123', #3/1/2004#, 'pronto', '000000')", db::dbFailOnError);
    // The inserted rows start with tip_doc_d 6, so this picks them out to show that no row
    // changes.
    const QStringList rows = snapshot().filter(QRegularExpression("^6\\|"));

    const QStringList failures = install();
    ASSERT_EQ(failures.size(), 1) << failures.join('\n').toStdString();
    // Only HF971REDUIT fails, with the table named in brackets; F971REDUIT and F971NODOMIC take
    // their checks back.
    EXPECT_EQ(failures[0], "Error de Instalación: 3349 - Numeric field overflow. [HF971REDUIT]");
    for (const auto &s : strict) {
        SCOPED_TRACE(s.table);
        for (const db::FieldInfo &f : defs().fields(s.table))
            if (f.name.compare(s.field, Qt::CaseInsensitive) == 0)
                EXPECT_TRUE(f.allowZeroLength);
    }
    EXPECT_EQ(snapshot().filter(QRegularExpression("^6\\|")), rows);
    // Each statement must be refused with the given number: 256 is one past the Byte range,
    // 'pronto' is not a date, and Semana 300 overflows a Byte.
    struct Refused {
        const char *sql;
        int error;
    } refused[] = {
        {"UPDATE F971REDUIT SET tip_doc_d = 256", db::err::NumericOverflow},
        {"UPDATE F971REDUIT SET fec_pago = 'pronto'", db::err::ConversionError},
        {"INSERT INTO F971NODOMIC (tip_doc_d, doc_id_d, Periodo, formulario, Semana, tipo_doc, nro_doc, cnumero) "
         "VALUES (6, '20100066603', '2004', '0971', 300, '1', '2', '000000')", db::err::NumericOverflow},
    };
    for (const Refused &r : refused) {
        SCOPED_TRACE(r.sql);
        // try/catch takes the place of EXPECT_THROW so the error number can be checked.
        try {
            db->Execute(r.sql, db::dbFailOnError);
            ADD_FAILURE() << "written";
        } catch (const db::JetError &e) {
            EXPECT_EQ(e.number(), r.error);
        }
    }
    db->Execute("UPDATE HF971REDUIT SET fec_pago = 'tarde'", db::dbFailOnError); // kept without its checks
}

// Only a group's first table is looked at; a table named in lower case counts.
TEST_F(SchemaTest, CreatesAGroupOnlyWhenItsTestTableIsAbsent)
{
    // F971CASEF is its group's test table, so its presence, even with one unrelated column, keeps
    // TMPF971CASEF and HF971CASEF from being created and leaves F971CASEF unchanged.
    db->Execute("CREATE TABLE F971CASEF (x TEXT(1))");
    // A lower-case name still counts as present; the table starts empty, yet 334 rows are expected
    // afterwards, so the rows are loaded into the existing table.
    db->Execute("CREATE TABLE f971balcuen (codigo TEXT(4), descrip TEXT(100), indica TEXT(1))");
    db->Execute("ALTER TABLE f971balcuen ADD CONSTRAINT PK_F971BALCUEN PRIMARY KEY (codigo)");
    // A copy of a missing group's test table that is there already keeps what it has.
    db->Execute("CREATE TABLE HF971VEHIC (y TEXT(2))");

    EXPECT_EQ(install(), QStringList());
    EXPECT_FALSE(defs().exists("TMPF971CASEF"));
    EXPECT_FALSE(defs().exists("HF971CASEF"));
    EXPECT_EQ(defs().fields("F971CASEF").size(), 1u);
    // F971VEHIC was absent, so its group is created, but HF971VEHIC keeps the single column it
    // had.
    EXPECT_TRUE(defs().exists("F971VEHIC"));
    EXPECT_EQ(defs().fields("HF971VEHIC").size(), 1u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM F971BALCUEN"), 334);
}

} // namespace
