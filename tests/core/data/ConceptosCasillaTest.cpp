/*
 * Checks the box captions. core::EtiquetaCasilla gives a caption as the printed declaration lays
 * it out, with its runs of blanks. core::ConceptoCasillaCorto gives the same caption with blanks
 * collapsed and, for a box that prints under another's heading, with the heading's words put in
 * front. The table from core::TablaConceptosCasilla is also checked as a whole: each box appears
 * once, no caption is blank, paired words line up in one column, and the balance and result ranges
 * hold fixed counts of boxes.
 */
#include "core/data/ConceptosCasilla.h"
#include "tests/support/QtPrinters.h"

#include <QSet>
#include <gtest/gtest.h>

TEST(ConceptosCasilla, ComoLosNombraLaDeclaracionImpresa)
{
    struct Caso {
        int casilla;
        const char *impresa; // nullptr: the same as the short one
        const char *corta;
    };
    const Caso casos[] = {
        {344, nullptr, "Capital"},
        {444, nullptr, "Capital"},
        {303, nullptr, "Provision de Cuentas por Cobranza Dudosa"},
        {430, nullptr, "TOTAL ACTIVO NETO"},
        {466, "Resultado Bruto                      Utilidad", "Resultado Bruto Utilidad"},
        {467, "                                     Pérdida", "Resultado Bruto Pérdida"},
        {483, "                                     Negativo", "REI del ejercicio Negativo"},
        {493, "                                     Pérdida", "Resultado del ejercicio Pérdida"},
        {160, "ITF - Impuesto a Pagar - Base Imponible x  0.10 % x 2",
         "ITF - Impuesto a Pagar - Base Imponible x 0.10 % x 2"},
        {565, nullptr, "Total Deuda Tributaria"},
        {211, "C. P. C.  Nro.", "C. P. C. Nro."},
        {235, nullptr, "RUC principales beneficiarios y Monto invertido"},
        {126, "", ""}, // no printed row
        {851, "", ""},
    };
    for (const Caso &c : casos) {
        const QString corta = QString::fromUtf8(c.corta);
        EXPECT_EQ(core::EtiquetaCasilla(c.casilla), c.impresa ? QString::fromUtf8(c.impresa) : corta) << c.casilla;
        EXPECT_EQ(core::ConceptoCasillaCorto(c.casilla), corta) << c.casilla;
    }
}

TEST(ConceptosCasilla, UnaFilaPorCasillaYLasParejasEnLaMismaColumna)
{
    QSet<int> vistas;
    for (const core::ConceptoCasilla &c : core::TablaConceptosCasilla()) {
        EXPECT_FALSE(vistas.contains(c.casilla)) << c.casilla;
        vistas.insert(c.casilla);
        EXPECT_FALSE(c.etiqueta.trimmed().isEmpty()) << c.casilla;
        // For boxes from 461 whose caption has a double blank, a closing Utilidad, Pérdida,
        // Positivo or Negativo must start at index 37, so both boxes of a pair print that word in
        // the same column.
        for (const char *palabra : {"Utilidad", "Pérdida", "Positivo", "Negativo"})
            if (c.casilla >= 461 && c.etiqueta.endsWith(QString::fromUtf8(palabra)) && c.etiqueta.contains(QLatin1String("  ")))
                EXPECT_EQ(c.etiqueta.indexOf(QString::fromUtf8(palabra)), 37) << c.casilla;
    }
    // The printed sheets name 33 balance rows and 13 equity rows, each for two boxes, and 27
    // profit and loss rows.
    int balance = 0, resultados = 0;
    // Counting over the set rather than the table keeps a box listed twice, already reported
    // above, from being counted twice.
    for (int n : vistas) {
        balance += (n >= 300 && n <= 458) ? 1 : 0;
        resultados += (n >= 461 && n <= 493) ? 1 : 0;
    }
    EXPECT_EQ(balance, 2 * (33 + 13));
    EXPECT_EQ(resultados, 27);
}
