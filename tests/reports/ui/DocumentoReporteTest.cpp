/*
 * Tests how a report file is read into a DocumentoReporte and how it is printed. The fixture
 * writes the given lines to 00000001.PRN and reads them back with DocumentoReporte::lee. describe
 * turns each item into a short string, so one comparison checks kind, sheet, position, text,
 * weight and size. The tests cover each kind of line, the lines that stop reading with an error
 * number, and the map from requested pages to sheets. The last two print through frmPreview into
 * the test printer's recorded documents and check pages, orientations and drawn items.
 */
#include "reports/ui/DocumentoReporte.h"
#include "reports/ui/frmPreview.h"
#include "tests/reports/ui/Impresion.h"

using reportes::DocumentoReporte;
using reportes::Elemento;

class Documento : public Impresion {
protected:
    // Overwrites the same file on each call, so each case reads only its own lines.
    DocumentoReporte lee(const QStringList &l)
    {
        escribeRpt(QStringLiteral("00000001.PRN"), l);
        return DocumentoReporte::lee(rpt(QStringLiteral("00000001.PRN")));
    }

    // An item as "kind sheet x y [x2 y2] text bold size".
    static QString describe(const Elemento &e)
    {
        switch (e.tipo) {
        case Elemento::Texto:
        case Elemento::Vertical:
            return QStringLiteral("%1 %2 %3,%4 [%5] %6 %7")
                .arg(e.tipo == Elemento::Texto ? "T" : "V")
                .arg(e.hoja)
                .arg(e.x)
                .arg(e.y)
                .arg(e.texto)
                .arg(e.negrita ? "bold" : "normal")
                .arg(e.tamano);
        case Elemento::Cuadro:
            return QStringLiteral("C %1 %2,%3 %4,%5").arg(e.hoja).arg(e.x).arg(e.y).arg(e.x2).arg(e.y2);
        case Elemento::NuevaHoja:
            return QStringLiteral("N");
        case Elemento::Orientacion:
            return QStringLiteral("O %1").arg(e.texto);
        case Elemento::Color:
            // QString::arg in base 16 writes lowercase digits, padded here to eight with zeros:
            // 0xFFFFC0 becomes "00ffffc0".
            return QStringLiteral("K %1").arg(e.color, 8, 16, QChar(u'0'));
        }
        // Reached only for a kind outside the six cases above.
        return {};
    }
};

TEST_F(Documento, LecturaDeCadaLinea)
{
    struct Caso {
        QString linea;
        QString leido; // "" for a line skipped
    };
    // "True" in any letter case is bold, and any other word is normal. Number fields are trimmed
    // before reading, so " -5 " gives -5 and "+2" gives 2, while the text keeps its blanks. For
    // pPos an empty or non-numeric size gives 8; for pPosVerti an empty size gives 0. Halves round
    // to even: 6.5 gives 6 and 7.5 gives 8. A size of 1e999 gives -1, sheet 32767 is accepted, and
    // anything after the last "|" is ignored. Other tags, loose words and lowercase "ppos" give no
    // item and no error.
    const Caso casos[] = {
        {"pPos|300|350|X|True|16|0|", "T 0 300,350 [X] bold 16"},
        {"pPos|300|350|X|False||0|", "T 0 300,350 [X] normal 8"},
        {"pPos|1|2| a b |true|0|3|", "T 3 1,2 [ a b ] bold 8"},
        {"  pPos| -5 |+2|t|FALSE|7.5|0|extra", "T 0 -5,2 [t] normal 8"},
        {"pPos|1|2|t|False|6.5|0|", "T 0 1,2 [t] normal 6"},
        {"pPos|1|2|t|Sí|abc|0|", "T 0 1,2 [t] normal 8"},
        {"pPos|1|2|t|False|-3|32767|", "T 32767 1,2 [t] normal -3"},
        {"pPos|1|2|t|False|1e999|0|", "T 0 1,2 [t] normal -1"},
        {"pPos|1|2|a¦b€|False|8|0|", "T 0 1,2 [a¦b€] normal 8"},
        {"pCuadro|150|300|1700|1640|2|", "C 2 150,300 1700,1640"},
        {"pPosVerti|10|20|ABC|True|9|1|", "V 1 10,20 [ABC] bold 9"},
        {"pPosVerti|10|20|ABC|True||1|", "V 1 10,20 [ABC] bold 0"},
        {"pNuevaHoja", "N"},
        {" pNuevaHoja ", "N"},
        {"<!Orientacion!>H<!/Orientacion!>", "O H"},
        {"<!Orientacion!> V <!/Orientacion!>", "O V"},
        {"<!Color!>&H00FFFFC0&<!/Color!>", "K 00ffffc0"},
        {"<!Color!>&H80000005&<!/Color!>", "K 80000005"},
        {"<!Color!>&H00FFFFC0<!/Color!>", "K 000ffffc"}, // the character before the closing tag is dropped
        {"<!font!>Courier New<!/font!>", ""},
        {"<!nHojas!>5<!/nHojas!>", ""},
        {"<!fontsize!>8<!/fontsize!>", ""},
        {"<!bold!>", ""},
        {"<!/bold!>", ""},
        {"", ""},
        {"texto suelto", ""},
        {"pTexto|1|2|", ""},
        {"ppos|1|2|x|False|8|0|", ""},
    };
    // Each case is a file with a single line, so the item's line number is 1 and a good line must
    // leave danada empty.
    for (const Caso &c : casos) {
        const DocumentoReporte d = lee({c.linea});
        ASSERT_TRUE(d.legible);
        EXPECT_FALSE(d.danada) << c.linea.toStdString();
        if (c.leido.isEmpty()) {
            EXPECT_TRUE(d.elementos.empty()) << c.linea.toStdString();
        } else {
            ASSERT_EQ(d.elementos.size(), 1u) << c.linea.toStdString();
            EXPECT_EQ(describe(d.elementos[0]), c.leido);
            EXPECT_EQ(d.elementos[0].linea, 1);
        }
    }
}

TEST_F(Documento, LineaDanadaDetieneLaLectura)
{
    struct Caso {
        QString linea;
        int numero;
    };
    // Error 5 is for a line short of fields or of its closing "|". Error 13 is for a coordinate,
    // sheet or box value that is not a whole number. Error 6 is for a value that doesn't fit, such
    // as 99999, -40000, a sheet of 32768, or a sheet of -1.
    const Caso casos[] = {
        {"pPos|300|350|X|True|16|0", 5},      // without its final "|"
        {"pCuadro|1|2|3|4|", 5},
        {"pPosVerti|1|2|x", 5},
        {"pPos|3a|350|X|True|16|0|", 13},
        {"pPos|300||X|True|16|0|", 13},
        {"pPos|300|350|X|True|16|1.5|", 13},
        {"pCuadro|1|2|3|x|0|", 13},
        {"pPos|99999|1|X|True|8|0|", 6},
        {"pPos|1|-40000|X|True|8|0|", 6},
        {"pPos|1|1|X|True|8|-1|", 6},
        {"pPos|1|1|X|True|8|32768|", 6},
        {"pCuadro|1|2|3|4|123456789012345678901234567890|", 6},
    };
    for (const Caso &c : casos) {
        const DocumentoReporte d = lee({QStringLiteral("pPos|1|1|antes|False|8|0|"), QStringLiteral("pNuevaHoja"),
                                        c.linea, QStringLiteral("pPos|1|1|despues|False|8|1|")});
        ASSERT_TRUE(d.danada) << c.linea.toStdString();
        EXPECT_EQ(d.danada->linea, 3);
        EXPECT_EQ(d.danada->numero, c.numero) << c.linea.toStdString();
        EXPECT_TRUE(d.danada->descripcion.contains(rpt(QStringLiteral("00000001.PRN"))));
        EXPECT_TRUE(d.danada->descripcion.contains(QStringLiteral("line 3")));
        // What came before stays.
        ASSERT_EQ(d.elementos.size(), 2u);
        EXPECT_EQ(d.elementos[0].texto, QStringLiteral("antes"));
        // The pNuevaHoja read before the damage is kept as an item but does not raise ultimaHoja
        // above 0.
        EXPECT_EQ(d.ultimaHoja, 0);
    }
}

TEST_F(Documento, MapaDeHojasAPaginas)
{
    // Eight sheets, and a page count in the middle that must not upset the map.
    QStringList l = hojas(8);
    // Placed at index 6, among the sheets' lines; the count it carries must not change the map.
    l.insert(6, QStringLiteral("<!nHojas!>1<!/nHojas!>"));
    const DocumentoReporte d = lee(l);
    // For each page, the kind and sheet of each of its items. For example, "T 5,C 5" is a page
    // with a text and a box on sheet 5.
    auto textos = [&](const DocumentoReporte::Paginas &p) {
        QStringList out;
        for (const auto &pagina : p.elementos) {
            QStringList t;
            for (int i : pagina)
                t << describe(d.elementos[size_t(i)]).section(u' ', 0, 1);
            out << t.join(u',');
        }
        return out;
    };
    // With false the range is ignored: every sheet from 0 to the last becomes one page.
    const auto todas = d.paginas(false, 0, 0);
    EXPECT_EQ(todas.hojas, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(textos(todas).at(5), QStringLiteral("T 5,C 5"));

    // Pages are counted from 1 and sheets from 0, so pages 3 to 5 are sheets 2 to 4.
    const auto rango = d.paginas(true, 3, 5);
    EXPECT_EQ(rango.hojas, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(textos(rango), (QStringList{"T 2,C 2", "T 3,C 3", "T 4,C 4"}));
    // An end past the last sheet is cut at sheet 7. The range 0 to 1 gives sheet 0 alone.
    EXPECT_EQ(d.paginas(true, 3, 12).hojas, (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(d.paginas(true, 0, 1).hojas, (std::vector<int>{0}));
    // A range past the last sheet: one blank picture.
    const auto despues = d.paginas(true, 10, 12);
    ASSERT_EQ(despues.hojas.size(), 1u);
    EXPECT_TRUE(despues.elementos[0].empty());

    // Sheets with no item are blank pages; the last sheet drawn makes the total.
    const DocumentoReporte huecos = lee({QStringLiteral("pPos|1|1|a|False|8|0|"), QStringLiteral("pPos|1|1|d|False|8|3|"),
                                         QStringLiteral("pNuevaHoja")});
    const auto p = huecos.paginas(false, 0, 0);
    EXPECT_EQ(p.hojas, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(p.elementos[1].empty());
    EXPECT_TRUE(p.elementos[2].empty());
    // A file with no lines still has one page, sheet 0.
    EXPECT_EQ(lee({}).paginas(false, 0, 0).hojas, std::vector<int>{0});
}

TEST_F(Documento, SecuenciaImpresaConOrientaciones)
{
    // Sheet 1 is landscape: its tag follows the new sheet; the portrait tag comes back before sheet 2.
    escribeRpt(QStringLiteral("00000003.PRN"),
               {QStringLiteral("<!font!>Courier New<!/font!>"), QStringLiteral("pPos|1000|1000|uno|False|8|0|"),
                QStringLiteral("pNuevaHoja"), QStringLiteral("<!Orientacion!>H<!/Orientacion!>"),
                QStringLiteral("pPos|1000|1000|dos|True|10|1|"), QStringLiteral("pCuadro|500|500|16000|3000|1|"),
                QStringLiteral("pNuevaHoja"), QStringLiteral("<!Orientacion!>V<!/Orientacion!>"),
                QStringLiteral("pPosVerti|400|400|ab|False|9|2|"), QStringLiteral("pNuevaHoja"),
                QStringLiteral("<!Color!>&H000000FF&<!/Color!>")});
    reportes::frmPreview visor;
    visor.sRut = QStringLiteral("00000003.PRN");
    // Printing goes to the test printer, which records one document per job.
    visor.pDesencripta(visor.sRut, QStringLiteral("xx"));
    EXPECT_FALSE(visor.isVisible());
    EXPECT_EQ(visor.sObject, QStringLiteral("IMPRIMIR"));
    ASSERT_EQ(print::testDocuments().size(), 1u);
    const print::PrintedDocument &d = print::testDocuments()[0];
    EXPECT_TRUE(d.ended);
    // No blank last page after the closing new sheet.
    EXPECT_EQ(d.orientations, (std::vector<int>{print::vbPRORPortrait, print::vbPRORLandscape, print::vbPRORPortrait}));
    // Each drawn text as "page:text", pages counted from 1. The vertical text "ab" is drawn one
    // character at a time.
    EXPECT_EQ(impresos(d), (QStringList{"1:uno", "2:dos", "3:a", "3:b"}));
    int lineas = 0;
    // The box on sheet 1 is drawn as four lines of width 1 on page 2. The vertical text's second
    // character is 190 below the first, at y 590. "dos" uses the font named by the tag at the top
    // of the file.
    for (const print::Drawn &x : d.drawn) {
        if (x.kind == print::Drawn::Line) {
            ++lineas;
            EXPECT_EQ(x.page, 2);
            EXPECT_EQ(x.drawWidth, 1);
        }
        if (x.kind == print::Drawn::Text && x.text == QLatin1String("b"))
            EXPECT_EQ(x.y, 400 + 190);
        if (x.kind == print::Drawn::Text && x.text == QLatin1String("dos")) {
            EXPECT_TRUE(x.bold);
            EXPECT_EQ(x.fontSize, 10);
            EXPECT_EQ(x.fontName, QStringLiteral("Courier New"));
        }
    }
    EXPECT_EQ(lineas, 4);
    // Printing ends in portrait.
    EXPECT_EQ(print::printer().Orientation(), print::vbPRORPortrait);
    EXPECT_EQ(visor.sOrientacion, QStringLiteral("V"));

    // The range of page 2 alone: landscape, one page.
    core::gbRangoPag = true;
    core::giPagDesde = 2;
    core::giPagHasta = 2;
    visor.pDesencripta(visor.sRut, QStringLiteral("xx"));
    ASSERT_EQ(print::testDocuments().size(), 2u);
    EXPECT_EQ(print::testDocuments()[1].orientations, (std::vector<int>{print::vbPRORLandscape}));
    EXPECT_EQ(impresos(print::testDocuments()[1]), QStringList{"1:dos"});
    EXPECT_EQ(print::printer().Orientation(), print::vbPRORPortrait);
}

TEST_F(Documento, RangoImpresoTresDeOcho)
{
    // hojas(n) puts "Hoja k" on sheet k. Pages 3 to 5 of eight sheets are sheets 2 to 4, printed
    // as pages 1 to 3.
    escribeRpt(QStringLiteral("00000008.PRN"), hojas(8));
    core::gbRangoPag = true;
    core::giPagDesde = 3;
    core::giPagHasta = 5;
    reportes::frmPreview visor;
    visor.pDesencripta(QStringLiteral("00000008.PRN"), QStringLiteral("xx"));
    ASSERT_EQ(print::testDocuments().size(), 1u);
    EXPECT_EQ(impresos(print::testDocuments()[0]), (QStringList{"1:Hoja 2", "2:Hoja 3", "3:Hoja 4"}));
    EXPECT_EQ(print::testDocuments()[0].orientations.size(), 3u);
}
