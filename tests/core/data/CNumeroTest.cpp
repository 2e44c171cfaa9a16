#include "core/data/CNumero.h"
#include "platform/db/Recordset.h"
#include "tests/core/CoreInstalacion.h"

#include <QDateTime>

class CNumero : public CoreInstalacion {};

// The vehicle row whose check number is worked out by hand: 6 + RUC + 2004 + 971 + 0
// over the seven leading columns (A3 and AB1234 are no numbers), then TOYOTA, 2001
// and 40.00 character by character.
TEST_F(CNumero, VehicleRowBeingAddedAndThenEdited)
{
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
    const QString cnumero = core::CalculaCNumero(*rs, core::ColumnasCNumero::F971VEHIC);
    EXPECT_EQ(cnumero, QStringLiteral("981839"));
    rs->setField(QStringLiteral("cnumero"), cnumero);
    rs->Update();
    rs->Close();

    // Editing: the buffer's new value counts, not the stored one; the stored
    // check column never does.
    rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM F971VEHIC"), db::dbOpenDynaset);
    ASSERT_FALSE(rs->EOF_());
    EXPECT_EQ(core::CalculaCNumero(*rs, core::ColumnasCNumero::F971VEHIC), QStringLiteral("981839"));
    rs->Edit();
    rs->setField(QStringLiteral("des_marca"), QStringLiteral("NISSAN"));
    // NISSAN: 78 + 73*2 + 83*3 + 83*4 + 65*5 + 78*6 = 1598, plus 486 and 718.
    EXPECT_EQ(core::CalculaCNumero(*rs, core::ColumnasCNumero::F971VEHIC), QStringLiteral("981802"));
}

class CNumeroCasos : public CoreInstalacion {
protected:
    void SetUp() override
    {
        CoreInstalacion::SetUp();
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
        rs->setField(5, QStringLiteral("999"));
        EXPECT_EQ(core::CalculaCNumero(*rs, c.n), QString::fromLatin1(c.esperado)) << c.nombre;
        rs->CancelUpdate();
    }
}
