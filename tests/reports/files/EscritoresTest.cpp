/*
 * Tests the report writers by running them inside an open RPJ014 report and comparing the lines
 * its finished file holds. Each test sets fields of the shared report state (page, sheet line
 * count, width, margin) before or between calls, then checks the written lines and the state left
 * behind. The writers raise error 52 when no report is open.
 */
#include "reports/files/Escritores.h"
#include "reports/files/Reporte.h"
#include "tests/reports/ReportesInstalacion.h"

#include <optional>

using namespace reportes;

namespace {

QString sp(int n)
{
    return QString(n, u' ');
}

} // namespace

class Escritores : public ReportesInstalacion {
protected:
    // Writes through the writers into a report, ends it and answers its lines.
    QStringList escribe(const std::function<void()> &escritura)
    {
        // The report opens on construction; Termina ends it and answers the name of its file,
        // which lineas reads back from the RPT folder.
        Reporte rep(QStringLiteral("RPJ014"), 6, QStringLiteral("20512345671"));
        escritura();
        return lineas(rep.Termina());
    }
};

TEST_F(Escritores, LineasDeTextoYCuadro)
{
    const QStringList l = escribe([] {
        // A missing size writes an empty field; a text that is exactly "pNuevaHoja" comes out as
        // the bare sheet mark, whatever the position and flags.
        ImprimePos(300, 350, QStringLiteral("X"), true, 16, 0);
        ImprimePos(300, 350, QStringLiteral("X"), false, std::nullopt, 0);
        ImprimePos(7, 8, QStringLiteral("pNuevaHoja"), true, 12, 3);
        ImprimePos(-5, 20, QStringLiteral("  12,345 "), false, 8, 12);
        ImprimeCuadro(150, 300, 1700, 1640, 0);
        // The field separator in a text is written as the broken bar U+00A6.
        ImprimePos(0, 0, QStringLiteral("a|b"), false, 8, 1); // the separator cannot stand in a text
    });
    EXPECT_EQ(l, (QStringList{"pPos|300|350|X|True|16|0|", "pPos|300|350|X|False||0|", "pNuevaHoja",
                              "pPos|-5|20|  12,345 |False|8|12|", "pCuadro|150|300|1700|1640|0|",
                              QStringLiteral("pPos|0|0|a\u00A6b|False|8|1|")}));
}

// Unlike ImprimePos, ImprimeTexto always writes a pPos line, even for a tag or the sheet mark.
TEST_F(Escritores, TextoNuncaEsEtiquetaNiHojaNueva)
{
    const QStringList l = escribe([] {
        ImprimeTexto(9000, 1450, QStringLiteral("<!Orientacion!>H<!/Orientacion!>"), false, 8, 0);
        ImprimeTexto(9000, 1450, QStringLiteral("pNuevaHoja"), true, std::nullopt, 2);
        ImprimeTexto(1, 2, QStringLiteral("a|b"), false, 8, 0);
    });
    EXPECT_EQ(l, (QStringList{"pPos|9000|1450|<!Orientacion!>H<!/Orientacion!>|False|8|0|",
                              "pPos|9000|1450|pNuevaHoja|True||2|", QStringLiteral("pPos|1|2|a\u00A6b|False|8|0|")}));
}

TEST_F(Escritores, EtiquetasSoloHastaLaPaginaUno)
{
    struct Caso {
        qint16 pagina;
        bool escrita;
    };
    // Tags are written as they are on page 0 or 1 and dropped from page 2 on.
    for (const Caso c : {Caso{0, true}, Caso{1, true}, Caso{2, false}}) {
        SCOPED_TRACE(c.pagina);
        qint16 contadas = -1;
        const QStringList l = escribe([&] {
            Estado().giPaginaRep = c.pagina;
            ImprimePos(1, 2, QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>"), true, 8, 0);
            ImprimeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
            contadas = Estado().giLineasHoja;
        });
        if (c.escrita) {
            EXPECT_EQ(l, (QStringList{"<!Color!>&H00FFFFC0&<!/Color!>", "<!font!>Courier New<!/font!>"}));
            EXPECT_EQ(contadas, 1); // the tag of ImprimeLinea counts, ImprimePos's does not
        } else {
            EXPECT_TRUE(l.isEmpty());
            EXPECT_EQ(contadas, 0);
        }
    }
}

TEST_F(Escritores, LineaDeTextoQuedaEnLaVariableDelLlamador)
{
    QString abc = QStringLiteral("ABC");
    QString vacia;
    const QStringList l = escribe([&] {
        ImprimeLinea(abc);
        ImprimeLinea(vacia);
    });
    EXPECT_EQ(abc, QStringLiteral("pPos|10|175|ABC|False|8|0|"));
    EXPECT_EQ(l, (QStringList{"pPos|10|175|ABC|False|8|0|", "pPos|10|350||False|8|0|"}));
}

TEST_F(Escritores, LineasPorPaginaSegunElAncho)
{
    struct Caso {
        qint16 ancho;
        int lineas;
    };
    // The lines a sheet holds depend on the width: 85 at width 82, 83 from 83 through 149, and 64
    // at 150.
    for (const Caso c : {Caso{82, 85}, Caso{83, 83}, Caso{149, 83}, Caso{150, 64}}) {
        SCOPED_TRACE(c.ancho);
        const QStringList l = escribe([&] {
            Estado().giAnchoRep = c.ancho;
            for (int i = 0; i < c.lineas; ++i)
                ImprimeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
        });
        // The last counted line is followed at once by the new sheet and the header.
        ASSERT_GT(l.size(), c.lineas);
        EXPECT_EQ(l.at(c.lineas - 1), QStringLiteral("<!font!>Courier New<!/font!>"));
        EXPECT_EQ(l.at(c.lineas), QStringLiteral("pNuevaHoja"));
        // The counted lines, the sheet mark, and the 12 lines of the page header.
        EXPECT_EQ(l.size(), c.lineas + 1 + 12);
        EXPECT_EQ(Estado().giPaginaRep, 2);
        EXPECT_EQ(Estado().giHojaActual, 1);
        // After the page turn the width reads 82 whatever it was before, and the new sheet's count
        // starts at 13, the same count the header alone leaves in CabeceraDePagina.
        EXPECT_EQ(Estado().giAnchoRep, 82);
        EXPECT_EQ(Estado().giLineasHoja, 13);
    }
    // One line fewer turns no page.
    const QStringList l = escribe([] {
        // At width 104 the limit is 83, so 82 lines leave the page as it is.
        Estado().giAnchoRep = 104;
        for (int i = 0; i < 82; ++i)
            ImprimeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
    });
    EXPECT_EQ(l.size(), 82);
}

TEST_F(Escritores, CabeceraDePagina)
{
    // The fixed clock supplies the header's date 14/03/2005 and time 09:26:53.
    vb::setClock(QDateTime(QDate(2005, 3, 14), QTime(9, 26, 53)));
    core::gsRuc = QStringLiteral("20512345671");
    core::gsRazonSocial = QStringLiteral("EMPRESA S.A.");
    const QStringList l = escribe([] {
        Estado().gsMargenRep = QStringLiteral("  ");
        Estado().giPaginaRep = 2; // the tags of the header are dropped after page 1
        ImprimeCabeceraErrores();
    });
    core::gsRuc.clear();
    core::gsRazonSocial.clear();
    // The fixture's period "2004" comes after the slash.
    const QString titulo = QStringLiteral("REPORTE DE ERRORES DE TRANSFERENCIA - PERIODO /2004");
    auto linea = [](int y, const QString &t) { return QStringLiteral("pPos|10|%1|%2|False|8|1|").arg(y).arg(t); };
    const QStringList esperado = {
        linea(175, QString()),
        linea(350, QString()),
        linea(525, QString()),
        linea(700, "  ZARFO" + sp(30) + "KRV RENTA 2004 - 0971" + sp(35)),
        linea(875, "  " + sp(4) + "14/03/2005" + sp(10) + titulo + sp(10) + "Pag:2"),
        linea(1050, "  09:26:53" + sp(79)),
        linea(1225, QString()),
        linea(1400, QString()),
        linea(1575, QStringLiteral("  CONTRIBUYENTE:  20512345671  EMPRESA S.A.").leftJustified(110)),
        linea(1750, sp(15) + QString(91, u'_')),
        linea(1925, sp(20) + "PERIODO                  DESCRIPCION DEL ERROR  "),
        linea(2100, sp(15) + QString(91, u'_')),
    };
    EXPECT_EQ(l, esperado);
    EXPECT_EQ(Estado().giLineasHoja, 13);
    EXPECT_EQ(Estado().gdHojasTexto, 1);

    // On page 1 the header writes its four tags first; they count too.
    const QStringList primera = escribe([] {
        Estado().gsMargenRep.clear();
        ImprimeCabeceraErrores();
    });
    EXPECT_EQ(primera.mid(0, 4), (QStringList{"<!font!>Courier New<!/font!>", "<!nHojas!>1<!/nHojas!>",
                                              "<!Orientacion!>V<!/Orientacion!>", "<!Color!>&H80000005&<!/Color!>"}));
    // Index 7 is the fourth header line: the four tags, then the lines at 175, 350 and 525. With
    // no margin its last field reads 0 instead of 1.
    EXPECT_EQ(primera.at(7), linea(700, "ZARFO" + sp(30) + "KRV RENTA 2004 - 0971" + sp(35)).replace("|1|", "|0|"));
    // The four tags and the 12 header lines.
    EXPECT_EQ(primera.size(), 16);
}

TEST_F(Escritores, TrescientasHojasDeCincoEtiquetasSinCabecera)
{
    // A new sheet starts the line count again: no foreign header, no tag lost.
    const QStringList l = escribe([] {
        Estado().giAnchoRep = 104;
        for (int hoja = 0; hoja < 300; ++hoja) {
            if (hoja > 0)
                ImprimePos(0, 0, QStringLiteral("pNuevaHoja"), false, 8, hoja);
            for (int i = 0; i < 5; ++i)
                ImprimeLinea(QStringLiteral("<!Orientacion!>H<!/Orientacion!>"));
        }
    });
    // Each of the 300 sheets gives five tag lines; every sheet but the first also gives one sheet
    // mark.
    EXPECT_EQ(l.size(), 300 * 5 + 299);
    EXPECT_EQ(l.count(QStringLiteral("<!Orientacion!>H<!/Orientacion!>")), 1500);
    EXPECT_FALSE(l.join(u'\n').contains(QStringLiteral("ZARFO")));
}

TEST_F(Escritores, CadaInicioDeReporteReiniciaLosContadores)
{
    // Counters left over from an earlier report, which opening the next one must clear.
    Estado().giPaginaRep = 7;
    Estado().giLineasHoja = 80;
    Estado().giHojaActual = 12;
    Estado().giPosYRep = 2000;
    Estado().giAnchoRep = 104;
    const QStringList l = escribe([] {
        EXPECT_EQ(Estado().giPaginaRep, 1);
        EXPECT_EQ(Estado().giLineasHoja, 0);
        EXPECT_EQ(Estado().giHojaActual, 0);
        ImprimeLinea(QStringLiteral("<!font!>Courier New<!/font!>"));
        ImprimeLinea(QStringLiteral("uno"));
    });
    EXPECT_EQ(l, (QStringList{"<!font!>Courier New<!/font!>", "pPos|10|175|uno|False|8|0|"}));
    EXPECT_EQ(Estado().giAnchoRep, 104); // the width is the caller's
}

TEST_F(Escritores, SinReporteAbiertoNoSeEscribe)
{
    try {
        ImprimePos(1, 1, QStringLiteral("x"), false, 8, 0);
        ADD_FAILURE() << "written with no report open";
    } catch (const vb::RuntimeError &e) {
        // Error 52 is what the writers raise when no report is open.
        EXPECT_EQ(e.number(), 52);
    }
}

TEST_F(Escritores, AlineaDerecha)
{
    struct Caso {
        const char *texto;
        int ancho;
        QString esperado;
    };
    // Text is padded on the left to the width; a longer text comes back whole. A width of 200
    // stops at 80 spaces before the text, and a zero or negative width leaves the text unchanged.
    const Caso casos[] = {
        {"12,345", 21, sp(15) + "12,345"},
        {"123456789", 5, "123456789"},
        {"12345", 5, "12345"},
        {"", 3, sp(3)},
        {"x", 200, sp(80) + "x"},
        {"x", 0, "x"},
        {"x", -4, "x"},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(AlineaDerecha(QString::fromLatin1(c.texto), c.ancho), c.esperado) << c.texto << " " << c.ancho;
}
