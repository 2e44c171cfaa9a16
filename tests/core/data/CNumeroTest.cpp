/*
 * Pins core::CalculaCNumero, which turns the current buffer of a recordset into a six-digit check
 * text. The first n columns are added as numbers, and the last three digits of that sum give the
 * first half. The later columns, except the check column, are added as character codes weighted by
 * their position, and the last three digits of that sum give the second half. Each test fills rows
 * through AddNew or Edit and cancels any row it does not store. The cases are traced by hand, so
 * changing a count, a weight or the rounding moves a visible digit.
 */
#include "core/data/CNumero.h"
#include "platform/db/Recordset.h"
#include "tests/core/CoreInstalacion.h"

#include <QDateTime>
#include <vector>

// Only names the tests; the installation, the run-time values and the message capture come from
// CoreInstalacion.
class CNumero : public CoreInstalacion {};

// The vehicle row whose check number is worked out by hand: 6 + RUC + 2004 + 971 + 0
// over the seven leading columns (A3 and AB1234 are no numbers), then TOYOTA, 2001
// and 40.00 character by character.
TEST_F(CNumero, VehicleRowBeingAddedAndThenEdited)
{
    // A dynaset lets the same recordset add a row, store it and later edit it.
    auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM F971VEHIC"), db::dbOpenDynaset);
    rs->AddNew();
    rs->setField(QStringLiteral("tip_doc_d"), 6);
    rs->setField(QStringLiteral("doc_id_d"), QStringLiteral("20512345000"));
    rs->setField(QStringLiteral("periodo"), QStringLiteral("2004"));
    rs->setField(QStringLiteral("formulario"), QStringLiteral("0971"));
    rs->setField(QStringLiteral("semana"), 0);
    rs->setField(QStringLiteral("cod_categ"), QStringLiteral("A3"));
    rs->setField(QStringLiteral("des_placa"), QStringLiteral("AB1234"));
    rs->setField(QStringLiteral("des_marca"), QStringLiteral("TOYOTA"));
    rs->setField(QStringLiteral("anho_adquisic"), QStringLiteral("2001"));
    rs->setField(QStringLiteral("por_deprec"), QStringLiteral("40.00"));
    // The seven value columns add up to 20512348981, whose last three digits are the 981 that
    // opens the result; 839 comes from the three character columns.
    const QString cnumero = core::CalculaCNumero(*rs, core::ColumnasCNumero::F971VEHIC);
    EXPECT_EQ(cnumero, QStringLiteral("981839"));
    // Stored with its check text, so the reopened recordset below reads a row whose cnumero
    // already holds 981839.
    rs->setField(QStringLiteral("cnumero"), cnumero);
    rs->Update();
    rs->Close();

    // Editing: the buffer's new value counts, not the stored one; the stored
    // check column never does.
    rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM F971VEHIC"), db::dbOpenDynaset);
    // Makes sure the stored row is current before reading it; it still gives 981839 although its
    // cnumero column is filled, which shows that column is left out of both sums.
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(core::CalculaCNumero(*rs, core::ColumnasCNumero::F971VEHIC), QStringLiteral("981839"));
    // From here the sum reads the edit buffer, so the changed brand counts before any Update.
    rs->Edit();
    rs->setField(QStringLiteral("des_marca"), QStringLiteral("NISSAN"));
    // NISSAN: 78 + 73*2 + 83*3 + 83*4 + 65*5 + 78*6 = 1598, plus 486 and 718.
    EXPECT_EQ(core::CalculaCNumero(*rs, core::ColumnasCNumero::F971VEHIC), QStringLiteral("981802"));
}

// Each table's count of leading columns, pinned by a row whose check number is worked out by
// hand from its columns in the table's order: a count one more or one less moves a number or a
// name from one half to the other and changes the result.
TEST_F(CNumero, EachTableWithItsCountOfLeadingColumns)
{
    // A default Variant is a null column, which adds nothing in either half.
    const db::Variant o; // Null
    const QString ruc = QStringLiteral("20512345000");
    const db::Variant marzo1(QDateTime(QDate(2004, 3, 1), QTime(0, 0)));
    const db::Variant marzo15(QDateTime(QDate(2004, 3, 15), QTime(0, 0)));
    // n is the table's own count from ColumnasCNumero, so each case checks that count against a
    // result worked out by hand.
    const struct {
        const char *tabla;
        qint16 n;
        std::vector<db::Variant> valores; // every column but the check column, in the table's order
        const char *esperado;
    } casos[] = {
        // V = RUC + 6 + 2004 + 971 (28/03/2005 is no number) = ...981; C = 02, 778899, 12345, 0, 0.
        {"CAB", core::ColumnasCNumero::CAB, {ruc, 6, "2004", "0971", "28/03/2005", "02", "778899", "12345", o, 0, "0"}, "981203"},
        {"DET", core::ColumnasCNumero::DET, {ruc, 6, "2004", "0971", "113", "4200", "01"}, "294146"},
        {"HDET", core::ColumnasCNumero::HDET, {6, ruc, "2004", "0971", "001", "806", "12345", "01", 0}, "133194"},
        {"ACTA", core::ColumnasCNumero::ACTA, {6, ruc, "2004", "0971", "200401", "4", "100", o, o, o, 1.5}, "382641"},
        {"F971CASEF", core::ColumnasCNumero::F971CASEF,
         {6, ruc, "2004", "0971", 0, "301", 6, "20600987659", "2", o, o, o, "EMPRESA SAC", "9601"}, "947034"},
        {"F971REDUIT", core::ColumnasCNumero::F971REDUIT,
         {6, ruc, "2004", "0971", 0, 1, "44123456", "1", "PEREZ", "GOMEZ", "ANA", o, marzo1, "1000", "41", marzo15},
         "439816"},
        {"F971GNDOMRRTA", core::ColumnasCNumero::F971GNDOMRRTA,
         {6, ruc, "2004", "0971", 0, "7", "A123", "12", "30", "1000", "1000", "300"}, "000400"},
        {"F971BALANCE", core::ColumnasCNumero::F971BALANCE,
         {6, ruc, "2004", "0971", "1011", "250.75", o, o, o, o, o, o, o, o, o, o, o, o, o, "1"}, "992126"},
        {"F971MOV_IME", core::ColumnasCNumero::F971MOV_IME,
         {6, ruc, "2004", "0971", 0, "317", "01", "1000", o, o, o, o, o, o, o, o, "1000"}, "299962"},
        {"F971MOVDA_IME", core::ColumnasCNumero::F971MOVDA_IME,
         {6, ruc, "2004", "0971", 0, "328", "02", "500", "50", o, o, o, o, o, o, o, o, "550"}, "311745"},
        {"F971NODOMIC", core::ColumnasCNumero::F971NODOMIC,
         {6, ruc, "2004", "0971", 0, "7", "X99", "ACME LTD", "9249", "MAIN ST 1", "0", "100", "30"}, "988160"},
        {"F971VEHIC", core::ColumnasCNumero::F971VEHIC,
         {6, ruc, "2004", "0971", 0, "A3", "AB1234", "TOYOTA", "2001", "40.00"}, "981839"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tabla);
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM ") + QLatin1String(c.tabla), db::dbOpenDynaset);
        // Guards the case list against the table. Values are written by index, so a missing or
        // extra value would shift every later column and the check column would no longer be last.
        ASSERT_EQ(rs->fieldCount(), int(c.valores.size()) + 1);
        rs->AddNew();
        for (size_t i = 0; i < c.valores.size(); ++i)
            rs->setField(int(i), c.valores[i]);
        EXPECT_EQ(core::CalculaCNumero(*rs, c.n), QString::fromLatin1(c.esperado));
        // Nothing is stored, so the next case and later tests see the table as it was.
        rs->CancelUpdate();
    }
}

// A six-column table of its own lets n move across every column, from 0 up to past the end.
class CNumeroCasos : public CoreInstalacion {
protected:
    void SetUp() override
    {
        CoreInstalacion::SetUp();
        // A text, a DOUBLE and a DATE column cover numbers held as text, doubles and dates. Two
        // long text columns come next, and cnumero is last, as in the program's tables.
        database()->Execute(QStringLiteral(
            "CREATE TABLE CNCASO (v1 TEXT(200), v2 DOUBLE, v3 DATE, t1 TEXT(255), t2 TEXT(255), cnumero TEXT(6))"));
    }
};

TEST_F(CNumeroCasos, ValueAndCharacterSums)
{
    const db::Variant nulo;
    const db::Variant fecha(QDateTime(QDate(2004, 12, 31), QTime(10, 30)));
    const QString ff(200, QChar(0xff)); // 200 x code 255: products far above 16 bits
    const struct {
        const char *nombre;
        db::Variant v1, v2, v3, t1, t2;
        qint16 n;
        const char *esperado;
    } casos[] = {
        {"text 0971 adds 971", "0971", nulo, nulo, nulo, nulo, 3, "971000"},
        {"blanks around 12", " 12 ", 0.0, nulo, nulo, nulo, 3, "012000"},
        {"A3 adds nothing", "A3", 5.0, nulo, nulo, nulo, 3, "005000"},
        {"null adds nothing", nulo, 7.0, nulo, nulo, nulo, 3, "007000"},
        {"date as yyyymmdd", nulo, nulo, fecha, nulo, nulo, 3, "231000"},
        {"negative sum", "-5", nulo, nulo, nulo, nulo, 3, "005000"},
        {"only the last three digits", "123456", 1.0, nulo, nulo, nulo, 3, "457000"},
        {"fractions, half away from zero", "2.25", 0.25, nulo, nulo, nulo, 3, "003000"},
        {"negative half", "-2.25", -0.25, nulo, nulo, nulo, 3, "003000"},
        {"no groups, exponents, signs or hex", "1,000", nulo, nulo, "1e3", nulo, 4, "000000"},
        {"currency sign", "$5", nulo, nulo, nulo, nulo, 3, "000000"},
        {"hexadecimal", "&H10", nulo, nulo, nulo, nulo, 3, "000000"},
        {"each field restarts at 1", nulo, nulo, nulo, "AB", "AB", 3, "000394"},
        {"code page 1252", nulo, nulo, nulo, QStringLiteral("Ñ"), QStringLiteral("€"), 3, "000337"},
        {"outside the code page", nulo, nulo, nulo, QStringLiteral("Ω"), nulo, 3, "000063"},
        {"texts are trimmed", nulo, nulo, nulo, "  A  ", nulo, 3, "000065"},
        {"empty and null fields", nulo, nulo, nulo, "", nulo, 3, "000000"},
        {"a 200-character field", nulo, nulo, nulo, ff, nulo, 3, "000500"},
        {"numbers as characters", nulo, nulo, nulo, "40.00", nulo, 3, "000718"},
        {"n = columns - 1", "1", 2.0, nulo, "7", "AB", 5, "010000"},
        {"n = columns: the check column stays out", "1", 2.0, nulo, "7", "8", 6, "018000"},
        {"n beyond the columns", "1", 2.0, nulo, "7", "8", 40, "018000"},
        {"n = 0", "AB", nulo, nulo, nulo, nulo, 0, "000197"},
    };
    for (const auto &c : casos) {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM CNCASO"), db::dbOpenDynaset);
        rs->AddNew();
        rs->setField(0, c.v1);
        rs->setField(1, c.v2);
        rs->setField(2, c.v3);
        rs->setField(3, c.t1);
        rs->setField(4, c.t2);
        // Gives the check column a value that would show if it were counted. With n = 6, 1 + 2 + 7
        // + 8 + 999 = 1017 would give 017, but the case expects 018.
        rs->setField(5, QStringLiteral("999"));
        // Some traces: "AB" is 65*1 + 66*2 = 197, and twice that is 394. Ñ and € in code page 1252
        // are 209 and 128, each at position 1, so 337. Ω counts as 63. The 200 characters of code
        // 255 weigh 255*20100 = 5125500, so 500. The date counts as 20041231, so 231. 2.25 + 0.25
        // = 2.5 rounds to 3, and -2.5 also gives 3.
        EXPECT_EQ(core::CalculaCNumero(*rs, c.n), QString::fromLatin1(c.esperado)) << c.nombre;
        // Cancelled, so each case starts from an empty buffer.
        rs->CancelUpdate();
    }
}
