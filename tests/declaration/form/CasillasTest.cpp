// Amount box entry: edit and display forms, key rules, paste guards, Enter, the adjustment
// question and the assistants opened from a box.

#include "tests/declaration/FormFixture.h"

#include "tests/support/DialogosGuion.h"

#include "declaration/form/ComboBloqueable.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QScrollBar>
#include <QTest>

namespace {
const QString kRuc = QStringLiteral("20512345671");
const QString kRazon = QStringLiteral("COMERCIAL LOS ANDES S.A.C.");
// The question asked when an adjustment box differs from its historical box; PreguntaDeAjuste
// expects it word for word.
const QString kAjuste = QStringLiteral("Recuerde que sólo son materias de ajuste por inflación las partidas no "
                                       "monetarias. ¿Está seguro de ajustar en esta casilla?");

} // namespace

class Casillas : public FormFixture {};

TEST_F(Casillas, FormasDeEdicionYPresentacion)
{
    abre(0, {}, [&](Frm869 &f) {
        struct Caso {
            int casilla;
            // The text set in the box, the text shown once the box has the focus (edit form) and
            // the text shown after the focus leaves (display form).
            const char *inicial, *edicion, *presentacion;
        };
        // Boxes whose own text the recalculation leaves alone.
        const Caso casos[] = {
            {123, "(2,500)", "2500", "(2,500)"},
            {123, "", "", ""},
            {123, "0", "0", "(0)"},
            {326, "(1,234,567)", "1234567", "(1,234,567)"},
            {461, "1,500", "1500", "1,500"},
            {266, "0", "", ""},
            {266, "50", "50", "50"},
            {208, "20512345671", "20512345671", "20512345671"},
            {211, "ab 1", "ab 1", "ab 1"},
            {300, "abc", "abc", "abc"},
            {330, "(5,000)", "(5,000)", "(5,000)"}, // read-only
            {106, "1,000", "1,000", "1,000"},       // read-only
        };
        for (const Caso &c : casos) {
            f.setBoxText(c.casilla, QString::fromUtf8(c.inicial));
            // Focusing the box switches it to its edit form; moving the focus to TxtTelefono with
            // a mouse reason switches it back to the display form.
            enfocaControl(f.box(c.casilla));
            EXPECT_EQ(f.boxText(c.casilla), QString::fromUtf8(c.edicion)) << c.casilla << " " << c.inicial;
            f.TxtTelefono->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(f.boxText(c.casilla), QString::fromUtf8(c.presentacion)) << c.casilla << " " << c.inicial;
        }
    });
}

TEST_F(Casillas, LimitesDeLongitud)
{
    abre(0, {}, [&](Frm869 &f) {
        EXPECT_EQ(f.boxMaxLength(137), 1);
        EXPECT_EQ(f.boxMaxLength(250), 11);
        EXPECT_EQ(f.boxMaxLength(226), 0);
        struct Caso {
            // The box's max length while it has the focus and after it loses it. For example 123
            // allows 12 while typing and 17 once formatted, and 317 goes from 17 to 15.
            int casilla, alEntrar, alSalir;
        };
        for (const Caso &c : {Caso{123, 12, 17}, Caso{428, 17, 17}, Caso{103, 15, 15}, Caso{208, 11, 11},
                              Caso{266, 3, 3}, Caso{317, 17, 15}, Caso{300, 12, 15}}) {
            enfocaControl(f.box(c.casilla));
            EXPECT_EQ(f.boxMaxLength(c.casilla), c.alEntrar) << c.casilla;
            f.TxtTelefono->setFocus(Qt::MouseFocusReason);
            EXPECT_EQ(f.boxMaxLength(c.casilla), c.alSalir) << c.casilla;
        }
        // A document number takes its type's length; without a type 8 while it is being typed.
        enfocaControl(f.box(250));
        EXPECT_EQ(f.boxMaxLength(250), 8);
        f.TxtTelefono->setFocus(Qt::MouseFocusReason);
        EXPECT_EQ(f.boxMaxLength(250), 0);
        eligeItem(f.CmbTipDoc245, QStringLiteral("06"));
        enfocaControl(f.box(250));
        EXPECT_EQ(f.boxMaxLength(250), 11);
        enfocaControl(f.box(226));
        EXPECT_EQ(f.boxMaxLength(226), 8);
        // Choosing type "01" for the legal representative still leaves 226 at 8 after the box is
        // entered again.
        eligeItem(f.cboTipDocRepLegal, QStringLiteral("01"));
        f.TxtTelefono->setFocus(Qt::MouseFocusReason);
        enfocaControl(f.box(226));
        EXPECT_EQ(f.boxMaxLength(226), 8);

        // A box disabled while it has the focus gets the signed form.
        enfocaControl(f.box(300));
        f.setBoxText(300, QStringLiteral("-1500"));
        f.setBoxEnabled(300, false);
        EXPECT_EQ(f.boxMaxLength(300), 18);
        EXPECT_EQ(f.boxText(300), QStringLiteral("(1,500)"));
    });
}

TEST_F(Casillas, ReglasDeTeclas)
{
    abre(0, {}, [&](Frm869 &f) {
        // Type "06" for the document type of 246 makes box 251 take digits only.
        eligeItem(f.CmbTipDoc246, QStringLiteral("06"));
        // The key each box keeps of a key typed (0: discarded).
        struct Tecla {
            int casilla;
            char tecla;
            int queda;
        };
        // A 0 in the third column means the handler zeroes the key, that is, it discards it. Key 8
        // (backspace) always passes, and letters in 211 and 226 come back in upper case.
        const Tecla teclas[] = {
            {137, '1', '1'}, {137, '2', '2'}, {137, '3', 0},   {137, 8, 8},
            {211, 'a', 'A'}, {211, '#', 0},   {211, '-', '-'}, {211, '/', '/'}, {211, ' ', ' '},
            {226, 'a', 'A'}, {226, '1', '1'}, {226, '-', 0},   // no type chosen: letters and digits
            {251, 'a', 0},   {251, '1', '1'},                  // a RUC: digits only
            {300, 'a', 0},   {300, '9', '9'}, {300, '-', 0},   {300, 8, 8},
        };
        for (const Tecla &t : teclas) {
            // The handler takes KeyAscii by reference and rewrites it in place, so its value
            // afterwards is the key that is kept.
            int KeyAscii = t.tecla;
            f.AlgunCambio = false;
            f.TxtValor_KeyPress(t.casilla, KeyAscii);
            EXPECT_EQ(KeyAscii, t.queda) << t.casilla << " '" << t.tecla << "'";
            // AlgunCambio is set even when the key is discarded, for example '3' in 137.
            EXPECT_TRUE(f.AlgunCambio) << t.casilla;
        }

        // Typed into the boxes themselves.
        struct Caso {
            int casilla;
            const char *tecleado, *resultado;
        };
        // Real key clicks go through the same rules. For example "12a-3" in 300 leaves "123", and
        // read-only 106 keeps its text but still marks a change.
        for (const Caso &c : {Caso{211, "a#-./ z9", "A-./ Z9"}, Caso{300, "12a-3", "123"}, Caso{106, "5", ""}}) {
            f.setBoxText(c.casilla, QString());
            enfocaControl(f.box(c.casilla));
            const QString antes = f.boxText(c.casilla);
            f.AlgunCambio = false;
            QTest::keyClicks(f.box(c.casilla), QString::fromUtf8(c.tecleado));
            EXPECT_EQ(f.boxText(c.casilla), c.casilla == 106 ? antes : QString::fromUtf8(c.resultado)) << c.casilla;
            EXPECT_TRUE(f.AlgunCambio) << c.casilla; // read-only 106 included
        }
        // The typing limit: a character past it is not typed.
        enfocaControl(f.box(300));
        f.setBoxText(300, QString());
        // Fourteen digits are typed but the edit-form limit of 12 for box 300 keeps only the first
        // twelve.
        QTest::keyClicks(f.box(300), QStringLiteral("12345678901234"));
        EXPECT_EQ(f.boxText(300), QStringLiteral("123456789012"));
    });
}

TEST_F(Casillas, PegarNoPegaNadaYDejaElPortapapeles)
{
    abre(0, {}, [&](Frm869 &f) {
        QApplication::clipboard()->setText(QStringLiteral("999"));
        enfocaControl(f.box(300));
        f.setBoxText(300, QStringLiteral("1"));
        // All three paste routes are tried: Shift+Insert, Ctrl+V and the context menu. The box
        // keeps "1" and the clipboard keeps "999".
        QTest::keyClick(f.box(300), Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(f.box(300), Qt::Key_V, Qt::ControlModifier);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2), f.box(300)->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(f.box(300), &menu);
        EXPECT_EQ(f.boxText(300), QStringLiteral("1"));
        EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("999"));
        // A context-menu event can leave a menu open as a top-level widget, so any such menu is
        // closed before the form is torn down.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->inherits("QMenu"))
                w->close();
    });
}

TEST_F(Casillas, EnterAvanza)
{
    abre(0, {}, [&](Frm869 &f) {
        struct Caso {
            int desde;
            QWidget *hacia;
            // The expected scrollbar values show that a jump can scroll a panel, for example Enter
            // in 415 moves to 316 and leaves VScroll1 at 15.
            int vscroll1, vscroll2;
        };
        const Caso casos[] = {
            {300, f.box(400), 1, 1}, {415, f.box(316), 15, 1}, {429, f.box(300), 1, 1},
            {441, f.box(344), 1, 15}, {455, f.box(331), 1, 1}, {461, f.box(462), 1, 1},
        };
        for (const Caso &c : casos) {
            enfocaControl(f.box(c.desde));
            QTest::keyClick(f.box(c.desde), Qt::Key_Return);
            // The focus change after Enter is only checked after processEvents, so pending events
            // are run first.
            QApplication::processEvents();
            EXPECT_EQ(QApplication::focusWidget(), c.hacia) << c.desde;
            EXPECT_EQ(f.VScroll1->value(), c.vscroll1) << c.desde;
            EXPECT_EQ(f.VScroll2->value(), c.vscroll2) << c.desde;
        }
        // Enter in 113 keeps the focus there and marks the declaration changed.
        enfocaControl(f.box(113));
        // Enter in 113 raises no message and keeps the focus in the box, but still sets
        // AlgunCambio.
        f.AlgunCambio = false;
        QTest::keyClick(f.box(113), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), f.box(113));
        EXPECT_TRUE(f.AlgunCambio);
        EXPECT_TRUE(mensajes.empty());
    });
}

TEST_F(Casillas, PreguntaDeAjuste)
{
    abre(0, {}, [&](Frm869 &f) {
        // Historical box 300 holds 1,000 and 1200 is typed into the adjustment box 400. The two
        // differ, so Enter asks the adjustment question.
        f.setBoxText(300, QStringLiteral("1,000"));
        enfocaControl(f.box(400));
        QTest::keyClicks(f.box(400), QStringLiteral("1200"));
        ASSERT_TRUE(f.AlgunCambio);

        // Answering No clears 400 and keeps the focus there so it can be typed again.
        respuestas = {ui::vbNo};
        QTest::keyClick(f.box(400), Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_EQ(mensajes.size(), 1u);
        EXPECT_EQ(mensajes[0].text, kAjuste);
        EXPECT_EQ(mensajes[0].style, ui::vbYesNo + ui::vbQuestion);
        EXPECT_EQ(f.boxText(400), QString());
        EXPECT_EQ(QApplication::focusWidget(), f.box(400));
        EXPECT_TRUE(f.AlgunCambio);

        QTest::keyClicks(f.box(400), QStringLiteral("1200"));
        // Answering Yes keeps the amount, formats it as "1,200" and lets the focus move on.
        respuestas = {ui::vbYes};
        QTest::keyClick(f.box(400), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(mensajes.size(), 2u);
        EXPECT_EQ(f.boxText(400), QStringLiteral("1,200"));
        EXPECT_NE(QApplication::focusWidget(), f.box(400));

        // Equal amounts, or an empty historical box: no question.
        for (const char *historica : {"1,200", ""}) {
            f.setBoxText(300, QString::fromLatin1(historica));
            enfocaControl(f.box(400));
            QTest::keyClick(f.box(400), Qt::Key_Return);
            QApplication::processEvents();
            EXPECT_EQ(mensajes.size(), 2u) << historica;
        }
    });
}

TEST_F(Casillas, AsistenteDeLaCasilla128)
{
    // Registers a factory under the form name the box opens, so the box builds an AnexoGuion
    // instead of a real assistant.
    core::RegistraFormulario(QStringLiteral("FrmAnexo128"), [](QWidget *p) { return new AnexoGuion(p); });
    struct Abierto {
        QString sRuc, sCasilla481, sCasilla483;
        bool bHistorico;
    };
    std::vector<Abierto> abiertos; // the dialogs are released when they close
    bool acepta = true;
    // The fixture runs this hook in place of the dialog's event loop. It records what the opener
    // set and returns the dialog result, with dTotal filled only on Accepted.
    dialogo = [&](QDialog *d) {
        auto *a = qobject_cast<AnexoGuion *>(d);
        abiertos.push_back({a->sRuc, a->sCasilla481, a->sCasilla483, a->bHistorico});
        if (acepta)
            a->dTotal = 2000;
        return int(acepta ? QDialog::Accepted : QDialog::Rejected);
    };
    abre(0, {}, [&](Frm869 &f) {
        eligeDeclarante(f, kRuc);
        f.setBoxText(483, QStringLiteral("(20)")); // 481 and 483 exclude each other: one is typed
        enfocaControl(f.box(128));
        QStringList escritos;
        // Records every text written into 128, which makes both the written total and the absence
        // of the typed digit visible.
        QObject::connect(f.box(128), &QLineEdit::textChanged, [&](const QString &t) { escritos << t; });
        f.AlgunCambio = false;
        // A digit key in 128 opens the assistant instead of being typed.
        QTest::keyClick(f.box(128), Qt::Key_7);
        ASSERT_EQ(abiertos.size(), 1u);
        EXPECT_EQ(abiertos[0].sRuc, kRuc);
        EXPECT_EQ(abiertos[0].sCasilla481, QString());
        EXPECT_EQ(abiertos[0].sCasilla483, QStringLiteral("(20)"));
        EXPECT_FALSE(abiertos[0].bHistorico);
        // The total is written as plain figures (the recalculation then puts back the stored rows' total);
        // the digit is never typed.
        EXPECT_TRUE(escritos.contains(QStringLiteral("2000"))) << escritos.join(u'|').toStdString();
        for (const QString &t : escritos)
            EXPECT_FALSE(t.contains(QLatin1Char('7'))) << t.toStdString();
        EXPECT_TRUE(f.AlgunCambio);
        QApplication::processEvents(); // the posted Tab moves on and formats the box
        EXPECT_NE(QApplication::focusWidget(), f.box(128));

        // Cancelar: the assistant gives 0.
        acepta = false;
        // With the hook rejecting, the assistant reports its default 0, which is written as "0"
        // over the earlier "55".
        f.setBoxText(128, QStringLiteral("55"));
        enfocaControl(f.box(128));
        escritos.clear();
        QTest::keyClick(f.box(128), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(abiertos.size(), 2u);
        EXPECT_TRUE(escritos.contains(QStringLiteral("0"))) << escritos.join(u'|').toStdString();
        EXPECT_EQ(vb::ValAmount(f.boxText(128)), 0);
    });
}

TEST_F(Casillas, AsistenteDeDetalleConSuTitulo)
{
    // The detail boxes open this name and the hook gets a GrillaGuion, whose total edit the hook
    // fills before the dialog closes.
    core::RegistraFormulario(QStringLiteral("frmAsisCasillasEF"), [](QWidget *p) { return new GrillaGuion(p); });
    std::vector<std::pair<QString, QString>> abiertos;
    QString total; // what the assistant's total box shows when it closes
    dialogo = [&](QDialog *d) {
        auto *a = qobject_cast<GrillaGuion *>(d);
        abiertos.push_back({a->sCasilla, a->sTitulo});
        // The box takes whatever the total edit shows, even though the dialog is rejected: "" at
        // first, and "1,500" at the end.
        a->TxtTotalImp->setText(total);
        return int(QDialog::Rejected);
    };
    abre(0, {}, [&](Frm869 &f) {
        const std::pair<int, const char *> casos[] = {
            {301, "Ingrese el Detalle de Clientes : "},
            {303, "Ingrese el Detalle de Provisión por Cuentas de Cobranza Dudosa : "},
            {304, "Ingrese el Detalle de Cuentas por Cobrar Diversas : "},
            {335, "Ingrese el Detalle de Proveedores : "},
            {337, "Ingrese el Detalle de Cuentas por Pagar Diversas : "},
        };
        for (const auto &[casilla, titulo] : casos) {
            enfocaControl(f.box(casilla));
            // Backspace opens the assistant on these locked boxes as well.
            QTest::keyClick(f.box(casilla), Qt::Key_Backspace);
            QApplication::processEvents();
            ASSERT_FALSE(abiertos.empty());
            EXPECT_EQ(abiertos.back().first, QString::number(casilla));
            EXPECT_EQ(abiertos.back().second, QString::fromUtf8(titulo));
            // No detail rows: the total is blank and so is the box.
            EXPECT_EQ(f.boxText(casilla), QString()) << casilla;
        }
        EXPECT_EQ(abiertos.size(), 5u);
        total = QStringLiteral("1,500");
        enfocaControl(f.box(335));
        QTest::keyClick(f.box(335), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(f.boxText(335), QStringLiteral("1,500"));
    });
}

TEST_F(Casillas, AsistenteEnModoHistorico)
{
    core::RegistraFormulario(QStringLiteral("FrmAnexo317A"), [](QWidget *p) { return new AnexoGuion(p); });
    std::vector<std::tuple<bool, QString, QString>> abiertos;
    dialogo = [&](QDialog *d) {
        auto *a = qobject_cast<AnexoGuion *>(d);
        abiertos.emplace_back(a->bHistorico, a->sCorrel, a->sCasilla481);
        return int(QDialog::Rejected);
    };
    // The saved header carries "002", and the fifth argument of abre opens that record in
    // historical mode.
    grabaCabecera(kRuc, QStringLiteral("002"));
    abre(1, {kRuc, kRazon, true, QStringLiteral("002"), QString()}, [&](Frm869 &f) {
        // 317 is expected to be locked in this mode, yet Enter still opens its assistant.
        ASSERT_TRUE(f.boxLocked(317));
        enfocaControl(f.box(317));
        QTest::keyClick(f.box(317), Qt::Key_Return);
        ASSERT_EQ(abiertos.size(), 1u);
        EXPECT_TRUE(std::get<0>(abiertos[0]));
        EXPECT_EQ(std::get<1>(abiertos[0]), QStringLiteral("002"));
        // The box number travels in the assistant's sCasilla481 field.
        EXPECT_EQ(std::get<2>(abiertos[0]), QStringLiteral("317"));
    });
}

TEST_F(Casillas, AsistenteNoRegistradoDejaLaCasilla)
{
    abre(0, {}, [&](Frm869 &f) {
        // Nothing in this test registers an assistant for 103, so Enter leaves both its text and
        // the focus unchanged.
        enfocaControl(f.box(103));
        const QString antes = f.boxText(103);
        QTest::keyClick(f.box(103), Qt::Key_Return);
        QApplication::processEvents();
        EXPECT_EQ(f.boxText(103), antes);
        EXPECT_EQ(QApplication::focusWidget(), f.box(103));
    });
}
