// Box texts of every kind through the four sheets: nothing raises, and every
// line written reads back through the viewer's reader. The seed is printed on
// failure; RENTA_SEMILLA replays one.
#include "platform/db/Sql.h"
#include "reports/files/EstadoReporte.h"
#include "reports/ui/DocumentoReporte.h"
#include "tests/reports/pages/HojasInstalacion.h"

#include <random>

namespace {

// The boxes the four sheets print, the named ones and the partners' names.
std::vector<int> casillasDeLasHojas()
{
    // The three ranges give 136, 4 and 220 boxes, and the list after them adds 20 more, so each
    // round tries 380 boxes.
    std::vector<int> c;
    for (int n = 100; n <= 235; ++n)
        c.push_back(n);
    for (int n = 280; n <= 283; ++n)
        c.push_back(n);
    for (int n = 300; n <= 519; ++n)
        c.push_back(n);
    for (int n : {5, 28, 565, 802, 803, 804, 807, 809, 810, 811, 812, 814, 815, 817, 818, 821, 860, 878, 879, 880})
        c.push_back(n);
    return c;
}

class Textos {
public:
    // A fixed seed gives the same sequence of texts, which is what lets RENTA_SEMILLA replay a
    // failing run.
    explicit Textos(quint32 semilla) : azar(semilla) {}

    // Both bounds are inclusive: entre(0, 9) yields 0 to 9.
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); }

    // Leading zeros are kept, so digitos(3) may give "007".
    QString digitos(int n)
    {
        QString s;
        for (int i = 0; i < n; ++i)
            s += QChar(u'0' + entre(0, 9));
        return s;
    }

    QString fragmento()
    {
        // The fixed fragments cover blanks, quotes, separators, signs, exponents, non-Latin
        // characters and tag-like text.
        static const QString fijos[] = {
            " ", "   ", "12abc", "--", "(5)", "1,2,3", "abc", "1E999", "-1E999", "&HFFFF", "1e5", "O'BRIEN", "'",
            "''", "A|B", "|", QStringLiteral("Ā"), QStringLiteral("漢字"), QStringLiteral("😀"), QStringLiteral("Ñ€"),
            "0", "-0", ".", "20041345", "20040229", "160101", "1'", "\t", "<!font!>",
        };
        // One draw in five gives a number of 1 to 15 digits that may be signed, one gives 20
        // digits, and the other three give a fixed fragment.
        switch (entre(0, 4)) {
        case 0: return (entre(0, 1) ? QStringLiteral("-") : QString()) + digitos(entre(1, 15));
        case 1: return digitos(20);
        default: return fijos[entre(0, int(std::size(fijos)) - 1)];
        }
    }

    // Up to three fragments, within the column's 50 characters.
    QString texto(int largo = 50)
    {
        QString t;
        // The loop stops at the first fragment that would pass the length, and does not skip it.
        // With texto(3), a first fragment of "12abc" leaves the text empty.
        for (int i = entre(1, 3); i > 0; --i) {
            const QString f = fragmento();
            if (t.size() + f.size() > largo)
                break;
            t += f;
        }
        // An empty result becomes "0", so every box row and every header value gets some text.
        return t.isEmpty() ? QStringLiteral("0") : t;
    }

    std::mt19937 azar;
};

} // namespace

class Generador : public HojasInstalacion {};

TEST_F(Generador, TextosDeCasillaDeTodaClase)
{
    // Without RENTA_SEMILLA each run draws a new seed, so the trace below is the only record of
    // it.
    const quint32 semilla = qEnvironmentVariableIsSet("RENTA_SEMILLA")
                                ? quint32(qEnvironmentVariableIntValue("RENTA_SEMILLA"))
                                : std::random_device{}();
    SCOPED_TRACE("RENTA_SEMILLA=" + std::to_string(semilla));
    Textos t(semilla);
    // This writes the header with no box rows; DET is emptied and refilled each round under that
    // header.
    graba({});
    const std::vector<int> casillas = casillasDeLasHojas();
    for (int vuelta = 0; vuelta < 12; ++vuelta) {
        SCOPED_TRACE("vuelta " + std::to_string(vuelta));
        {
            db::Transaction tx(*database());
            ejecuta(QStringLiteral("DELETE FROM DET"));
            for (int n : casillas) {
                // About one box in six gets no row, so the sheets also print boxes that have no
                // value.
                if (t.entre(0, 5) == 0)
                    continue; // no row
                // Box numbers are padded to three digits: 5 becomes "005" and 802 stays "802".
                filas::Casilla(*database(), kRuc, QString::number(n).rightJustified(3, u'0'), t.texto());
            }
            const bool cheque = t.entre(0, 1);
            // The bank is a quoted text of up to 3 characters or NULL; the cheque number is NULL
            // one time in four.
            ejecuta(QStringLiteral("UPDATE CAB SET BCOLIBRAD=%1, NROCHEQUE=%2")
                        .arg(cheque ? db::sqlQuote(t.texto(3)) : QStringLiteral("NULL"),
                             t.entre(0, 3) ? db::sqlQuote(t.texto(15)) : QStringLiteral("NULL")));
            tx.commit();
        }
        core::gsRazonSocial = t.texto(100);
        QByteArray archivo;
        try {
            // The exception is caught so that a throw ends the test with its message rather than
            // ending the run.
            archivo = imprimeBytes(cuatroHojas);
        } catch (const std::exception &e) {
            FAIL() << "the sheets raised: " << e.what();
        }
        // Each written line ends in CRLF, so this counts the lines.
        const qsizetype lineas = archivo.count("\r\n");
        const reportes::DocumentoReporte doc = reportes::DocumentoReporte::lee(rpt(core::gsArchivoRep));
        ASSERT_TRUE(doc.legible);
        // The message is streamed only when the assertion fails, so danada is dereferenced only
        // when it is set.
        ASSERT_FALSE(doc.danada) << doc.danada->descripcion.toStdString();
        // Every line is one item read: a text, a frame or a new sheet.
        ASSERT_EQ(qsizetype(doc.elementos.size()), lineas);
        ASSERT_GT(lineas, 1000);
        // A new-sheet item opens each of sheets 1 to 3, so there are three of them and the last
        // sheet is 3.
        EXPECT_EQ(doc.ultimaHoja, 3);
        EXPECT_EQ(std::count_if(doc.elementos.begin(), doc.elementos.end(),
                                [](const reportes::Elemento &e) { return e.tipo == reportes::Elemento::NuevaHoja; }),
                  3);
    }
}
