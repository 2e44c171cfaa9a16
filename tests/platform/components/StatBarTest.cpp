/*
 * Tests the status bar KRVStatBar. Its text properties read back the last value set, whether the
 * value came through the named setters or by name through QObject::setProperty. Which of its
 * labels are visible depends on those values. The helper collects the texts of the labels that are
 * not hidden, so each test checks what the user would actually see.
 */
#include "platform/components/KRVStatBar.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace {

// Hidden labels are skipped, so the count covers only labels on screen. The texts come in
// findChildren order.
QStringList shown(const KRVStatBar &bar)
{
    QStringList texts;
    for (const QLabel *label : bar.findChildren<QLabel *>())
        if (!label->isHidden())
            texts.append(label->text());
    return texts;
}

TEST(KRVStatBar, PropertiesReadBackTheLastValueSet)
{
    KRVStatBar bar;
    EXPECT_EQ(bar.esruc(), QStringLiteral("1"));
    for (const char *name : {"razonsocial", "formulario", "numdoc", "periodo_ejercicio", "semana"})
        EXPECT_EQ(bar.property(name).toString(), QString()) << name;

    // Late-bound, as the forms set them; the number 1 reads back as "1".
    EXPECT_TRUE(bar.setProperty("esruc", 1));
    bar.setProperty("numdoc", QStringLiteral("20100047218"));
    bar.setProperty("razonsocial", QStringLiteral("  COMERCIAL ANDINA S.A.C. "));
    bar.setProperty("periodo_ejercicio", QStringLiteral("2004"));
    bar.setProperty("formulario", QStringLiteral("0971"));
    EXPECT_EQ(bar.esruc(), QStringLiteral("1"));
    EXPECT_EQ(bar.numdoc(), QStringLiteral("20100047218"));
    EXPECT_EQ(bar.razonsocial(), QStringLiteral("  COMERCIAL ANDINA S.A.C. "));
    EXPECT_EQ(bar.periodo_ejercicio(), QStringLiteral("2004"));
    EXPECT_EQ(bar.formulario(), QStringLiteral("0971"));
    EXPECT_EQ(bar.semana(), QString());
    // With RUC, name, period and form set and no week, four labels are shown.
    EXPECT_EQ(shown(bar).size(), 4);
}

TEST(KRVStatBar, WithoutDeclarantOnlyPeriodAndFormShow)
{
    KRVStatBar bar;
    bar.setNumdoc(QStringLiteral("20100047218"));
    bar.setRazonsocial(QStringLiteral("COMERCIAL ANDINA S.A.C."));
    // As the main window leaves it: empty RUC and name, period and form number.
    bar.setEsruc(QStringLiteral("1"));
    bar.setNumdoc(QString());
    bar.setRazonsocial(QString());
    bar.setPeriodo_ejercicio(QStringLiteral("2004"));
    bar.setFormulario(QStringLiteral("0971"));
    const QStringList texts = shown(bar);
    ASSERT_EQ(texts.size(), 2) << qPrintable(texts.join('|'));
    EXPECT_TRUE(texts.join('|').contains(QStringLiteral("2004")));
    EXPECT_TRUE(texts.join('|').contains(QStringLiteral("0971")));
}

} // namespace
