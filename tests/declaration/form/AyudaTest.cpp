// The formula help lines of the computed boxes and the exclusive box pairs.

#include "tests/declaration/FormFixture.h"

#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

namespace {
const QString kRuc = QStringLiteral("20512345671");
const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
const QString kDefecto = QStringLiteral("Anotar los importes en nuevos soles sin considerar céntimos.");
const QColor kAzul(0, 0, 192);
const QString kNeg = QStringLiteral("(Si es negativo ‘0’)");
const QString kPos = QStringLiteral("(Si es positivo ‘0’)");
// Rows that carry this value in the table expect the second help line to keep whatever it held,
// which the loop checks against the "antes" it writes first.
const QString kKept = QStringLiteral("\x7f"); // marks a second line that stays as it was

// Sends a button-less MouseMove at local point (2,2) of box n; sendEvent delivers it
// synchronously, so the help lines are updated by the time this returns.
void sobre(Frm869 &f, int n)
{
    QMouseEvent mover(QEvent::MouseMove, QPointF(2, 2), f.box(n)->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.box(n), &mover);
}

// Reads the colour of the palette's Text role, which is where the test expects the help lines'
// colour to be set.
QColor colorDe(const CajaTexto *linea)
{
    return linea->palette().color(QPalette::Text);
}
} // namespace

class Ayuda : public FormFixture {};

TEST_F(Ayuda, LineasDeLasCasillasCalculadas)
{
    // Each row holds a box number, the expected first help line and the expected second line; an
    // empty string expects a blank second line.
    const std::tuple<int, QString, QString> tabla[] = {
        {100, "c100 = c487", ""},
        {101, "c101 = c489", ""},
        {106, "c106 = c100 - c101 + c103 - c105", kNeg},
        {107, "c107 = c100 - c101 + c103 - c105", kPos},
        {110, "c110 = c106 - c108 - c150", kNeg},
        {111, "c111 = (c106 ó c107) - Total saldo de Pérdidas al 31/12/2004              Si cas108 >= cas106",
         "c111 =  - (Total saldo de Pérdidas al 31/12/2004 - c108)                        Si cas108 < cas106"},
        {138, "c138 = c504 - c127 - c128 - c129       (Si es positivo ‘0’)", kKept},
        {139, "c139 = c504 - c127 - c128 - c129       (Si es negativo ‘0’)", kKept},
        {146, "c146 = c505 - c141 - c144 + c145", ""},
        {157, "c157 = c155 - c156", ""},
        {165, "c165 = c565 - c163 + c164", ""},
        {330, "c330=c300+c301+c302+c304-c303+c305+c306+c307+c308+c310+c311+c313+",
         "c314+c315+c316+c317-c328+c325-c326+c327+c329"},
        {342, "c342 = c331 + c332 + c333 + c335 + c336 + c337 + c338 + c339 + c340 + c341", ""},
        {356, "c356 = c344 + c345 + c346 + c347 + c349 +  c348 + c350 + c352 - c353 + c354 - c355", ""},
        {358, "c358 = c342 + c356", ""},
        {430, "c430=c400+c401+c402+c404-c403+c405+c406+c407+c408+c410+c411+c413+",
         "c414+c415+c416+c417-c428+c425-c426+c427+c429"},
        {442, "c442 = c431 + c432 + c433 + c435 + c436 + c437 + c438 + c439 + c440 + c441", ""},
        {456, "c456 = c444 + c445 + c446 + c447 + c449 + c448 + c450 + c452 - c453 + c454 - c455", ""},
        {458, "c458 = c442 + c456", ""},
        {463, "c463 = c461 - c462", ""},
        {466, "c466 = c463 - c464", kNeg},
        {467, "c467 = c463 - c464", kPos},
        {470, "c470 = c466 - c467 - c468 - c469", kNeg},
        {471, "c471 = c466 - c467 - c468 - c469", kPos},
        {484, "c484 = c470-c471-c472+c473+c475+c476+c477-c478-c480+c481-c483", kNeg},
        {485, "c485 = c470-c471-c472+c473+c475+c476+c477-c478-c480+c481-c483", kPos},
        {487, "c487 = c484 - c485 - c486", kNeg},
        {489, "c489 = c484 - c485 - c486", kPos},
        {492, "c492 = c487 - c489 - c490", kNeg},
        {493, "c493 = c487 - c489 - c490", kPos},
        {504, "c504 = c113 - c123 - c136 - c134 - c125", kNeg},
        {505, "c505 = c139", kKept},
        {565, "c565 = c161", kKept},
    };
    abre(0, {}, [&](Frm869 &f) {
        for (const auto &[casilla, primera, segunda] : tabla) {
            // Writing a known text first separates a second line that was left alone (still
            // "antes") from one that was cleared to "".
            f.TxtAyuda1->setText(QStringLiteral("antes"));
            sobre(f, casilla);
            EXPECT_EQ(f.TxtAyuda->text(), primera) << casilla;
            // Rows marked kKept must still read "antes"; every other row must match its expected
            // second line exactly, including "".
            EXPECT_EQ(f.TxtAyuda1->text(), segunda == kKept ? QStringLiteral("antes") : segunda) << casilla;
            EXPECT_EQ(colorDe(f.TxtAyuda), kAzul) << casilla;
            EXPECT_EQ(colorDe(f.TxtAyuda1), kAzul) << casilla;
        }
        // Any other box: the default lines, in black.
        sobre(f, 300);
        EXPECT_EQ(f.TxtAyuda->text(), kDefecto);
        EXPECT_EQ(f.TxtAyuda1->text(), QString());
        EXPECT_EQ(colorDe(f.TxtAyuda), QColor(Qt::black));
        // Over 505 after a line of 106, the second line stays.
        sobre(f, 106);
        // Hovering 106 writes kNeg into the second line and 505 does not touch it, so kNeg is
        // still there afterwards.
        sobre(f, 505);
        EXPECT_EQ(f.TxtAyuda1->text(), kNeg);
        // Index 5 is the "Información Complementaria" tab; box 208 gets its two-line help only
        // after that tab is made current.
        Frm869::setTabCurrent(f.SSTab1, 5);
        sobre(f, 208);
        EXPECT_EQ(f.TxtAyuda->text(), QStringLiteral("El registro de esta información es de caracter obligatorio"));
        EXPECT_EQ(f.TxtAyuda1->text(), QStringLiteral("en los conceptos que le correspondan."));
    });
}

TEST_F(Ayuda, LineaDeLaCasilla113SegunElRegimen)
{
    abre(0, {}, [&](Frm869 &f) {
        // The rate is taken from this global when the line is built, so "15" gives "c113 = c110 *
        // 15 %".
        core::gsTasaRenta = QStringLiteral("15");
        sobre(f, 113);
        EXPECT_EQ(f.TxtAyuda->text(), QStringLiteral("c113 = c110 * 15 %"));
        EXPECT_EQ(colorDe(f.TxtAyuda), kAzul);
        // Choice 0 of the residence pair blanks the line for 113, and so does choice 1 with
        // sResp804 set to "1".
        f.OptDomiciliado->selecciona(0);
        sobre(f, 113);
        EXPECT_EQ(f.TxtAyuda->text(), QString());
        f.OptDomiciliado->selecciona(1);
        f.sResp804 = QStringLiteral("1");
        sobre(f, 113);
        EXPECT_EQ(f.TxtAyuda->text(), QString());
        // With choice 1 of the taxpayer-type pair as well, the line becomes the fixed "c113 = 0"
        // and the second line is blank.
        f.OptTipoCont->selecciona(1);
        sobre(f, 113);
        EXPECT_EQ(f.TxtAyuda->text(), QStringLiteral("c113 = 0"));
        EXPECT_EQ(f.TxtAyuda1->text(), QString());
    });
}

TEST_F(Ayuda, CasillasExcluyentes)
{
    abre(0, {}, [&](Frm869 &f) {
        struct Caso {
            // respuesta is the scripted answer, vacia is the box expected to be emptied, and
            // conFoco is the box expected to hold the focus afterwards.
            int respuesta, vacia, conFoco;
        };
        for (const Caso &c : {Caso{ui::vbYes, 483, 481}, Caso{ui::vbNo, 481, 483}}) {
            mensajes.clear();
            f.setBoxText(481, QString());
            // 483 already holds a value, so typing into 481 raises the exclusivity question.
            // Answering Yes empties 483 and keeps the focus on 481; answering No empties 481 and
            // moves to 483.
            f.setBoxText(483, QStringLiteral("(2,500)"));
            f.box(481)->setFocus();
            // The fixture's message box takes its answers from this queue, one per question asked.
            respuestas = {c.respuesta};
            QTest::keyClick(f.box(481), Qt::Key_7);
            ASSERT_EQ(mensajes.size(), 1u);
            EXPECT_EQ(mensajes[0].text, QStringLiteral("Las casillas 481 y 483 son excluyentes.\n¿Desea registrar "
                                                       "información en la casilla 481?."));
            EXPECT_EQ(mensajes[0].style, ui::vbYesNo + ui::vbQuestion);
            EXPECT_EQ(mensajes[0].title, Frm869::caption());
            EXPECT_EQ(f.boxText(c.vacia), QString());
            EXPECT_EQ(QApplication::focusWidget(), f.box(c.conFoco));
        }
        // Zero is no value; a blank registration number is one.
        mensajes.clear();
        // "0" in 352 counts as empty, so a value in its partner 353 raises no question.
        f.setBoxText(352, QStringLiteral("0"));
        f.setBoxText(353, QStringLiteral("(1,000)"));
        EXPECT_TRUE(mensajes.empty());
        // A single space in 211 counts as a value, so typing "ABC" in 212 raises exactly one
        // question.
        f.setBoxText(211, QStringLiteral(" "));
        f.setBoxText(212, QStringLiteral("ABC"));
        EXPECT_EQ(mensajes.size(), 1u);
    });
}

TEST_F(Ayuda, SinPreguntaAlCargar)
{
    grabaCabecera(kRuc);
    grabaCasilla(kRuc, QStringLiteral("352"), QStringLiteral("100"));
    grabaCasilla(kRuc, QStringLiteral("353"), QStringLiteral("200"));
    // The saved 352 and 353 both hold values, yet loading them must not ask anything. The saved
    // 200 in 353 is shown as "(200)".
    abre(1, {kRuc, kRazon, false}, [&](Frm869 &f) {
        EXPECT_EQ(f.boxText(352), QStringLiteral("100"));
        EXPECT_EQ(f.boxText(353), QStringLiteral("(200)"));
    });
    // This is checked after abre returns, so it also covers anything shown while the form was
    // closing.
    EXPECT_TRUE(mensajes.empty());
}
