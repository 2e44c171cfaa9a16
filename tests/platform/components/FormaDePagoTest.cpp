/*
 * Tests the payment control KRVFormaDePago, built over the test installation's database. Its four
 * text properties hand back exactly what was set. Its type property and its two radio buttons
 * follow each other in both directions. Its bank combo box offers the database's banks but still
 * keeps any code that is set. The fixture finds a radio button by its visible text, so the tests
 * can click it as a user would. Each test builds its own control, so no state passes between
 * tests.
 */
#include "platform/components/KRVFormaDePago.h"

#include "tests/support/TestInstallation.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

class FormaDePago : public TestInstallation {
protected:
    // Returns the first radio button whose text matches exactly, or nullptr when none does, so
    // callers assert on the result before they use it.
    QRadioButton *button(KRVFormaDePago &c, const QString &text)
    {
        for (QRadioButton *b : c.findChildren<QRadioButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
};

TEST_F(FormaDePago, TextsReadBackExactlyAsSet)
{
    KRVFormaDePago control(database());
    // A new control reports type "X" and an empty bank, cheque number and amount.
    EXPECT_EQ(control.TipoPago(), QStringLiteral("X"));
    EXPECT_EQ(control.Banco(), QString());
    EXPECT_EQ(control.NroCheque(), QString());
    EXPECT_EQ(control.Importe(), QString());

    // No formatting, trimming or checking of its own.
    control.setNroCheque(QStringLiteral(" 000123 "));
    control.setImporte(QStringLiteral("1234567.5"));
    control.setBanco(QStringLiteral("XX"));
    control.setTipoPago(QStringLiteral("C"));
    EXPECT_EQ(control.NroCheque(), QStringLiteral(" 000123 "));
    EXPECT_EQ(control.Importe(), QStringLiteral("1234567.5"));
    EXPECT_EQ(control.Banco(), QStringLiteral("XX"));
    EXPECT_EQ(control.TipoPago(), QStringLiteral("C"));

    // The same values can be reached by name through QObject::setProperty, and an empty amount and
    // a "0" come back unchanged.
    control.setProperty("Importe", QString());
    control.setProperty("NroCheque", QStringLiteral("0"));
    EXPECT_EQ(control.property("Importe").toString(), QString());
    EXPECT_EQ(control.property("NroCheque").toString(), QStringLiteral("0"));
}

TEST_F(FormaDePago, TypeShowsAsTheButtonsAndFollowsTheUser)
{
    KRVFormaDePago control(database());
    QRadioButton *cheque = button(control, QStringLiteral("Cheque"));
    QRadioButton *efectivo = button(control, QStringLiteral("Efectivo"));
    ASSERT_TRUE(cheque && efectivo);
    // Type "X" leaves both buttons unchecked, and setting "X" again later clears whichever button
    // was checked.
    EXPECT_FALSE(cheque->isChecked() || efectivo->isChecked());

    control.setTipoPago(QStringLiteral("E"));
    EXPECT_TRUE(efectivo->isChecked());
    control.setTipoPago(QStringLiteral("X"));
    EXPECT_FALSE(cheque->isChecked() || efectivo->isChecked());
    EXPECT_EQ(control.TipoPago(), QStringLiteral("X"));

    // A click writes the button's code into the type: "C" for Cheque, "E" for Efectivo. Only one
    // button stays checked, so choosing Efectivo unchecks Cheque.
    cheque->click();
    EXPECT_EQ(control.TipoPago(), QStringLiteral("C"));
    cheque->click(); // a second click keeps the choice
    EXPECT_EQ(control.TipoPago(), QStringLiteral("C"));
    EXPECT_TRUE(cheque->isChecked());
    efectivo->click();
    EXPECT_EQ(control.TipoPago(), QStringLiteral("E"));
    EXPECT_FALSE(cheque->isChecked());
}

TEST_F(FormaDePago, BankFromTheHostsListOrAsSet)
{
    KRVFormaDePago control(database());
    auto *banks = control.findChild<QComboBox *>();
    ASSERT_NE(banks, nullptr);
    // Five entries, and the code "00" is not among them.
    ASSERT_EQ(banks->count(), 5) << "code 00 stands for no bank";
    EXPECT_EQ(banks->findData(QStringLiteral("00")), -1);

    control.setBanco(QStringLiteral("03"));
    EXPECT_EQ(banks->currentData().toString(), QStringLiteral("03"));
    EXPECT_TRUE(banks->currentText().contains(QStringLiteral("VICUÑA")));
    // A code that is not in the list clears the combo's selection (index -1), but Banco still
    // returns it, so an unknown code comes back unchanged.
    control.setBanco(QStringLiteral("XX"));
    EXPECT_EQ(banks->currentIndex(), -1);
    EXPECT_EQ(control.Banco(), QStringLiteral("XX"));

    // Choosing an entry in the combo sets Banco to that entry's data code.
    banks->setCurrentIndex(banks->findData(QStringLiteral("05")));
    EXPECT_EQ(control.Banco(), QStringLiteral("05"));

    // With no database the list cannot be filled, yet setBanco and Banco still return the code
    // that was set.
    KRVFormaDePago withoutDatabase;
    withoutDatabase.setBanco(QStringLiteral("02"));
    EXPECT_EQ(withoutDatabase.Banco(), QStringLiteral("02"));
}

} // namespace
