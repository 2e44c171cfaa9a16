// The boxes recomputed from the annex rows, and the price-index update factor of box 128.

#include "tests/declaration/formulas/FormulasFixture.h"

#include "declaration/calc/FactorActualizacion.h"

#include <QGroupBox>

using declaracion::Factor;
using declaracion::FactorActualizacion;

// Adds nothing to FormulasFixture, so every test below uses its helpers on a fresh form.
class Anexos : public FormulasFixture {};

// With no annex rows at all, each formula still writes its box: the boxes shown with a sign come
// out as "(0)", the others as "0".
TEST_F(Anexos, SinFilas)
{
    formulas().Calcular103105(QStringLiteral("103"));
    formulas().Calcular103105(QStringLiteral("105"));
    formulas().Calcular108(QStringLiteral("108"));
    formulas().Calcular128_131(128);
    formulas().Calcular317417(QStringLiteral("317"));
    formulas().Calcular328428(QStringLiteral("328"));
    const std::pair<int, const char *> esperadas[] = {{103, "0"}, {105, "(0)"}, {108, "(0)"}, {128, "(0)"}, {317, "0"}, {328, "(0)"}};
    for (const auto &[n, t] : esperadas)
        EXPECT_EQ(caja(n), QString::fromUtf8(t)) << n;
    EXPECT_EQ(frm().TxtTotalSaldo->text(), QStringLiteral("0"));
    // TxtArrastre2003 stays empty because there is no 879 row for it to show.
    EXPECT_EQ(frm().TxtArrastre2003->text(), QString());
}

// 103 expects 1,500 + 0 + 251 = 1,751 from 520, 530 and 545. 105 expects (40) + 60 = 20, shown in
// parentheses. So 519, 553 and the 521 row inserted straight into DET are left out of both totals.
TEST_F(Anexos, Casillas103y105)
{
    filaCasilla(520, "1500");
    filaCasilla(530, nullptr);       // no amount counts 0
    filaCasilla(545, "250.5");       // rounded to a unit
    filaCasilla(519, "7");           // outside both ranges
    filaCasilla(546, "(40)");
    filaCasilla(552, "60");
    filaCasilla(553, "1000");
    // This row is written with its own column values, not through filaCasilla. Its 9999 is absent
    // from the 1,751.
    sql(QStringLiteral("INSERT INTO DET VALUES ('20100066603', 6, '2004', '0971', '521', '9999', '01', '000000')"));
    formulas().Calcular103105(QStringLiteral("103"));
    formulas().Calcular103105(QStringLiteral("105"));
    EXPECT_EQ(caja(103), QStringLiteral("1,751"));
    EXPECT_EQ(caja(105), QStringLiteral("(20)"));
}

// The same eight annex rows give 108 = (350), TxtTotalSaldo = 1,300 and TxtCasilla884 = 300
// whatever the 879 row holds. TxtArrastre2003 echoes the 879 row and is empty when there is none.
TEST_F(Anexos, Casilla108YCamposDeArrastre)
{
    for (const auto &[n, v] : {std::pair{881, "1000"}, {882, "0"}, {883, "0"}, {884, "300"}, {885, "100"}, {886, "200"},
                               {887, "0"}, {888, "50"}})
        filaCasilla(n, v);
    for (const char *sistema : {"", "0", "1"}) {
        SCOPED_TRACE(sistema);
        // Each pass starts with no 879 row, so the first pass (empty sistema) runs with none and
        // the others with exactly one.
        sql(QStringLiteral("DELETE FROM DET WHERE CASILLA='879'"));
        if (*sistema)
            filaCasilla(879, sistema);
        formulas().Calcular108(QStringLiteral("108"));
        EXPECT_EQ(caja(108), QStringLiteral("(350)"));
        EXPECT_EQ(frm().TxtTotalSaldo->text(), QStringLiteral("1300"));
        EXPECT_EQ(frm().TxtCasilla884->text(), QStringLiteral("300"));
        EXPECT_EQ(frm().TxtArrastre2003->text(), QString::fromUtf8(sistema));
    }
}

// The assistant removed the 2003 balance: no stale balance keeps the carry-forward frame hidden.
TEST_F(Anexos, SinFila884ElCampoQuedaVacio)
{
    // Writing box 107 through the form sets off a recalculation that reads the annex rows again.
    // The 300 shown before is not kept once its row is gone.
    Frm869 &f = frm();
    filaCasilla(884, "300");
    formulas().Calcular108(QStringLiteral("108"));
    // Fails here if the field was never filled, so the empty text checked later can only come from
    // the second reading.
    ASSERT_EQ(f.TxtCasilla884->text(), QStringLiteral("300"));
    sql(QStringLiteral("DELETE FROM DET WHERE CASILLA='884'"));
    f.setBoxText(107, QStringLiteral("(1,500)"));
    EXPECT_EQ(f.TxtCasilla884->text(), QString());
    EXPECT_FALSE(f.FrameArrastre2004->isHidden());
}

// Box 108's row computes box 111 before the carry-forward fields are read again; the member
// computes it once more when they change.
TEST_F(Anexos, Casilla111TrasCambiarElSistema)
{
    // 110 = 900 − 500 = 400, taking 108 after its row has replaced "x" with the 885 total. 111 is
    // checked after TxtArrastre2003 has taken the 879 value.
    Frm869 &f = frm();
    pon({{106, "900"}, {107, "(0)"}});
    filaCasilla(879, "1");
    filaCasilla(881, "2000");
    filaCasilla(885, "500");
    // "x" is not a number. Box 108's row discards it and writes the annex total instead.
    f.setBoxText(108, QStringLiteral("x"));
    EXPECT_EQ(caja(108), QStringLiteral("(500)"));
    EXPECT_EQ(f.TxtArrastre2003->text(), QStringLiteral("1"));
    EXPECT_EQ(caja(111), QStringLiteral("(1,500)"));
    EXPECT_EQ(caja(110), QStringLiteral("400"));
}

// With bHistorico on and sCorrel "002", only rows carrying correlative 002 count: 103 = 300, 108 =
// (400), 884 = 5. Rows without a correlative or with 001 are ignored.
TEST_F(Anexos, DeclaracionEnviadaSoloSuCorrelativo)
{
    Frm869 &f = frm();
    filaCasilla(520, "1");
    filaCasilla(885, "1");
    filaCasilla(520, "20", QStringLiteral("001"));
    filaCasilla(885, "30", QStringLiteral("001"));
    filaCasilla(520, "300", QStringLiteral("002"));
    filaCasilla(885, "400", QStringLiteral("002"));
    filaCasilla(884, "5", QStringLiteral("002"));
    // Each movement table gets one row of its own and two rows in the table named with an "H" in
    // front, under 001 and 002. Only the 002 row's 700 may reach 317 or 328.
    for (const auto &[tabla, casilla] : {std::pair{"F971MOV_IME", "317"}, {"F971MOVDA_IME", "328"}}) {
        movimiento(QString::fromLatin1(tabla), QString::fromLatin1(casilla), QStringLiteral("1"), QStringLiteral("1"));
        movimiento(QStringLiteral("H") + QString::fromLatin1(tabla), QString::fromLatin1(casilla), QStringLiteral("1"),
                   QStringLiteral("20"), QStringLiteral("001"));
        movimiento(QStringLiteral("H") + QString::fromLatin1(tabla), QString::fromLatin1(casilla), QStringLiteral("2"),
                   QStringLiteral("700"), QStringLiteral("002"));
    }
    // Both fields are set before any calculation, because they decide which rows the formulas
    // read.
    f.bHistorico = true;
    f.sCorrel = QStringLiteral("002");
    formulas().Calcular103105(QStringLiteral("103"));
    formulas().Calcular108(QStringLiteral("108"));
    formulas().Calcular317417(QStringLiteral("317"));
    formulas().Calcular328428(QStringLiteral("328"));
    EXPECT_EQ(caja(103), QStringLiteral("300"));
    EXPECT_EQ(caja(108), QStringLiteral("(400)"));
    EXPECT_EQ(f.TxtCasilla884->text(), QStringLiteral("5"));
    EXPECT_EQ(caja(317), QStringLiteral("700"));
    EXPECT_EQ(caja(328), QStringLiteral("(700)"));
}

// Classes 1 to 9 with amounts class × 100 add up to 100 × 45 = 4,500 in both 317 and 328. 328
// shows it in parentheses.
TEST_F(Anexos, MovimientosPorClase)
{
    for (int clase = 1; clase <= 9; ++clase) {
        movimiento(QStringLiteral("F971MOV_IME"), QStringLiteral("317"), QString::number(clase), QString::number(clase * 100));
        movimiento(QStringLiteral("F971MOVDA_IME"), QStringLiteral("328"), QString::number(clase), QString::number(clase * 100));
    }
    // The adjusted column's rows, a class beyond the slots and a class 0 count nowhere in 317.
    movimiento(QStringLiteral("F971MOV_IME"), QStringLiteral("417"), QStringLiteral("1"), QStringLiteral("7000"));
    // The 8,000 of class 10 and the 9,000 of class 0 would push 317 well past 4,500, so neither is
    // counted.
    movimiento(QStringLiteral("F971MOV_IME"), QStringLiteral("317"), QStringLiteral("10"), QStringLiteral("8000"));
    movimiento(QStringLiteral("F971MOV_IME"), QStringLiteral("317"), QStringLiteral("0"), QStringLiteral("9000"));
    // A class written "01" still counts. It is the only 428 row, and 428 reads (60).
    movimiento(QStringLiteral("F971MOVDA_IME"), QStringLiteral("428"), QStringLiteral("01"), QStringLiteral("(60)"));
    formulas().Calcular317417(QStringLiteral("317"));
    // 417 sums only its own rows: 7,000, with none of the 317 amounts.
    formulas().Calcular317417(QStringLiteral("417"));
    formulas().Calcular328428(QStringLiteral("328"));
    formulas().Calcular328428(QStringLiteral("428"));
    EXPECT_EQ(caja(317), QStringLiteral("4,500"));
    EXPECT_EQ(caja(417), QStringLiteral("7,000"));
    EXPECT_EQ(caja(328), QStringLiteral("(4,500)"));
    EXPECT_EQ(caja(428), QStringLiteral("(60)"));
}

// Whatever text reaches an annex box, its row replaces it by the total of its rows.
TEST_F(Anexos, TextoTecleadoReemplazadoPorSuTotal)
{
    // Every annex box has one row of each kind here. The expected total of each follows the sign
    // convention of the earlier tests.
    Frm869 &f = frm();
    filaCasilla(520, "10");
    filaCasilla(546, "20");
    filaCasilla(885, "30");
    mensual(QStringLiteral("200401"), QStringLiteral("40"));
    movimiento(QStringLiteral("F971MOV_IME"), QStringLiteral("317"), QStringLiteral("1"), QStringLiteral("50"));
    movimiento(QStringLiteral("F971MOVDA_IME"), QStringLiteral("328"), QStringLiteral("1"), QStringLiteral("60"));
    movimiento(QStringLiteral("F971MOV_IME"), QStringLiteral("417"), QStringLiteral("1"), QStringLiteral("70"));
    movimiento(QStringLiteral("F971MOVDA_IME"), QStringLiteral("428"), QStringLiteral("1"), QStringLiteral("80"));
    const std::pair<int, const char *> totales[] = {{103, "10"}, {105, "(20)"}, {108, "(30)"}, {128, "(40)"},
                                                    {317, "50"},  {328, "(60)"}, {417, "70"},   {428, "(80)"}};
    // A number, a bracketed number, text that is not a number and the empty string all pass
    // through setBoxText. For each one, the box's row recomputes the total.
    for (const char *tecleado : {"999", "(5)", "abc", ""}) {
        for (const auto &[n, total] : totales) {
            f.setBoxText(n, QString::fromUtf8(tecleado));
            EXPECT_EQ(caja(n), QString::fromUtf8(total)) << n << " typed " << tecleado;
        }
    }
}

// Each case gives the December index, the period, the month's index, whether adjusting applies,
// the expected factor in thousandths, and the period expected in sinIndice. The factor is December
// ÷ month rounded to three places, e.g. 158 ÷ 150 = 1.05333 → 1,053.
TEST_F(Anexos, FactorDeActualizacion)
{
    const struct {
        const char *diciembre, *periodo, *indiceMes; // indiceMes null: the installed row
        bool aplica;
        qint64 milesimas;
        const char *sinIndice;
    } casos[] = {
        {"165.203249", "200403", nullptr, true, 1020, ""},
        {"165.203249", "200407", nullptr, true, 999, ""},
        {"165.203249", "200412", nullptr, true, 1000, ""},
        {"200.100000", "200405", "200.000000", true, 1001, ""},   // 1.0005, half away
        {"200.000000", "200405", "200.200000", true, 999, ""},    // 0.99900...
        {"200.000000", "200405", "200.100000", true, 1000, ""},   // 0.99950025
        {"158.000000", "200401", "150", true, 1053, ""},          // 1.05333
        {"165.203249", "200501", nullptr, true, 1000, ""},
        {"165.203249", "200407", nullptr, false, 1000, ""},
        {"165.203249", "200406", "", true, 0, ""},               // no row: the month counts nothing
        {"165.203249", "200406", "", false, 1000, ""},
        {"", "200406", nullptr, true, 1000, "200412"},
        {"0.000000", "200406", nullptr, true, 1000, "200412"},
        {"165.203249", "200406", "0.000000", true, 1000, "200406"},
        {"165.203249", "200406", "abc", true, 1000, "200406"},
        {"", "200406", nullptr, false, 1000, ""},
        {"", "200502", nullptr, true, 1000, ""},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.periodo << " " << c.diciembre);
        // Every case sets the global December index. A month index is written only when indiceMes
        // is given, so a null keeps the row already installed.
        core::gsIndiceDiciembre = QString::fromUtf8(c.diciembre);
        if (c.indiceMes)
            indice(QString::fromUtf8(c.periodo), QString::fromUtf8(c.indiceMes));
        // Where aplica is false, the table expects 1,000 (no change) and an empty sinIndice, even
        // with the December index empty.
        const Factor f = FactorActualizacion(QString::fromUtf8(c.periodo), c.aplica);
        EXPECT_EQ(f.sinIndice, QString::fromUtf8(c.sinIndice));
        // Thousandths are compared only for a factor that reports usable(). The expected sinIndice
        // is checked for every case.
        if (f.usable()) {
            EXPECT_EQ(f.milesimas, c.milesimas);
        }
    }
}

// The indexes turn 200402's 1,000 into 1,054 and 200405's 1,500 into 1,499. 200403 has no index,
// so it adds nothing when adjusted.
TEST_F(Anexos, Casilla128)
{
    indice(QStringLiteral("200402"), QStringLiteral("156.756872"));  // factor 1.054
    indice(QStringLiteral("200403"), QString());                       // no index this month
    indice(QStringLiteral("200405"), QStringLiteral("165.368617"));  // factor 0.999
    // The four amounts for 200402 sum to 1,000. Unadjusted, 1,000 + 10 + 1,500 + 1,000 + 5 =
    // 3,515, so the 200501 row is not in the sum.
    mensual(QStringLiteral("200402"), QStringLiteral("400"), QStringLiteral("300"), QStringLiteral("200"), QStringLiteral("100"));
    mensual(QStringLiteral("200403"), QStringLiteral("10"));
    mensual(QStringLiteral("200405"), QStringLiteral("1,500"));
    mensual(QStringLiteral("200412"), QStringLiteral("1000"));
    mensual(QStringLiteral("200503"), QStringLiteral("5"));
    mensual(QStringLiteral("200501"), QStringLiteral("99999"), QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
            QStringLiteral("7"));
    const struct {
        const char *c481, *c483, *c128;
    } casos[] = {
        {"", "", "(3,515)"},              // the plain sum
        {"0", "0", "(3,515)"},
        {"(200)", "", "(3,515)"},        // a negative 481 does not adjust
        {"1", "", "(3,558)"},            // 1,054 + 0 + 1,499 + 1,000 + 5
        {"", "(500)", "(3,558)"},
        {"", "500", "(3,558)"},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(testing::Message() << c.c481 << " / " << c.c483);
        // Both boxes are rewritten on every case, blanks included, so no case inherits a value
        // from the one before.
        pon({{481, c.c481}, {483, c.c483}});
        formulas().Calcular128_131(128);
        EXPECT_EQ(caja(128), QString::fromUtf8(c.c128));
    }
    // Nothing is cached: the rows as they stand now.
    sql(QStringLiteral("UPDATE TMPACTA SET saluti='-20000' WHERE per_pag='200412'"));
    formulas().Calcular128_131(128);
    EXPECT_EQ(caja(128), QStringLiteral("(0)"));
    // 200403 has no index, yet no message appears: a month without an index only drops out of the
    // sum.
    EXPECT_TRUE(mensajes.empty());
}

// A missing December index, or an index reading 0: box 128 stays and one message says why.
TEST_F(Anexos, IndiceInutilizableUnSoloAviso)
{
    // The first calculation, with the index installed, yields (100). It shows the box does change
    // when an index is usable.
    Frm869 &f = frm();
    mensual(QStringLiteral("200401"), QStringLiteral("100"));
    formulas().Calcular128_131(128);
    ASSERT_EQ(caja(128), QStringLiteral("(100)"));

    core::gsIndiceDiciembre.clear();
    // While bCargando is set, an unusable December index raises no message.
    f.bCargando = true;
    pon({{481, "5"}});
    formulas().Calcular128_131(128);
    EXPECT_TRUE(mensajes.empty()) << "held back while loading";
    f.bCargando = false;

    // These two writes plus the direct call, all on the same form, give a single message. Box 128
    // keeps the "7" typed into it.
    f.setBoxText(481, QStringLiteral("6"));
    f.setBoxText(128, QStringLiteral("7"));
    formulas().Calcular128_131(128);
    ASSERT_EQ(mensajes.size(), 1u);
    EXPECT_EQ(mensajes[0].text,
              QStringLiteral("No se puede actualizar la casilla 128: el índice de precios del periodo 200412 no existe o es cero."));
    EXPECT_EQ(mensajes[0].style, int(ui::vbExclamation));
    EXPECT_EQ(mensajes[0].title, Frm869::caption());
    EXPECT_EQ(caja(128), QStringLiteral("7"));

    // A month's index reading 0, on another form: its own period, once.
    auto otro = nuevoFormulario();
    core::gsIndiceDiciembre = kDiciembre;
    indice(QStringLiteral("200401"), QStringLiteral("0.000000"));
    pon(*otro, {{481, "5"}, {128, "(100)"}});
    otro->motor().formulas().Calcular128_131(128);
    // The second call on the same form adds no message, which leaves the count at 2.
    otro->motor().formulas().Calcular128_131(128);
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[1].text,
              QStringLiteral("No se puede actualizar la casilla 128: el índice de precios del periodo 200401 no existe o es cero."));
    EXPECT_EQ(otro->boxText(128), QStringLiteral("(100)"));
}

// While the Load's cascades run, the movement totals, the monthly payments and the price
// indexes are read once; anything written since, by this program or another, or another
// December index, is read again, and gsSQL is left as reading the file would leave it.
TEST_F(Anexos, LeidosUnaVezDuranteLaCargaHastaQueAlgoSeEscribe)
{
    indice(QStringLiteral("200402"), QStringLiteral("156.756872")); // factor 1.054
    mensual(QStringLiteral("200402"), QStringLiteral("1000"));
    movimiento(QStringLiteral("F971MOV_IME"), QStringLiteral("317"), QStringLiteral("1"), QStringLiteral("50"));
    movimiento(QStringLiteral("F971MOVDA_IME"), QStringLiteral("328"), QStringLiteral("1"), QStringLiteral("60"));
    // Sets 481 and gsSQL to a known value, then runs the 317, 328 and 128 formulas. It returns the
    // three boxes and whatever gsSQL holds afterwards, so two forms can be compared field by
    // field.
    const auto calcula = [](Frm869 &f, const char *c481, bool copiaPropia) {
        pon(f, {{481, c481}});
        core::gsSQL = QStringLiteral("before");
        declaracion::Formulas &formulas = f.motor().formulas();
        formulas.setCopiaTrabajoPropia(copiaPropia);
        formulas.Calcular317417(QStringLiteral("317"));
        formulas.Calcular328428(QStringLiteral("328"));
        formulas.Calcular128_131(128);
        return std::vector<QString>{f.boxText(317), f.boxText(328), f.boxText(128), core::gsSQL};
    };
    // A second form reads the file every time.
    const auto delArchivo = nuevoFormulario();
    // Only the fixture's own form reads once. delArchivo keeps reading the file on every
    // calculation.
    formulas().setLecturaUnica(true);
    const std::vector<std::pair<const char *, std::function<void()>>> pasos = {
        {"nothing written", [] {}},
        {"a movement row", [&] { movimiento(QStringLiteral("F971MOV_IME"), QStringLiteral("317"), QStringLiteral("2"), QStringLiteral("7")); }},
        {"a monthly row", [&] { sql(QStringLiteral("UPDATE TMPACTA SET saluti='2000' WHERE per_pag='200402'")); }},
        {"an index", [&] { indice(QStringLiteral("200402"), QStringLiteral("165.203249")); }},
        {"another December index", [&] { core::gsIndiceDiciembre = QStringLiteral("330.406498"); }},
    };
    for (const auto &[paso, cambia] : pasos) {
        SCOPED_TRACE(paso);
        // Each step changes the data before comparing. The single-reading form must pick up that
        // change exactly as the other form does.
        cambia();
        // 481 goes blank, then 1, then blank again, so every step computes 128 unadjusted,
        // adjusted and unadjusted once more, with both working-copy settings.
        for (const char *c481 : {"", "1", ""})
            for (bool copiaPropia : {true, false}) {
                SCOPED_TRACE(testing::Message() << c481 << " " << copiaPropia);
                EXPECT_EQ(calcula(frm(), c481, copiaPropia), calcula(*delArchivo, c481, copiaPropia));
            }
    }
    // 317 = 50 + the class-2 row of 7 added in the second step.
    EXPECT_EQ(caja(317), QStringLiteral("57"));
    EXPECT_EQ(caja(328), QStringLiteral("(60)"));
    EXPECT_EQ(caja(128), QStringLiteral("(0)")); // the last reading took no monthly rows

    // Another program's commit during the Load is read once the Load is over.
    db::Database::open(databasePath())
        ->Execute(QStringLiteral("UPDATE F971MOVDA_IME SET SaldoFin='90' WHERE casilla='328'"), db::dbFailOnError);
    // Single reading is still on, so the form keeps (60). Turning it off makes the next reading
    // show the 90.
    calcula(frm(), "", true);
    EXPECT_EQ(caja(328), QStringLiteral("(60)"));
    formulas().setLecturaUnica(false);
    EXPECT_EQ(calcula(frm(), "", true), calcula(*delArchivo, "", true));
    EXPECT_EQ(caja(328), QStringLiteral("(90)"));
}
