// Writing one box row.

#include "tests/declaration/FormFixture.h"

#include "declaration/store/Almacen.h"
#include "declaration/store/FilaCasilla.h"
#include "platform/db/Recordset.h"

namespace {
// The declarant's RUC, stored in DET as DOC_ID_D. The check at 77 shows that a copy with a leading
// space is stored trimmed back to this value.
const QString kRuc = QStringLiteral("20512345671");
const QString kPeriodo = QStringLiteral("2004");
} // namespace

// Adds a reader that brings back every DET row of one box, so each test can check what
// GrabarCasilla wrote.
class GrabarCasilla : public FormFixture {
protected:
    // valor holds I_VALOR as text and idcasilla holds IDCASILLA. cnumeroBien is true when the
    // stored CNUMERO equals the one computed again from the row's current DET columns.
    struct Fila {
        QString valor, idcasilla;
        bool cnumeroBien;
    };
    std::vector<Fila> filas(const QString &casilla)
    {
        std::vector<Fila> r;
        // Rows come back ordered by DOC_ID_D. When two declarants share a box, index 0 is the
        // smaller RUC: "20512345671" sorts before "20600987659" in SegundaLlamadaEditaLaFila.
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM DET WHERE CASILLA='") + casilla
                                                + QStringLiteral("' ORDER BY DOC_ID_D"),
                                            db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            // The check number stored is the one of the row as it stands.
            const bool bien = rs->field(QStringLiteral("CNUMERO")).toString()
                              == core::CalculaCNumero(*rs, core::ColumnasCNumero::DET);
            r.push_back({rs->field(QStringLiteral("I_VALOR")).toString(), rs->field(QStringLiteral("IDCASILLA")).toString(),
                         bien});
        }
        return r;
    }
};

// Each blank form makes the call return false: a null variant, an empty string, runs of spaces, a
// single tab, newline or CR, and the eight-underscore mask with or without surrounding spaces.
TEST_F(GrabarCasilla, ValoresEnBlancoNoEscribenNada)
{
    Frm869 f;
    for (const db::Variant &v : {db::Variant(), db::Variant(QString()), db::Variant(QStringLiteral(" ")),
                                 db::Variant(QStringLiteral("   ")), db::Variant(QStringLiteral("\t")),
                                 db::Variant(QStringLiteral("\n")), db::Variant(QStringLiteral("\r")),
                                 db::Variant(QStringLiteral("________")), db::Variant(QStringLiteral(" ________ "))})
        EXPECT_FALSE(f.almacen().GrabarCasilla(QStringLiteral("300"), v, kRuc, kPeriodo)) << v.toString().toStdString();
    // No DET row exists for box 300, so none of the rejected calls inserted anything.
    EXPECT_TRUE(filas(QStringLiteral("300")).empty());

    // A blank value leaves an existing row as it is.
    ASSERT_TRUE(f.almacen().GrabarCasilla(QStringLiteral("300"), QStringLiteral("5"), kRuc, kPeriodo));
    EXPECT_FALSE(f.almacen().GrabarCasilla(QStringLiteral("300"), QStringLiteral(" "), kRuc, kPeriodo));
    // The row written with "5" is still the only row, and its value has not changed.
    ASSERT_EQ(filas(QStringLiteral("300")).size(), 1u);
    EXPECT_EQ(filas(QStringLiteral("300"))[0].valor, QStringLiteral("5"));
}

// Each case gives box, input, expected I_VALOR and expected IDCASILLA. For example, "(5,000)" is
// stored as "-5000" under id "05", while box 225 keeps "1,234" as text. "0123" and "0009" lose
// their leading zeros, but "010101" and "01" do not.
TEST_F(GrabarCasilla, FormaGuardadaEIdentificador)
{
    const struct {
        const char *casilla, *valor, *guardado, *id;
    } casos[] = {
        {"180", "1,500", "1500", "05"},  {"181", "(5,000)", "-5000", "05"}, {"300", "1,234", "1234", "01"},
        {"225", "1,234", "1,234", "01"}, {"028", "0123", "123", "01"},      {"812", "010101", "010101", "01"},
        {"871", "01", "01", "01"},       {"599", "ABC", "ABC", "01"},       {"260", "0009", "9", "01"},
        {"255", "20041115", "20041115", "01"},
    };
    Frm869 f;
    for (const auto &c : casos) {
        const QString casilla = QString::fromLatin1(c.casilla);
        ASSERT_TRUE(f.almacen().GrabarCasilla(casilla, QString::fromLatin1(c.valor), QStringLiteral(" ") + kRuc,
                                              kPeriodo + QStringLiteral(" ")));
        const auto r = filas(casilla);
        ASSERT_EQ(r.size(), 1u) << c.casilla;
        EXPECT_EQ(r[0].valor, QString::fromLatin1(c.guardado)) << c.casilla;
        EXPECT_EQ(r[0].idcasilla, QString::fromLatin1(c.id)) << c.casilla;
        EXPECT_TRUE(r[0].cnumeroBien) << c.casilla;
    }
    auto rs = database()->OpenRecordset(QStringLiteral("SELECT * FROM DET WHERE CASILLA='180'"), db::dbOpenSnapshot);
    EXPECT_EQ(rs->field(QStringLiteral("DOC_ID_D")).toString(), kRuc);
    EXPECT_EQ(rs->field(QStringLiteral("PERIODO")).toString(), kPeriodo);
    // The same row also carries TIP_DOC_D 6 and form code "0971", which the caller never passed
    // in.
    EXPECT_EQ(rs->field(QStringLiteral("TIP_DOC_D")).toDouble(), 6);
    EXPECT_EQ(rs->field(QStringLiteral("FORMULARIO")).toString(), QStringLiteral("0971"));
}

// A second write to the same box and declarant edits the existing row, and that edit gets a
// correct CNUMERO. Writes for different RUCs give one row each.
TEST_F(GrabarCasilla, SegundaLlamadaEditaLaFila)
{
    Frm869 f;
    ASSERT_TRUE(f.almacen().GrabarCasilla(QStringLiteral("300"), QStringLiteral("10"), kRuc, kPeriodo));
    ASSERT_TRUE(f.almacen().GrabarCasilla(QStringLiteral("300"), QStringLiteral("2,000"), kRuc, kPeriodo));
    // Another declarant's box is its own row.
    ASSERT_TRUE(f.almacen().GrabarCasilla(QStringLiteral("300"), QStringLiteral("7"), QStringLiteral("20600987659"),
                                          kPeriodo));
    const auto r = filas(QStringLiteral("300"));
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].valor, QStringLiteral("2000"));
    EXPECT_TRUE(r[0].cnumeroBien);
    EXPECT_EQ(r[1].valor, QStringLiteral("7"));
}

// The second write must find the row written with "O'BRIEN" and replace it, not add a second row.
TEST_F(GrabarCasilla, ApostrofeEnElValorYLaClave)
{
    Frm869 f;
    ASSERT_TRUE(f.almacen().GrabarCasilla(QStringLiteral("211"), QStringLiteral("O'BRIEN"), kRuc, kPeriodo));
    ASSERT_TRUE(f.almacen().GrabarCasilla(QStringLiteral("211"), QStringLiteral("D'ARCY"), kRuc, kPeriodo));
    const auto r = filas(QStringLiteral("211"));
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].valor, QStringLiteral("D'ARCY"));
}

// The assistants' variant of the same writer: every value an amount under "01", and a lone
// control character is a value.
TEST_F(GrabarCasilla, VarianteDeLosAsistentes)
{
    using declaracion::GrabaFilaCasilla;
    using declaracion::kCasillaAsistente;
    // Box 225 is stored as "1234" here, not "1,234" as in FormaGuardadaEIdentificador. Every box,
    // 180 included, gets id "01".
    const struct {
        const char *casilla, *valor, *guardado;
    } casos[] = {
        {"520", "2,500", "2500"}, {"521", "0", "0"}, {"180", "1,500", "1500"}, {"225", "1,234", "1234"},
        {"546", "\t", "\t"},    {"547", "\n", "\n"}, {"548", "\r", "\r"},
    };
    for (const auto &c : casos) {
        const QString casilla = QString::fromLatin1(c.casilla);
        ASSERT_TRUE(GrabaFilaCasilla(casilla, QString::fromLatin1(c.valor), QStringLiteral(" ") + kRuc, kPeriodo,
                                     kCasillaAsistente))
            << c.casilla;
        const auto r = filas(casilla);
        ASSERT_EQ(r.size(), 1u) << c.casilla;
        EXPECT_EQ(r[0].valor, QString::fromLatin1(c.guardado)) << c.casilla;
        EXPECT_EQ(r[0].idcasilla, QStringLiteral("01")) << c.casilla;
        EXPECT_TRUE(r[0].cnumeroBien) << c.casilla;
    }
    // Only these four blank forms are checked here. A lone tab, newline or CR is accepted above.
    for (const db::Variant &v : {db::Variant(), db::Variant(QString()), db::Variant(QStringLiteral("  ")),
                                 db::Variant(QStringLiteral("________"))})
        EXPECT_FALSE(GrabaFilaCasilla(QStringLiteral("530"), v, kRuc, kPeriodo, kCasillaAsistente));
    EXPECT_TRUE(filas(QStringLiteral("530")).empty());
}
