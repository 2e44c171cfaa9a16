// The amount cell, the answers, dates and descriptions of sheet 3, and the
// payment form of sheet 2.
#include "reports/files/EstadoReporte.h"
#include "reports/pages/HojaDeclaracion.h"
#include "tests/reports/pages/HojasInstalacion.h"

using namespace reportes;

namespace {

// A cell 16 columns wide; rightJustified pads but never cuts, so a longer text comes back whole.
QString derecha(const QString &texto, int ancho = 16)
{
    return texto.rightJustified(ancho, u' ');
}

} // namespace

class Celdas : public HojasInstalacion {};

TEST_F(Celdas, CeldaMonto)
{
    struct Caso {
        QString guardado;
        QString celda;
    };
    // Amounts get thousands commas; negatives go in parentheses, the closing one a column past the
    // cell, hence the width of 17. The 12-digit amount fills all 16 columns with its one leading
    // blank. A value that does not read as a number, or that overflows as 1E999 does, is printed
    // as stored.
    const Caso casos[] = {
        {"", derecha("")},
        {"0", derecha("0")},
        {"-5", derecha("(5)", 17)}, // the 5 under the last digit above, its parenthesis one further
        {"1234567", derecha("1,234,567")},
        {"123456789012", " 123,456,789,012"},
        {"123456789012345", "123,456,789,012,345"}, // longer than the cell: whole
        {"-123456789012345", "(123,456,789,012,345)"},
        {"12abc", derecha("12abc")}, // no number: as stored
        {"-5abc", derecha("-5abc", 17)},
        {"12345678901234567890", "12,345,678,901,234,600,000"}, // 15 significant digits
        {"1E999", derecha("1E999")},
        {"-1E999", derecha("-1E999")},
    };
    for (const Caso &c : casos) {
        Estado().gaValCasilla[300] = c.guardado;
        // An exception counts as a failure of its case, and the loop goes on to the remaining
        // cases.
        try {
            EXPECT_EQ(CeldaMonto(300), c.celda) << c.guardado.toStdString();
        } catch (const std::exception &e) {
            ADD_FAILURE() << c.guardado.toStdString() << " raised " << e.what();
        }
    }
}

TEST_F(Celdas, RespuestasFechasYCodigosDeLaHoja3)
{
    using Pon = std::function<void(EstadoReporte &)>;
    struct Caso {
        const char *que;
        Pon pon;
        int x, y;
        std::optional<QString> texto; // nothing: no text written there
    };
    // Case builders: one sets a numbered box of gaValCasilla, the other a named string field of
    // the state, through a pointer to member.
    auto casilla = [](int n, const char *v) { return Pon([=](EstadoReporte &e) { e.gaValCasilla[n] = v; }); };
    auto nombrado = [](QString EstadoReporte::*m, const char *v) { return Pon([=](EstadoReporte &e) { e.*m = v; }); };
    const Caso casos[] = {
        {"802 missing", nombrado(&EstadoReporte::gsCasilla802, ""), 9000, 890, derecha("NO")},
        {"802 1", nombrado(&EstadoReporte::gsCasilla802, "1"), 9000, 890, derecha("SI")},
        {"803 other", nombrado(&EstadoReporte::gsCasilla803, "x"), 9000, 1430, derecha("NO")},
        {"807 missing", nombrado(&EstadoReporte::gsCasilla807, ""), 9000, 2780, derecha("NO DOMICILIADO")},
        {"807 1", nombrado(&EstadoReporte::gsCasilla807, "1"), 9000, 2780, derecha("DOMICILIADO")},
        {"box 5 rectifies", nombrado(&EstadoReporte::gsNOrdenR, "1"), 9000, 3050, derecha("SI")},
        {"810 missing", nombrado(&EstadoReporte::gsCasilla810, ""), 9000, 4670, derecha(" ")},
        {"810 0", nombrado(&EstadoReporte::gsCasilla810, "0"), 9000, 4670, derecha("NO")},
        {"811 0", nombrado(&EstadoReporte::gsCasilla811, "0"), 9000, 5750, derecha("ZONA 1")},
        {"811 1", nombrado(&EstadoReporte::gsCasilla811, "1"), 9000, 5750, derecha("ZONA 2")},
        {"811 missing", nombrado(&EstadoReporte::gsCasilla811, ""), 9000, 5750, derecha(" ")},
        {"879 1", casilla(879, "1"), 9000, 3860, derecha("B")},
        {"879 0", casilla(879, "0"), 9000, 3860, derecha("A")},
        {"879 missing", casilla(879, ""), 9000, 3860, std::nullopt},
        {"879 blanks", casilla(879, "  "), 9000, 3860, std::nullopt},
        {"880 other", casilla(880, "7"), 9000, 4130, derecha("A")},
        {"200 date", casilla(200, "20040315"), 9000, 1160, derecha("15/03/2004")},
        {"200 missing", casilla(200, ""), 9000, 1160, derecha("")},
        {"200 no date", casilla(200, "20041345"), 9000, 1160, derecha("20041345")},
        {"209 one digit", casilla(209, "5"), 9000, 9800, derecha("05")},
        {"209 missing", casilla(209, ""), 9000, 9800, derecha("")},
        {"209 no number", casilla(209, "1E999"), 9000, 9800, derecha("1E999")},
        {"200 no number", casilla(200, "1E999"), 9000, 1160, derecha("1E999")},
        {"223 as stored", casilla(223, "250000"), 9000, 8180, derecha("250000")},
        {"215 as stored", casilla(215, "-7000"), 9000, 13850, derecha("-7000")},
        {"210 longer than its cell", casilla(210, "DECRETO LEGISLATIVO 882 ART. 1"), 9000, 1700,
         QStringLiteral("DECRETO LEGISLATIVO 882 ART. 1")},
        {"815 name", nombrado(&EstadoReporte::gsCasilla815, "GOMEZ"), 8950, 9260, derecha("GOMEZ")},
        {"818 name", casilla(818, "JUAN"), 8950, 11960, derecha("JUAN")},
        {"231 RUC", casilla(231, "20100066603"), 6500, 13040, derecha("20100066603")},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.que);
        // A fresh state for each case, so a value set by an earlier case cannot show up in this
        // one.
        Estado() = EstadoReporte();
        c.pon(Estado());
        QStringList l;
        try {
            l = imprime(pHoja4);
        } catch (const std::exception &e) {
            ADD_FAILURE() << "raised " << e.what();
            continue;
        }
        // No text expected means nothing may be written at that point; blank values of box 879
        // leave its answer out.
        EXPECT_EQ(textoEn(l, 3, c.x, c.y), c.texto);
        // The answer's frame is written whether or not a text is.
        if (c.y == 3860) {
            EXPECT_TRUE(l.contains(QStringLiteral("pCuadro|8900|3810|11000|4080|3|")));
        }
    }
}

TEST_F(Celdas, DescripcionGeografica)
{
    // A province and district whose department the list lacks, and names too
    // long for the line.
    ejecuta(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES "
                           "('031', '9901', 'PROVINCIA SOLA'), ('001', '990101', 'DISTRITO SOLO'), "
                           "('030', '98', 'DEPARTAMENTO DE LA PRUEBA'), "
                           "('031', '9801', 'PROVINCIA DE NOMBRE MUY LARGO X'), ('001', '980101', 'DISTRITO'), "
                           "('031', '9701', 'PROVINCIA DE NOMBRE MUY LARGO X'), ('001', '970101', 'D')"));
    struct Caso {
        QString codigo;
        QString descripcion;
    };
    // A department missing from the list leaves an empty name before the first dash. A code with a
    // quote finds no names but still prints its dashes.
    const Caso casos[] = {
        {"", ""},
        {"  ", ""},
        {"160101", "LORETO - MAYNAS - IQUITOS"},
        {"990101", " - PROVINCIA SOLA - DISTRITO SOLO"},
        {"970101", " - PROVINCIA DE NOMBRE MUY L - D"},       // the province cut to 25
        {"980101", "DEPARTAMENTO DE LA PRUEBA - PROVINCIA DE"}, // the whole to 40
        {"1'", " -  - "},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.codigo.toStdString());
        Estado().gaValCasilla[812] = c.codigo;
        const QStringList l = imprime(pHoja4);
        // The description sits at 6700,6290 in a cell 40 columns wide.
        EXPECT_EQ(textoEn(l, 3, 6700, 6290), derecha(c.descripcion, 40));
        EXPECT_EQ(textoEn(l, 3, 9000, 6020), derecha(c.codigo)); // the code itself, as stored
    }
}

TEST_F(Celdas, FormaDePago)
{
    graba({{QStringLiteral("137"), QStringLiteral("007")}});
    struct Caso {
        const char *banco, *cheque; // SQL values
        bool pagoCheque;
        QString numero, codigo, nombre;
    };
    // A blank or empty bank code means payment in cash, whatever the cheque number.
    const Caso casos[] = {
        {"NULL", "NULL", false, {}, {}, {}},
        {"' '", "'123'", false, {}, {}, {}},
        {"''", "'123'", false, {}, {}, {}},
        {"'02'", "'0001234'", true, "0001234", "02", "B. INTERAND."}, // as stored, zeros and all
        {"'77'", "'5'", true, "5", "77", ""},                       // a bank the list lacks
        {"'02'", "NULL", true, "", "02", "B. INTERAND."},           // no cheque number: a blank cell
        {"'0''1'", "'5'", true, "5", "0'1", ""},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.cheque);
        // The values are spliced into the SQL as literals; the doubled quote stores the bank code
        // 0'1.
        ejecuta(QStringLiteral("UPDATE CAB SET BCOLIBRAD=%1, NROCHEQUE=%2").arg(QLatin1String(c.banco), QLatin1String(c.cheque)));
        const QStringList l = imprime([] {
            pConsulta();
            pHoja3();
        });
        EXPECT_EQ(textoEn(l, 2, 5200, 7470), QStringLiteral("  007"));
        // The X marks the cash box at 6050 or the cheque box at 8550, never both.
        EXPECT_EQ(textoEn(l, 2, c.pagoCheque ? 8550 : 6050, 9800), QStringLiteral(" X "));
        EXPECT_EQ(textoEn(l, 2, c.pagoCheque ? 6050 : 8550, 9800), std::nullopt);
        // A cheque payment prints two more rows, the cheque number and the bank, pushing section 5
        // down by 540.
        const int seccion5 = c.pagoCheque ? 10880 : 10340;
        EXPECT_EQ(textoEn(l, 2, 300, seccion5), QStringLiteral("5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS"));
        EXPECT_EQ(textoEn(l, 2, 8550, seccion5 + 1620), QStringLiteral("160")); // the sheet's last row
        if (c.pagoCheque) {
            EXPECT_EQ(textoEn(l, 2, 300, 10070), QStringLiteral("Número de Cheque"));
            EXPECT_EQ(textoEn(l, 2, 9000, 10070), derecha(c.numero));
            EXPECT_EQ(textoEn(l, 2, 6500, 10340), derecha(c.codigo));
            EXPECT_EQ(textoEn(l, 2, 9000, 10340), derecha(c.nombre));
        } else {
            EXPECT_EQ(textoEn(l, 2, 300, 10070), std::nullopt);
        }
        // The written lines end with the frame of the sheet's last row, 50 above and 220 below
        // that row's y.
        EXPECT_EQ(l.last(), QStringLiteral("pCuadro|8900|%1|11000|%2|2|").arg(seccion5 + 1570).arg(seccion5 + 1840));
    }
}

TEST_F(Celdas, SinCabeceraSePagaEnEfectivo)
{
    const QStringList l = imprime([] {
        pConsulta();
        pHoja3();
    });
    EXPECT_EQ(textoEn(l, 2, 6050, 9800), QStringLiteral(" X "));
    // With no header the code cell is five blanks, and payment is in cash.
    EXPECT_EQ(textoEn(l, 2, 5200, 7470), QStringLiteral("     "));
}

TEST_F(Celdas, ValoresQueParecenMarcasSeImprimenComoTexto)
{
    Estado().gsTelefono = QStringLiteral("<!Orientacion!>H<!/Orientacion!>");
    core::gsRazonSocial = QStringLiteral("pNuevaHoja");
    const QStringList l = imprime(pHoja1);
    EXPECT_EQ(textoEn(l, 0, 9000, 1450), Estado().gsTelefono);
    EXPECT_EQ(textoEn(l, 0, 3500, 1450), QStringLiteral("pNuevaHoja"));
    // A value that looks like a tag or the sheet mark is printed as positioned text, never as a
    // control line of its own.
    EXPECT_FALSE(l.contains(QStringLiteral("pNuevaHoja")));
}
