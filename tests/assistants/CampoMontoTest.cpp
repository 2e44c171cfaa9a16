// The amount field of the assistants on its own: its two forms, its typing limit, its keys and
// its reading of an amount.

#include "assistants/CampoMonto.h"
#include "core/data/Globales.h"
#include "tests/support/QtPrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A window holding the amount field and a second text box, so a test can move the focus into and
// out of the field; these moves are what switch the field between its editing and its shown form.
class CampoMontoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global utilities object is made fresh for each test and released in TearDown, so no
        // test sees what another left there.
        core::goUtil = std::make_unique<Utilitarios>();
        ventana.resize(300, 100);
        campo = new CampoMonto(&ventana);
        otro = new CajaTexto(&ventana);
        otro->move(0, 40);
        // Focus changes only reach a widget of an active window, so SetUp waits for activation and
        // stops the test if it never comes.
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ventana));
    }
    void TearDown() override { core::goUtil.reset(); }

    // The Tab reason counts as a real entry into the field; the active-window reason used further
    // down is the one that changes nothing.
    void entra() { campo->setFocus(Qt::TabFocusReason); }
    void sale() { otro->setFocus(Qt::TabFocusReason); }

    QWidget ventana;
    CampoMonto *campo = nullptr;
    CajaTexto *otro = nullptr;
};

TEST_F(CampoMontoTest, FormasDeEdicionYMuestra)
{
    struct Caso {
        const char *inicial, *edicion, *muestra;
    };
    // Worked cases: "(1,500)" edits as "-1500" and shows as "-1,500"; "12.6" becomes "13" in both
    // forms; blanks and "ABC" stay as typed. The limit is 10 while editing and 13 while shown.
    const Caso casos[] = {
        {"2,500", "2500", "2,500"}, {"", "", ""},          {" ", " ", " "},     {"0", "0", "0"},
        {"(1,500)", "-1500", "-1,500"}, {"1234567890", "1234567890", "1,234,567,890"},
        {"12.6", "13", "13"},       {"ABC", "ABC", "ABC"},
    };
    for (const Caso &c : casos) {
        // The text is set while the field is out of focus, so entering performs the conversion to
        // the editing form.
        sale();
        campo->setText(QString::fromLatin1(c.inicial));
        entra();
        EXPECT_EQ(campo->text(), QString::fromLatin1(c.edicion)) << c.inicial;
        EXPECT_EQ(campo->limite(), 10);
        sale();
        EXPECT_EQ(campo->text(), QString::fromLatin1(c.muestra)) << c.inicial;
        EXPECT_EQ(campo->limite(), 13);
    }
    // A message box taking the focus for a moment changes nothing.
    campo->setText(QStringLiteral("2,500"));
    campo->setFocus(Qt::ActiveWindowFocusReason);
    EXPECT_EQ(campo->text(), QStringLiteral("2,500"));
    // A locked field keeps its text.
    sale();
    campo->setBloqueada(true);
    entra();
    EXPECT_EQ(campo->text(), QStringLiteral("2,500"));
}

TEST_F(CampoMontoTest, TeclasLimiteYEnter)
{
    int enter = 0;
    campo->alEnter = [&] { ++enter; };
    sale();
    entra();
    // The letter, point, minus and space are refused and the digits are kept until ten are typed:
    // "12", "3", then "45678901" give 1234567890, and the digits after that are dropped.
    QTest::keyClicks(campo, QStringLiteral("12a.-3 45678901234"));
    EXPECT_EQ(campo->text(), QStringLiteral("1234567890")); // digits only, ten of them
    QTest::keyClick(campo, Qt::Key_Backspace);
    EXPECT_EQ(campo->text(), QStringLiteral("123456789"));
    QTest::keyClick(campo, Qt::Key_Return);
    // Both the main Return key and the keypad Enter call alEnter, and neither changes the text.
    QTest::keyClick(campo, Qt::Key_Enter);
    EXPECT_EQ(enter, 2);
    EXPECT_EQ(campo->text(), QStringLiteral("123456789"));

    // Nothing is pasted and the clipboard keeps what was copied.
    QApplication::clipboard()->setText(QStringLiteral("777"));
    QTest::keyClick(campo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(campo->text(), QStringLiteral("123456789"));
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("777"));
}

TEST_F(CampoMontoTest, ValorDeUnTexto)
{
    // Blanks and non-numbers read as 0, parentheses give a negative, "12.5" rounds to 13, and ten
    // nines need a 64-bit value.
    const std::pair<const char *, qint64> casos[] = {
        {"", 0},         {" ", 0},          {"0", 0},       {"2,500", 2500},           {"2500", 2500},
        {"(1,500)", -1500}, {"-1500", -1500}, {"12.5", 13}, {"9999999999", 9999999999}, {"ABC", 0},
    };
    for (const auto &[texto, valor] : casos)
        EXPECT_EQ(CampoMonto::Valor(QString::fromLatin1(texto)), valor) << texto;
}

} // namespace
