// The installed rows: counts per list, the fixed-width texts character for
// character, the chart of accounts, and how existing rows are treated.

#include "tests/installer/InstallerFixture.h"

#include "platform/db/Recordset.h"

#include <QCryptographicHash>

namespace {

// Adds two readers over the fixture's database: the parameter text of one list and key, and a
// single digest of a whole query, so that hundreds of installed rows can be checked against one
// stored value.
class InstalledRowsTest : public InstallerFixture {
protected:
    QString funcion(const QString &list, const QString &key)
    {
        return value(QStringLiteral("SELECT Funcion FROM PARAM WHERE Numero='%1' AND Argumento='%2'").arg(list, key));
    }

    // SHA-256 of "col|col|...\n" over the rows of the query.
    QString digest(const QString &sql)
    {
        QCryptographicHash h(QCryptographicHash::Sha256);
        // Each field is turned to text, the fields are joined with '|', and each row ends with a
        // newline. Column order and the query's ORDER BY therefore both change the result. A query
        // with no rows gives the digest of no input at all.
        auto rs = db->OpenRecordset(sql, db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList v;
            for (int i = 0; i < rs->fieldCount(); ++i)
                v << rs->field(i).toString();
            h.addData((v.join('|') + '\n').toUtf8());
        }
        return QString::fromLatin1(h.result().toHex());
    }
};

// The codes are already quoted and separated by commas, so the text goes straight into an IN (...)
// clause.
const char *const kLists = "'996','992','916','930','918','919','926','927','044','975'";

TEST_F(InstalledRowsTest, WritesEveryListWithItsCount)
{
    // Every test in this file first requires install to return an empty list.
    ASSERT_EQ(install(), QStringList());
    const std::pair<const char *, int> lists[] = {{"996", 23}, {"992", 1}, {"916", 1}, {"930", 17}, {"918", 8},
                                                  {"919", 8},  {"926", 7}, {"927", 2}, {"044", 15}, {"975", 12}};
    for (const auto &[list, n] : lists)
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARAM WHERE Numero='%1'").arg(list)), n) << list;
    EXPECT_EQ(funcion("404", "20040101"), "00003200.00");
    EXPECT_EQ(value("SELECT Correl_param FROM PARAM WHERE Numero='404' AND Argumento='20040101'"), "011");
    // Counts the report rows whose code is RPJ01 followed by anything, with * as the wildcard.
    // There are four such rows.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Reportes WHERE CodRep LIKE 'RPJ01*'"), 4);
    EXPECT_EQ(count("SELECT COUNT(*) FROM F971BALCUEN"), 334);

    // Each query counts the rows whose Funcion length differs from the given width, so a result of
    // 0 means every row of that list has exactly that length. Lists 992, 916 and 975 are not
    // checked for width.
    const std::pair<const char *, int> widths[] = {{"996", 25}, {"930", 83}, {"918", 106}, {"919", 71},
                                                   {"926", 71}, {"927", 41}, {"044", 130}};
    for (const auto &[list, width] : widths)
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PARAM WHERE Numero='%1' AND len(Funcion)<>%2")
                            .arg(list).arg(width)),
                  0)
            << list;
}

// One row of each fixed-width builder, written out in full, then a digest over
// all the parameter rows, computed from the same tables independently.
TEST_F(InstalledRowsTest, FixedWidthTextsMatchCharacterForCharacter)
{
    ASSERT_EQ(install(), QStringList());
    // Padding is written as counted spaces. For example, the 930 row with key 16 is 27 letters,
    // then 43 spaces, then the 13 characters "100.00 004.99", which makes 83 in all: the width
    // checked for list 930. In the same way, "OTROS" is 5 letters plus 78 spaces.
    const QString b = QStringLiteral(" ");
    struct Row { const char *list, *key; QString funcion; const char *correl; };
    const Row rows[] = {
        {"996", "282", "F971CASEF      R 1000   6", ""},
        {"996", "313", "HF793FIDEICOM  R 1000  10", ""},
        {"996", "314", "F889CABREG     R 1000   6", "000"},
        {"992", "0971", "1", ""},
        {"916", "20030101", "000.04100", ""},
        {"930", "16", "INTERESES CREDITOS EXTERNOS" + b.repeated(43) + "100.00 004.99", ""},
        {"930", "99", "OTROS" + b.repeated(78), ""},
        {"918", "02", "PARTICIPACION EN LA EMPRESA DEL EXTERIOR - ACCIONES" + b.repeated(54) + "1", ""},
        {"919", "04", "PRESTAMOS" + b.repeated(60) + "01", ""},
        {"926", "03", "ACTIVOS MOBILIARIOS(CERTIFICADOS,ACCIONES O BONOS DE TITULIZACION)   11", ""},
        {"927", "01", "EMPRESA EMISORA O SOCIEDAD TITULIZADORA  ", ""},
        {"927", "02", "SOCIEDADES DE PROPOSITO ESPECIAL - S.A.C.", ""},
        {"044", "6",
         "REG. UNICO DE CONTRIBUYENTES   RUC           11 000110 01 000001000001100111011111010111110111"
             + b.repeated(31) + "0 5 1",
         "010"},
        {"044", "-",
         "SIN DOCUMENTO" + b.repeated(30) + "  15 000000 00 000000000000100000000000000000000000" + b.repeated(31)
             + "0 0 1",
         "001"},
        {"044", "1",
         "LIBRETA ELECTORAL O DNI        L.E / DNI   2 08 111110 03 111111111111111111111111110111110111"
             + b.repeated(31) + "1 5 1",
         "002"},
        {"975", "200412", "165.203249", "060"},
    };
    for (const Row &r : rows) {
        EXPECT_EQ(funcion(r.list, r.key), r.funcion) << r.list << " " << r.key;
        // Where correl is empty, the stored Correl_param must read back as empty text.
        EXPECT_EQ(value(QStringLiteral("SELECT Correl_param FROM PARAM WHERE Numero='%1' AND Argumento='%2'")
                            .arg(r.list, r.key)),
                  QString::fromLatin1(r.correl))
            << r.list << " " << r.key;
    }
    // The single 404 row for 20040101 is digested together with the ten lists. Ordering by Numero
    // and then Argumento makes the line order independent of the order in which the rows were
    // stored.
    EXPECT_EQ(digest(QStringLiteral("SELECT Numero, Argumento, Funcion, Correl_param FROM PARAM WHERE Numero IN "
                                    "(%1) OR (Numero='404' AND Argumento='20040101') ORDER BY Numero, Argumento")
                         .arg(kLists)),
              "c2c33524aec5adce4b0e161eef76a9d834be6a9d2c47f0638279beaaec829073");
}

TEST_F(InstalledRowsTest, WritesTheReportCatalogueAndTheChartOfAccounts)
{
    ASSERT_EQ(install(), QStringList());
    EXPECT_EQ(value("SELECT DescRep FROM Reportes WHERE CodRep='RPJ014'"), "Renta Persona Jurídica 2004 - Declaración");
    EXPECT_EQ(value("SELECT DescRep FROM Reportes WHERE CodRep='RPJ015'"), "Reporte de Envío 2004 -  0971");
    EXPECT_EQ(value("SELECT DescRep FROM Reportes WHERE CodRep='RPJ016'"),
              "Renta Persona Jurídica 2004 - Declaración y anexos");
    EXPECT_EQ(value("SELECT DescRep FROM Reportes WHERE CodRep='RPJ017'"),
              "0971 - Errores Import. Detalle Casillas Est.Finan.");
    EXPECT_EQ(value("SELECT Estado FROM Reportes WHERE CodRep='RPJ017'"), "1");

    // Kinds and the texts kept as the declaration program has always shown them.
    const std::pair<const char *, int> kinds[] = {{"1", 42}, {"2", 173}, {"3", 117}, {"4", 1}, {"5", 1}};
    // The five kinds add up to 42+173+117+1+1 = 334 rows, which is the F971BALCUEN total counted
    // in the first test.
    for (const auto &[kind, n] : kinds)
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM F971BALCUEN WHERE indica='%1'").arg(kind)), n) << kind;
    const std::pair<const char *, const char *> quoted[] = {
        {"291", "Provision para devalorizacion de existencias"},
        {"321", "Terrenos."},
        {"3601", "lnmuebles, maquinaria y equipo, leyes de promoción - ACM"},
        {"3602", "Provisión por fluctuación de valor de inmuebles, maquinaria y equipo, leyes de promoción"},
        {"4011", "Impuesto a la ventas"},
        {"689", "Otras provisiones de¡ ejercicio"},
        {"721", "lnmuebles, maquinaria y equipo"},
        {"999", "Otros conceptos extracontables para adiciones y deducciones"},
    };
    for (const auto &[code, descrip] : quoted)
        EXPECT_EQ(value(QStringLiteral("SELECT descrip FROM F971BALCUEN WHERE codigo='%1'").arg(code)),
                  QString::fromUtf8(descrip));
    // Every kind 1 account except 3602 must end in ACM or REIA. The query counts the accounts that
    // end in neither, so it expects none.
    EXPECT_EQ(count("SELECT COUNT(*) FROM F971BALCUEN WHERE indica='1' AND codigo<>'3602' AND "
                    "right(descrip, 3)<>'ACM' AND right(descrip, 4)<>'REIA'"),
              0);
    EXPECT_EQ(value("SELECT MAX(len(descrip)) FROM F971BALCUEN"), "88");
    EXPECT_EQ(digest("SELECT codigo, descrip, indica FROM F971BALCUEN ORDER BY codigo"),
              "f34ee32f0a641deeb6ed11a5b9036810f189bc79fba972773fee0e385e7b9d6f");
}

TEST_F(InstalledRowsTest, OverwritesExistingRowsButKeepsAnIndexCorrelativeAndAReportState)
{
    ASSERT_EQ(install(), QStringList());
    // Prepares a second install: two parameter rows get changed texts and correlatives, a report
    // row gets a changed description and state, an account gets a changed text and kind, and an
    // account is added that the install does not write.
    db->Execute("UPDATE PARAM SET Funcion='1.000000', Correl_param='999' WHERE Numero='975' AND Argumento='200405'",
                db::dbFailOnError);
    db->Execute("UPDATE PARAM SET Funcion='otro', Correl_param='999' WHERE Numero='044' AND Argumento='6'",
                db::dbFailOnError);
    db->Execute("UPDATE Reportes SET DescRep='viejo', Estado=0 WHERE CodRep='RPJ015'", db::dbFailOnError);
    db->Execute("UPDATE F971BALCUEN SET descrip='x', indica='3' WHERE codigo='999'", db::dbFailOnError);
    db->Execute("INSERT INTO F971BALCUEN VALUES ('9999', 'otra', '2')", db::dbFailOnError);
    ASSERT_EQ(install(), QStringList());

    // For list 975 the Funcion is rewritten, but the correlative 999 set above survives. For list
    // 044 key 6, checked below, the correlative is put back to 010.
    EXPECT_EQ(funcion("975", "200405"), "163.993424");
    EXPECT_EQ(value("SELECT Correl_param FROM PARAM WHERE Numero='975' AND Argumento='200405'"), "999");
    EXPECT_EQ(funcion("044", "6").left(28), "REG. UNICO DE CONTRIBUYENTES");
    EXPECT_EQ(value("SELECT Correl_param FROM PARAM WHERE Numero='044' AND Argumento='6'"), "010");
    EXPECT_EQ(value("SELECT DescRep FROM Reportes WHERE CodRep='RPJ015'"), "Reporte de Envío 2004 -  0971");
    // The description is restored, but Estado keeps the 0 written above.
    EXPECT_EQ(value("SELECT Estado FROM Reportes WHERE CodRep='RPJ015'"), "0");
    // The & operator joins indica and descrip into one text, so one check covers both columns: '5'
    // followed by the restored description, replacing the kind 3 and the text 'x' written above.
    EXPECT_EQ(value("SELECT indica & descrip FROM F971BALCUEN WHERE codigo='999'"),
              "5Otros conceptos extracontables para adiciones y deducciones");
    // The added account 9999 is left in place.
    EXPECT_EQ(value("SELECT descrip FROM F971BALCUEN WHERE codigo='9999'"), "otra");
    EXPECT_EQ(count("SELECT COUNT(*) FROM PARAM WHERE Numero='404'"), 5);   // the host's four and 2004
}

} // namespace
