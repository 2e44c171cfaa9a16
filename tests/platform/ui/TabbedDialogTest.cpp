/*
 * Checks TabbedDialog and its tab strip with seven tabs whose captions carry access keys, spread
 * over two caption lines. One test checks that the tabs share the width equally, that each wrapped
 * caption fits its tab, that the strip is filled to its right edge, and that a hidden tab gives
 * its width to the others. The other checks that tabChosen fires only for what the user does
 * (clicks, arrow keys, Ctrl+Tab, access keys) and not for setCurrentIndex, a click on the current
 * tab, or the wheel.
 */
#include "platform/ui/TabbedDialog.h"
#include "platform/ui/TabbedDialogBar.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// Builds, shows and activates the dialog, and records each index that tabChosen reports in
// elegidas.
struct Dialogo {
    Dialogo()
    {
        for (const char *caption : {"&Identificac.", "  Estados  &Financieros", " Impuest&o a  la  Renta",
                                    "Créd. contra Imp. &Renta", "Determinac. de la De&uda", "Información C&omplement.",
                                    "Imp. Transac. Financieras"})
            tabs.addTab(new QLabel(QStringLiteral("page")), QString::fromUtf8(caption));
        tabs.setCaptionLines(2);
        tabs.resize(641, 300);
        tabs.show();
        QApplication::setActiveWindow(&tabs);
        // Key clicks and Alt access keys reach only the active window, so the tests wait for
        // activation first.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&tabs));
        QObject::connect(&tabs, &ui::TabbedDialog::tabChosen, [this](int i) { elegidas << i; });
    }
    ui::TabbedDialog tabs;
    QList<int> elegidas;
};

} // namespace

TEST(TabbedDialog, LasPestanasRepartenElAnchoYMuestranSuTextoEntero)
{
    Dialogo d;
    QTabBar *barra = d.tabs.tabBar();
    const QFontMetrics fm = barra->fontMetrics();
    for (int i = 0; i < barra->count(); ++i) {
        const QRect r = barra->tabRect(i);
        EXPECT_TRUE(barra->rect().contains(r)) << i;
        EXPECT_EQ(r.width(), barra->tabRect(0).width()) << i;
        // The tab is inset by 2 pixels, and TextShowMnemonic keeps '&' from being measured as a
        // character.
        const QRect texto = fm.boundingRect(r.adjusted(2, 2, -2, -2), Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic,
                                            barra->tabText(i));
        EXPECT_TRUE(r.contains(texto)) << barra->tabText(i).toStdString();
    }
    // A 12-pixel allowance leaves room for the style's frame at the end of the strip.
    EXPECT_GE(barra->tabRect(6).right(), d.tabs.width() - 12) << "the tabs fill the strip";
    // A hidden tab gives its width to the others.
    const int ancho = barra->tabRect(0).width();
    d.tabs.setTabVisible(5, false);
    EXPECT_GT(barra->tabRect(0).width(), ancho);
}

TEST(TabbedDialog, SoloLoQueHaceElUsuarioCuentaComoEleccion)
{
    Dialogo d;
    QTabBar *barra = d.tabs.tabBar();
    d.tabs.setCurrentIndex(2);
    EXPECT_TRUE(d.elegidas.isEmpty());
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(4).center());
    QTest::keyClick(barra, Qt::Key_Left);
    QTest::keyClick(barra, Qt::Key_Tab, Qt::ControlModifier);
    // A click on the tab already current changes nothing.
    QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(4).center());
    // The trace is: a click on tab 4 gives 4, Left gives 3, Ctrl+Tab gives 4, and a second click
    // on tab 4 adds nothing.
    EXPECT_EQ(d.elegidas, (QList<int>{4, 3, 4}));

    // The access key gives the strip the focus before the page turns.
    d.tabs.widget(4)->setFocusPolicy(Qt::StrongFocus);
    d.tabs.widget(4)->setFocus();
    // Alt+F matches the "&Financieros" caption, which is tab 1, even though the key is sent to a
    // page widget.
    QTest::keyClick(d.tabs.widget(4), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(d.tabs.currentIndex(), 1);
    EXPECT_TRUE(barra->hasFocus());
    EXPECT_EQ(d.elegidas.last(), 1);

    // The wheel turns no tab.
    QWheelEvent rueda(QPointF(barra->tabRect(1).center()), barra->mapToGlobal(barra->tabRect(1).center()), {},
                      {0, -120}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(barra, &rueda);
    EXPECT_EQ(d.tabs.currentIndex(), 1);
}
