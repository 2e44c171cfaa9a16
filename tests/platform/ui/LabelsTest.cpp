#include "platform/ui/BackColor.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/FormFont.h"
#include "tests/platform/vb/PrintQt.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// A caption cut at every room around its text's width shows what Qt's own elision gives, and
// its whole text in the tooltip only when cut; so after its font grows.
TEST(ElidedLabel, ShowsWhatQtsElisionGivesAtEveryRoom)
{
    ui::ElidedLabel etiqueta(QStringLiteral("Pagos a cuenta del impuesto a la renta"));
    etiqueta.show(); // a hidden widget gets its resize when it shows
    for (const QFont &fuente : {ui::formFont(), QFont(QStringLiteral("Liberation Serif"), 14)}) {
        etiqueta.setFont(fuente);
        const QFontMetrics medida(etiqueta.font(), &etiqueta);
        const int ancho = medida.horizontalAdvance(etiqueta.fullText());
        EXPECT_EQ(etiqueta.sizeHint().width(), ancho + 1);
        for (int room : {0, 5, ancho / 2, ancho - 2, ancho - 1, ancho, ancho + 1, ancho + 2, ancho * 2}) {
            SCOPED_TRACE(room);
            etiqueta.resize(room, 20);
            const QString esperado = medida.elidedText(etiqueta.fullText(), Qt::ElideRight, room);
            EXPECT_EQ(etiqueta.text(), esperado);
            EXPECT_EQ(etiqueta.toolTip(), esperado == etiqueta.fullText() ? QString() : etiqueta.fullText());
        }
    }
    etiqueta.setFullText(QStringLiteral("Renta"));
    EXPECT_EQ(etiqueta.text(), QStringLiteral("Renta"));
    EXPECT_EQ(etiqueta.sizeHint().width(), QFontMetrics(etiqueta.font(), &etiqueta).horizontalAdvance(QStringLiteral("Renta")) + 1);
}

// A fixed text's width, remembered per font, is what the font measures, whichever font asks first.
TEST(FormFont, FixedTextWidthsPerFont)
{
    QLineEdit pequena, grande;
    pequena.setFont(ui::formFont());
    grande.setFont(QFont(QStringLiteral("Liberation Sans"), 20));
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (QLineEdit *caja : {&grande, &pequena})
            for (const QString &texto : {QStringLiteral("999"), QStringLiteral("(999,999,999,999)")})
                EXPECT_EQ(ui::anchoTextoFijo(caja, texto), caja->fontMetrics().horizontalAdvance(texto));
    EXPECT_LT(ui::anchoTextoFijo(&pequena, QStringLiteral("999")), ui::anchoTextoFijo(&grande, QStringLiteral("999")));
}

// A box given its colour again keeps its palette; a new colour reaches every state.
TEST(BackColor, SetOnceAndChanged)
{
    QLineEdit caja;
    ui::setBackColor(&caja, Qt::white);
    EXPECT_EQ(ui::backColor(&caja), QColor(Qt::white));
    ui::setBackColor(&caja, Qt::white);
    EXPECT_TRUE(caja.testAttribute(Qt::WA_SetPalette));
    ui::setBackColor(&caja, QColor(0xca, 0xca, 0xca));
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(caja.palette().color(grupo, QPalette::Base), QColor(0xca, 0xca, 0xca));
}

} // namespace
