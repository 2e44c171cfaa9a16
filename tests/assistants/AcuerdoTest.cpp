// Agreement of the two sides of one rule: whatever an assistant accepts, the box's formula
// computes from the stored rows the very total the assistant handed back. Random amounts; the
// seed is printed (set ACUERDO_SEMILLA to replay one).

#include "tests/assistants/AsistentesFixture.h"

#include "assistants/FrmAnexo103.h"
#include "assistants/FrmAnexo105.h"
#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/FrmAnexo317A.h"
#include "assistants/FrmAnexo328B.h"
#include "declaration/calc/Formulas.h"
#include "declaration/calc/Motor.h"
#include "declaration/store/TextoCasilla.h"
#include "platform/ui/OpcionPar.h"

#include <cmath>
#include <iostream>
#include <random>

// Checks that each assistant's saved total matches its box's formula. Amounts come from a
// generator seeded once per test.
class Acuerdo : public AsistentesFixture {
protected:
    void SetUp() override
    {
        AsistentesFixture::SetUp();
        // A set ACUERDO_SEMILLA replays a run. Qt reads a value that is not a number as 0.
        semilla = qEnvironmentVariableIsSet("ACUERDO_SEMILLA") ? qEnvironmentVariableIntValue("ACUERDO_SEMILLA")
                                                               : unsigned(std::random_device{}());
        // The seed is printed and recorded in the test report so that a failing run can be
        // repeated.
        std::cout << "ACUERDO_SEMILLA=" << semilla << std::endl;
        RecordProperty("semilla", std::to_string(semilla));
        azar.seed(semilla);
    }

    // Blank, 0, up to ten digits, or a multiple of 500 (a half once actualised).
    QString monto()
    {
        // Each of the five kinds is equally likely. Case 4 gives 1 to 99,999.
        switch (std::uniform_int_distribution<int>(0, 4)(azar)) {
        case 0: return QString();
        case 1: return QStringLiteral("0");
        // Up to 9,999,999,999 is more than an int holds, hence qint64.
        case 2: return QString::number(std::uniform_int_distribution<qint64>(1, 9'999'999'999)(azar));
        // 500 to 4500 in steps of 500.
        case 3: return QString::number(500 * std::uniform_int_distribution<int>(1, 9)(azar));
        default: return QString::number(std::uniform_int_distribution<int>(1, 99'999)(azar));
        }
    }
    // A fair coin, used to choose whether a field or row is touched at all.
    bool moneda() { return std::uniform_int_distribution<int>(0, 1)(azar) == 1; }

    // The box's amount once its formula has run again on the stored rows.
    static double recalculada(Frm869 &f, int casilla, const std::function<void()> &formula)
    {
        // The formula runs before the box is read, so the amount comes from the stored rows, not
        // from what the assistant wrote. Its magnitude is compared.
        formula();
        return std::fabs(declaracion::ImporteCasilla(f.boxText(casilla)));
    }

    template <class A>
    void prueba(int casilla, const std::function<void(A &)> &llena, const std::function<void(Frm869 &)> &formula,
                int vueltas = 10)
    {
        abre(0, {}, [&](Frm869 &f) {
            eligeDeclarante(f, QString::fromLatin1(kRuc));
            for (int v = 0; v < vueltas; ++v) {
                SCOPED_TRACE(testing::Message() << "seed " << semilla << ", round " << v);
                // -1 can never equal a total that the fabs check below also accepts, so a callback
                // that never reads the field fails.
                double mostrado = -1;
                const double total = asistente<A>(f, casilla, [&](A &a) {
                    llena(a);
                    // The shown total is read before Grabar is clicked. `template` is needed
                    // because A is a dependent type.
                    mostrado = double(CampoMonto::Valor(a.template findChild<QLineEdit *>(nombreTotal)->text()));
                    a.CmdGrabar->click();
                });
                // Three must agree: the assistant's shown total, the box as written, and the
                // formula rerun.
                EXPECT_EQ(total, mostrado);
                EXPECT_EQ(std::fabs(declaracion::ImporteCasilla(f.boxText(casilla))), total);
                EXPECT_EQ(recalculada(f, casilla, [&] { formula(f); }), total);
            }
        });
    }

    // An asset column: each class typed or left as the last round stored it; a retirement shown
    // plain or in parentheses.
    void llena(ResumenMovimiento::Columna &columna, bool retiro = false)
    {
        // The same form is reused across rounds, so an untouched class keeps what the last round
        // stored.
        for (int c = 1; c <= 9; ++c) {
            if (!moneda())
                continue;
            QString m = monto();
            // Parentheses go only around non-empty amounts in retirement columns, on half of
            // those.
            if (retiro && !m.isEmpty() && moneda())
                m = QStringLiteral("(") + m + QStringLiteral(")");
            columna.at(c)->setText(m);
        }
    }

    unsigned semilla = 0;
    std::mt19937 azar;
    // Each test sets the total field's name before calling prueba.
    QString nombreTotal = QStringLiteral("TxtTotal");
};

TEST_F(Acuerdo, Casilla103)
{
    prueba<FrmAnexo103>(
        103,
        [&](FrmAnexo103 &a) {
            // All 26 amount fields are typed fresh each round.
            for (int i = 0; i < 26; ++i)
                a.TxtMonto.at(i)->setText(monto());
        },
        [](Frm869 &f) { f.motor().formulas().Calcular103105(QStringLiteral("103")); });
}

TEST_F(Acuerdo, Casilla105)
{
    prueba<FrmAnexo105>(
        105,
        [&](FrmAnexo105 &a) {
            for (int i = 0; i < 7; ++i)
                a.TxtMonto.at(i)->setText(monto());
        },
        [](Frm869 &f) { f.motor().formulas().Calcular103105(QStringLiteral("105")); });
}

TEST_F(Acuerdo, Casilla108)
{
    nombreTotal = QStringLiteral("TxtTotalCP");
    prueba<FrmAnexo108>(
        108,
        [&](FrmAnexo108 &a) {
            for (int i = 0; i < 4; ++i)
                a.TxtMonto.at(i)->setText(monto());
            // With the frame showing a system is chosen, or the total would be no total.
            if (!a.FrameArrastre2003->isHidden())
                a.OptArrastre2003->selecciona(moneda() ? 1 : 0);
            // Fields 4 to 7 are typed only where the assistant has not locked them.
            for (int i = 4; i < 8; ++i)
                if (!a.TxtMonto.at(i)->bloqueada())
                    a.TxtMonto.at(i)->setText(monto());
        },
        [](Frm869 &f) { f.motor().formulas().Calcular108(QStringLiteral("108")); });
}

// Negative amounts as an import leaves them, boxes 481 and 483 on or off, and price indices
// whose factors and actualised amounts fall on halves.
TEST_F(Acuerdo, Casilla128)
{
    const char *indices[] = {"200", "40", "412.2", "206.1", "100"};
    // December 2004 is fixed at 206.1. Each other month takes a random index from the list, so
    // factors fall on halves, such as 206.1 / 412.2 = 0.5.
    database()->Execute(QStringLiteral("UPDATE PARAM SET Funcion='206.1' WHERE Numero='975' AND Argumento='200412'"),
                        db::dbFailOnError);
    // The month is padded to two digits: 3 gives Argumento "200403".
    for (int m = 1; m <= 11; ++m)
        database()->Execute(QStringLiteral("UPDATE PARAM SET Funcion='%1' WHERE Numero='975' AND Argumento='2004%2'")
                                .arg(QLatin1String(indices[std::uniform_int_distribution<int>(0, 4)(azar)]))
                                .arg(m, 2, 10, QLatin1Char('0')),
                            db::dbFailOnError);
    nombreTotal = QStringLiteral("TxtTotalImp");
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, QString::fromLatin1(kRuc));
        for (int v = 0; v < 10; ++v) {
            SCOPED_TRACE(testing::Message() << "seed " << semilla << ", round " << v);
            // Boxes 481 and 483 are each set or cleared at random, to exercise both of their
            // effects on the total.
            f.setBoxText(481, moneda() ? QStringLiteral("1,000") : QString());
            f.setBoxText(483, moneda() ? QStringLiteral("(0)") : QString());
            // The temporary table is emptied each round, so the formula sees only this round's
            // rows.
            database()->Execute(QStringLiteral("DELETE FROM TMPACTA"), db::dbFailOnError);
            for (int i = 1; i <= 15; ++i) {
                if (moneda())
                    continue;
                QStringList v4;
                for (int k = 0; k < 4; ++k) {
                    const QString m = monto();
                    // A blank amount is stored as a single space, and a non-empty one is negated
                    // half the time, as an import leaves it.
                    v4 << (m.isEmpty() ? QStringLiteral(" ") : moneda() ? QStringLiteral("-") + m : m);
                }
                database()->Execute(QStringLiteral("INSERT INTO TMPACTA (per_pag, saluti, compen, otrcre, pago_r, "
                                                   "tipo_asist, factor) VALUES ('%1', '%2', '%3', '%4', '%5', '4', 1)")
                                        .arg(FrmAnexo128::PerPag(i), v4[0], v4[1], v4[2], v4[3]),
                                    db::dbFailOnError);
            }
            double mostrado = -1;
            const double total = asistente<FrmAnexo128>(f, 128, [&](FrmAnexo128 &a) {
                // About half of the 15 payment fields are overtyped in the assistant.
                for (int i = 1; i <= 15; ++i)
                    if (moneda())
                        a.TxtPagos.at(i)->setText(monto());
                mostrado = double(CampoMonto::Valor(a.TxtTotalImp->text()));
                a.CmdGrabar->click();
            });
            EXPECT_EQ(total, mostrado);
            EXPECT_EQ(std::fabs(declaracion::ImporteCasilla(f.boxText(128))), total);
            EXPECT_EQ(recalculada(f, 128, [&] { f.motor().formulas().Calcular128_131(128); }), total);
        }
    });
    // No message box may appear in any of the ten rounds.
    EXPECT_TRUE(mensajes.empty());
}

// The asset grids, each box of each: amounts typed, erased or left as the last round stored
// them, retirements shown plain or in parentheses, the rate anything.
TEST_F(Acuerdo, Casillas317y417)
{
    nombreTotal = QStringLiteral("TxtTotalCas");
    prueba<FrmAnexo317A>(
        317,
        [&](FrmAnexo317A &a) {
            for (auto *columna : {&a.TxtSaldoIni, &a.TxtAdiCompMej, &a.TxtAdiAportes, &a.TxtAdiCosto,
                                  &a.TxtAdiIncMayorVal, &a.TxtAdiIncRevVol, &a.TxtAdiOtras})
                llena(*columna);
            llena(a.TxtRetVentas, true);
            llena(a.TxtRetOtros, true);
        },
        [](Frm869 &f) { f.motor().formulas().Calcular317417(QStringLiteral("317")); });
    // The adjusted box on a new declaration again: the placeholder header goes first.
    database()->Execute(QStringLiteral("DELETE FROM CAB"), db::dbFailOnError);
    // Only the adjusted total column is filled for box 417.
    nombreTotal = QStringLiteral("TxtTotalCasA");
    prueba<FrmAnexo317A>(
        417, [&](FrmAnexo317A &a) { llena(a.TxtTotalA); },
        [](Frm869 &f) { f.motor().formulas().Calcular317417(QStringLiteral("417")); });
}

TEST_F(Acuerdo, Casillas328y428)
{
    nombreTotal = QStringLiteral("TxtTotalCas");
    prueba<FrmAnexo328B>(
        328,
        [&](FrmAnexo328B &a) {
            // Seven columns are filled with plain amounts, and depreciation is filled plainly as
            // well. Only sales retirements may take parentheses.
            for (auto *columna : {&a.TxtSaldoIni, &a.TxtCarDPSaldoIni, &a.TxtCarDPCompMej, &a.TxtCarDPCosto,
                                  &a.TxtCarDPIncMayorVal, &a.TxtCarDPIncRevVol, &a.TxtCarDPOtras})
                llena(*columna);
            llena(a.TxtDeprec);
            llena(a.TxtRetVentas, true);
        },
        [](Frm869 &f) { f.motor().formulas().Calcular328428(QStringLiteral("328")); });
    // As for 417, the header table is emptied so that box 428 is checked on a new declaration.
    database()->Execute(QStringLiteral("DELETE FROM CAB"), db::dbFailOnError);
    nombreTotal = QStringLiteral("TxtTotalCasA");
    prueba<FrmAnexo328B>(
        428, [&](FrmAnexo328B &a) { llena(a.TxtTotalA); },
        [](Frm869 &f) { f.motor().formulas().Calcular328428(QStringLiteral("428")); });
}
