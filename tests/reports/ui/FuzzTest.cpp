// Damaged report files from a seeded generator: cut lines, missing separators, huge and
// non-numeric numbers, far sheets, bytes outside code page 1252. None may crash the viewer
// or the printer; every message names the file and the line; a failed print leaves no PDF.

#include "platform/settings/PrivateProfile.h"
#include "reports/ui/PaginaPrevia.h"
#include "reports/ui/frmPreview.h"
#include "tests/reports/ui/Impresion.h"

#include <QDir>
#include <random>

using reportes::frmPreview;

namespace {

// Every draw comes from the one seeded `m_azar`, so a seed always rebuilds the same file. The
// order of the calls decides the content: adding or moving a draw changes every later byte for
// that seed.
class Generador {
public:
    explicit Generador(unsigned semilla) : m_azar(semilla) {}

    // Both ends are included, and a new distribution is made on each call. For example, `entre(0,
    // 9) == 0` holds about one time in ten.
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(m_azar); }

    // Seven of the 121 draws give fixed awkward values: one too big for any integer, a negative
    // one, a non-number, an empty field, a fraction, the largest 16-bit value and a hex-looking
    // one. The rest are uniform in -200..17000.
    QByteArray numero()
    {
        switch (entre(0, 120)) {
        case 0: return "99999999999999999999999";
        case 1: return "-40000";
        case 2: return "abc";
        case 3: return "";
        case 4: return "1.5";
        case 5: return "32767";
        case 6: return "&HFFFF";
        default: return QByteArray::number(entre(-200, 17000));
        }
    }

    QByteArray texto()
    {
        QByteArray t;
        // The upper bound is drawn first, so about one text in ten may run to 3000 bytes and the
        // rest stay within 30.
        const int n = entre(0, entre(0, 9) == 0 ? 3000 : 30);
        for (int i = 0; i < n; ++i) {
            // Now and then the five bytes code page 1252 leaves undefined, control bytes and NUL.
            static const char raros[] = {'\x81', '\x8D', '\x8F', '\x90', '\x9D', '\0', '\x01', '\x7F', '\xA6', '\xFF'};
            // About one byte in eight comes from `raros`. The others are printable ASCII from 32
            // to 126.
            t += entre(0, 7) == 0 ? raros[entre(0, 9)] : char(entre(32, 126));
        }
        // Turning '|' into '/' keeps the text from adding fields. Separators then come only from
        // `linea` and `dana`.
        t.replace('|', '/');
        return t;
    }

    // Three of 61 draws give a far, negative or non-numeric sheet. The rest give sheets 0 to 12.
    QByteArray hoja()
    {
        switch (entre(0, 60)) {
        case 0: return "32767";
        case 1: return "-1";
        case 2: return "x";
        default: return QByteArray::number(entre(0, 12));
        }
    }

    QByteArray linea()
    {
        switch (entre(0, 9)) {
        case 0:
            // The fields are in the order used by `hojas` in Impresion.h: x, y, width, height,
            // sheet.
            return "pCuadro|" + numero() + '|' + numero() + '|' + numero() + '|' + numero() + '|' + hoja() + '|';
        case 1:
            return "pNuevaHoja";
        case 2:
            return "<!Orientacion!>" + QByteArray(entre(0, 1) ? "H" : "V") + "<!/Orientacion!>";
        case 3:
            // The colour is a full 32-bit draw in hex, with no zero padding, so its width varies.
            return "<!Color!>&H" + QByteArray::number(quint32(m_azar()), 16) + "&<!/Color!>";
        case 4:
            return "pPosVerti|" + numero() + '|' + numero() + '|' + texto() + "|True|" + numero() + '|' + hoja() + '|';
        case 5:
            return "<!nHojas!>" + numero() + "<!/nHojas!>";
        default:
            // Cases 6 to 9 fall here, so four lines in ten are `pPos`. About one in four carries
            // lowercase "true" instead of "False".
            return "pPos|" + numero() + '|' + numero() + '|' + texto() + '|' + (entre(0, 3) ? "False" : "true") + '|'
                   + numero() + '|' + hoja() + '|';
        }
    }

    // A line damaged on purpose: cut, a separator gone, bytes thrown in.
    QByteArray dana(QByteArray l)
    {
        switch (entre(0, 3)) {
        case 0:
            // The cut may fall anywhere, down to an empty line or the whole line kept.
            return l.left(entre(0, int(l.size())));
        case 1: {
            // Only the last '|' goes. Lines without one, such as `pNuevaHoja`, come back
            // unchanged.
            const qsizetype i = l.lastIndexOf('|');
            if (i >= 0)
                l.remove(i, 1);
            return l;
        }
        case 2:
            return l.insert(entre(0, int(l.size())), texto());
        default:
            // This replaces the whole line with 1 to 40 copies of one byte of any value. A byte of
            // 10 adds line breaks, which `lineasArchivo` counts.
            return QByteArray(entre(1, 40), char(entre(0, 255)));
        }
    }

private:
    std::mt19937 m_azar;
};

} // namespace

class Fuzz : public Impresion {};

TEST_F(Fuzz, ArchivosDanadosNoRompenNadaYCadaMensajeDiceDonde)
{
    // Printing goes to a real PDF file beside the report.
    print::setTestOutput(QString());
    settings::WritePrivateProfileString(QStringLiteral("Options"), QStringLiteral("Impresora"), QStringLiteral("PDF"),
                                        QStringLiteral("ZAVIN.INI"));
    int danados = 0;
    int impresos = 0;
    // `SCOPED_TRACE` puts the seed in each failure, so a failing file can be rebuilt from that
    // seed alone.
    for (unsigned semilla = 1; semilla <= 120; ++semilla) {
        SCOPED_TRACE(semilla);
        Generador g(semilla);
        // The seed is zero-padded to 8 digits: seed 7 gives "00000007.PRN", and the PDF below gets
        // the same base name.
        const QString nombre = QStringLiteral("%1.PRN").arg(semilla, 8, 10, QChar(u'0'));
        const QString ruta = rpt(nombre);
        QByteArray contenido;
        // A draw of zero leaves the file empty.
        const int n = g.entre(0, 80);
        for (int i = 0; i < n; ++i) {
            QByteArray l = g.linea();
            // About one line in fifteen is damaged.
            if (g.entre(0, 14) == 0)
                l = g.dana(l);
            // Five lines in six end in CR LF and the rest in a bare LF, so endings mix within one
            // file.
            contenido += l + (g.entre(0, 5) ? "\r\n" : "\n");
        }
        {
            QFile f(ruta);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(contenido);
        }
        const qsizetype lineasArchivo = contenido.count('\n');
        auto nombraLinea = [&](const QString &texto) {
            const qsizetype i = texto.indexOf(QStringLiteral("(%1, line ").arg(ruta));
            if (i < 0)
                return false;
            const int linea = texto.mid(i + ruta.size() + 8).section(u')', 0, 0).toInt();
            return linea >= 1 && linea <= lineasArchivo;
        };

        // The preview: leaf to the end and back.
        avisos.clear();
        // The modal interceptor runs this script while the preview is shown. Each `grab` renders
        // the picture so its drawing code runs on the sheet reached.
        guiones[QStringLiteral("frmPreview")] = [&](QDialog *d) {
            auto &v = *static_cast<frmPreview *>(d);
            EXPECT_GE(v.iTotHojas, 1);
            for (int i = 0; i < 3; ++i)
                v.tlbPrevia_ButtonClick(3);
            v.picPrevia()->grab();
            v.pMostrar(0);
            v.tlbPrevia_ButtonClick(2);
            v.picPrevia()->grab();
        };
        core::AbrePreview(nombre, QStringLiteral("Vprevia"));
        for (const ui::MessageRecord &m : avisos)
            EXPECT_TRUE(nombraLinea(m.text)) << m.text.toStdString();
        // A file counts as damaged only if the preview spoke. Damage the viewer takes silently
        // must then print without error.
        const bool danado = !avisos.empty();
        danados += danado;

        // Printing it at once.
        const QString pdf = rpt(QStringLiteral("%1.pdf").arg(semilla, 8, 10, QChar(u'0')));
        avisos.clear();
        QString fallo;
        // With "xx" the failures come back as exceptions, caught here, not as recorded messages.
        try {
            core::AbrePreview(nombre, QStringLiteral("xx"));
        } catch (const std::exception &e) {
            fallo = QString::fromUtf8(e.what());
        }
        if (danado) {
            EXPECT_TRUE(nombraLinea(fallo)) << fallo.toStdString();
            EXPECT_FALSE(QFile::exists(pdf));
        } else {
            EXPECT_TRUE(fallo.isEmpty()) << fallo.toStdString();
            impresos += QFile::exists(pdf);
        }
        // This holds on both paths: after success or failure, no page is begun and the orientation
        // is back to portrait.
        EXPECT_EQ(print::printer().Page(), 0);
        EXPECT_EQ(print::printer().Orientation(), print::vbPRORPortrait);
    }
    // Nothing half-written beside the reports.
    EXPECT_TRUE(QDir(core::gsRutaRpt).entryList({QStringLiteral("~*.tmp")}, QDir::Files | QDir::Hidden).isEmpty());
    // The generator damages some files and leaves others whole.
    EXPECT_GT(danados, 10);
    // Both bounds guard the generator's odds. Changing its probabilities or the seed count can
    // break them.
    EXPECT_GT(impresos, 10);
}
