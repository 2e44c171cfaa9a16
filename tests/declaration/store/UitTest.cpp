// The UIT lookups.

#include "declaration/calc/Uit.h"

#include "tests/core/CoreInstalacion.h"

// Checks how Uit reads the UIT from the PARAM rows numbered 404. CargaUIT fills sUIT for the year
// in core::gsPeriodo, and CargaUITEjercicio fills sUITEjercicio for a given year from the latest
// row dated in or before it, or leaves it empty when there is none. SetUp fixes the period at 2004
// and keeps only the installed 2004-01-01 row, and fila adds rows before a load.
class UitTest : public CoreInstalacion {
protected:
    void SetUp() override
    {
        CoreInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        core::gsPeriodo = QStringLiteral("2004");
        // Only the installed row of 2004; each test adds its own.
        database()->Execute(QStringLiteral("DELETE FROM PARAM WHERE NUMERO='404' AND ARGUMENTO<>'20040101'"));
    }
    void fila(const char *argumento, const char *funcion)
    {
        database()->Execute(QStringLiteral("INSERT INTO PARAM (NUMERO, ARGUMENTO, FUNCION) VALUES ('404', '")
                            + QLatin1String(argumento) + QStringLiteral("', '") + QLatin1String(funcion)
                            + QStringLiteral("')"));
    }
};

TEST_F(UitTest, ElAnioYElUltimoAnteriorAEl)
{
    declaracion::Uit uit;
    EXPECT_EQ(uit.sUIT, QString());
    fila("20030101", "00001000.00");
    uit.CargaUIT();
    EXPECT_EQ(uit.sUIT, QStringLiteral("3200"));
    uit.CargaUITEjercicio(QStringLiteral("2003"));
    EXPECT_EQ(uit.sUITEjercicio, QStringLiteral("1000"));
    uit.CargaUITEjercicio(QStringLiteral("2005"));
    // 2005 has no row of its own, so the 2004 row's 3200 is taken. sUIT keeps its earlier value.
    EXPECT_EQ(uit.sUITEjercicio, QStringLiteral("3200"));
    EXPECT_EQ(uit.sUIT, QStringLiteral("3200"));
}

TEST_F(UitTest, SinFilaDelAnioTextoVacio)
{
    declaracion::Uit uit;
    uit.CargaUITEjercicio(QStringLiteral("2003"));
    EXPECT_EQ(uit.sUITEjercicio, QString());
}

TEST_F(UitTest, ParteDecimalYDosFilasDelMismoAnio)
{
    fila("20040701", " 00003250.50 ");
    declaracion::Uit uit;
    uit.CargaUIT();
    // The later row of the year counts.
    EXPECT_EQ(uit.sUIT, QStringLiteral("3250.5"));
}
