/*
 * Checks core::ValorCasilla, which returns a box's value for a declarant from the stored rows or,
 * when historico is set, from the sent rows of one correlative, and "0" when no row matches.
 * Values come back exactly as stored, spaces included.
 */
#include "core/data/ValorCasilla.h"
#include "host/DemoDeclarations.h"
#include "host/Envio.h"
#include "tests/core/CoreInstalacion.h"

class ValorCasillaTest : public CoreInstalacion {};

TEST_F(ValorCasillaTest, StoredAndSentRowsAsStoredAndZeroWithoutOne)
{
    const QString ruc = QStringLiteral("20512345671");
    host::addStoredDeclaration(*database(), ruc, 0, {{"481", "1200"}, {"483", " 35 "}});
    host::EnviaDeclaracion(*database(), ruc);
    // The first send keeps 1200 for box 481; after this update the second send keeps 900, and the
    // later HDET update turns the first correlative's value into 7.
    database()->Execute("UPDATE DET SET I_VALOR='900' WHERE CASILLA='481'");
    host::EnviaDeclaracion(*database(), ruc);
    database()->Execute("UPDATE HDET SET I_VALOR='7' WHERE CASILLA='481' AND CORREL='001'");

    struct Caso { const char *casilla; bool historico; const char *correl; const char *valor; };
    const Caso casos[] = {
        {"481", false, "", "900"},   {"483", false, "", " 35 "}, {"100", false, "", "0"},
        {"481", true, "001", "7"},   {"481", true, "002", "900"}, {"481", true, "003", "0"},
        {"100", true, "001", "0"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(core::ValorCasilla(c.casilla, ruc, "2004", "0971", c.historico, c.correl), QString::fromLatin1(c.valor))
            << c.casilla << ' ' << c.correl;
    // Other declarants and periods, and values that carry apostrophes, find nothing.
    EXPECT_EQ(core::ValorCasilla("481", "20600987659", "2004", "0971", false, ""), QStringLiteral("0"));
    EXPECT_EQ(core::ValorCasilla("481", ruc, "2003", "0971", false, ""), QStringLiteral("0"));
    EXPECT_EQ(core::ValorCasilla("481", ruc + "' OR ''='", "2004", "0971", false, ""), QStringLiteral("0"));
}
