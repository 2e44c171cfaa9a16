// Seeded random command lines and converter inputs: no crash, no SQL built
// from them, every output whole or absent. QUENOR_SEMILLA repeats a run; the
// seed is printed with every failure.

#include "core/data/DatosCompartidos.h"
#include "summary/ImprimeArchivo.h"
#include "tests/summary/ResumenInstalacion.h"

#include <QRandomGenerator>

namespace {

quint32 semilla()
{
    const QByteArray dada = qgetenv("QUENOR_SEMILLA");
    return dada.isEmpty() ? QRandomGenerator::system()->generate() : dada.toUInt();
}

class Generador : public ResumenInstalacion {
protected:
    void SetUp() override
    {
        ResumenInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        agregaCabecera(Cabecera());
        agregaCasillas({{"146", "12345"}, {"180", "12000"}, {"165", "37"}, {"181", "37"}});
    }

    long cuenta(const char *tabla)
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla),
                                            db::dbOpenSnapshot);
        return long(rs->field(0).toDouble());
    }

    // Pieces a command line is made of: blanks, apostrophes, SQL, folders,
    // characters of code page 1252 and outside it, and the real key.
    QString lineaDeComando(QRandomGenerator &r)
    {
        static const QStringList piezas = {
            " ",  "  ",   "'",  "''",          "06",           "6",     "X",          "20100000001", "0971",
            "2004", "00", "A",  "00012345",    " OR 1=1 --",   "\"",    "%",          "*",           "/",
            "..", "ñ",   "€",  "ā",           "\xF0\x9F\x98\x80", "|", "<!np!>",      "\t",          ";",
            "-1", "999", ".",  "Tip_doc_d=6", "\\"};
        if (r.bounded(4) == 0) {
            // The real key with one character changed.
            QString clave = kArgumento;
            clave[r.bounded(int(clave.size()))] = QChar(u"6' /9 ñ"[r.bounded(7)]);
            return clave;
        }
        QString texto;
        const int n = r.bounded(14);
        for (int i = 0; i < n; ++i)
            texto += QString::fromUtf8(piezas[r.bounded(int(piezas.size()))].toUtf8());
        return texto;
    }
};

TEST_F(Generador, LineasDeComando)
{
    const quint32 s = semilla();
    SCOPED_TRACE("QUENOR_SEMILLA=" + std::to_string(s));
    QRandomGenerator r(s);
    const long cab = cuenta("CAB"), det = cuenta("DET"), cont = cuenta("CONT");
    for (int vez = 0; vez < 60; ++vez) {
        const QString argumento = lineaDeComando(r);
        SCOPED_TRACE("argument [" + argumento.toStdString() + "]");
        const resumen::LineaComandoResumen l = resumen::LineaComandoResumen::corta(resumen::TextoArgumentos({argumento}));
        const QString base = l.Formulario + l.Periodo + l.Indicador + l.NumControl;
        // The plain summary, its text file and the copy, as lines.
        const auto tres = [&] {
            return QList<QStringList>{lineas(rpt(base + QStringLiteral(".PRN"))),
                                      lineas(rpt(base.section(u'.', 0, 0) + QStringLiteral(".txt"))),
                                      lineas(tmp(base + QStringLiteral(".TXT")))};
        };
        mensajes.clear();
        const QStringList antes = spool();
        const QList<QStringList> antesTres = tres();
        const int estado = corre(argumento);
        EXPECT_TRUE(estado == 0 || estado == 1);

        // No SQL error: what may fail is a type the column refuses, or a name that is no file
        // name; either is the run's one line.
        EXPECT_LE(textos().size(), 1);
        for (const QString &t : textos()) {
            const bool tipo = t.startsWith(QStringLiteral("quenor: Reporte RPJ015: "))
                              && (t.endsWith(QStringLiteral("(3421)")) || t.endsWith(QStringLiteral("(3349)")));
            const bool nombre = base.contains(u'/') && t.contains(QStringLiteral("Bad file name"));
            EXPECT_TRUE(tipo || nombre) << t.toStdString();
        }
        EXPECT_EQ(estado == 0, textos().isEmpty());

        // A row and its file from a good run only.
        const QStringList despues = spool();
        EXPECT_EQ(despues.size(), antes.size() + (estado == 0 ? 1 : 0));
        if (estado == 0) {
            const QString reporte = despues.last().section(u'|', 2, 2);
            const QStringList l = lineas(rpt(reporte));
            EXPECT_TRUE(l.isEmpty() || l.last().startsWith(QStringLiteral("pPos|300|5000|NC "))) << reporte.toStdString();
        }
        // The plain summary, its text file and the copy: the three of this run, whole, or as
        // they were when it failed.
        if (base.contains(u'/')) {
            EXPECT_EQ(textos(), QStringList{QStringLiteral("quenor: Resumen ") + base + QStringLiteral(".PRN: Bad file name or number: ")
                                            + base + QStringLiteral(".PRN (52)")});
        }
        const QList<QStringList> despuesTres = tres();
        if (estado != 0) {
            EXPECT_EQ(despuesTres, antesTres);
        } else {
            const QStringList &plano = despuesTres[0];
            EXPECT_TRUE(plano.isEmpty() || plano.last().startsWith(QStringLiteral("NC "))) << base.toStdString();
            if (!plano.join(QString()).contains(QStringLiteral("<!"))) {
                EXPECT_EQ(despuesTres[1], plano);
                EXPECT_EQ(despuesTres[2], plano);
            }
        }
        // Nothing left half-written: no temporary in either folder.
        for (const QString &carpeta : {QStringLiteral("RPT"), QStringLiteral("TMP")})
            for (const QString &f : archivos(folder() + carpeta))
                EXPECT_TRUE(f.endsWith(QLatin1String(".PRN")) || f.endsWith(QLatin1String(".txt"))
                            || f.endsWith(QLatin1String(".TXT")))
                    << f.toStdString();
    }
    EXPECT_EQ(cuenta("CAB"), cab);
    EXPECT_EQ(cuenta("DET"), det);
    EXPECT_EQ(cuenta("CONT"), cont);
}

TEST_F(Generador, EntradasDelConversor)
{
    const quint32 s = semilla();
    SCOPED_TRACE("QUENOR_SEMILLA=" + std::to_string(s));
    QRandomGenerator r(s);
    static const QStringList piezas = {
        "<!",  "!>",   "<!np!>", "<!bold!>", "<!/bold!>", "<!font!>", "<!/font!>", "<!fontsize!>", "12",
        "<!/fontsize!>", "<!italic!>", "<!underline!>", "<!nHojas!>1<!/nHojas!>", "pPos|300|1500|X|False|10|0|",
        " ",   "  ",   "abc",    "ñ€",       "ā",        "|",        "\t",       "<!NP!>",       "!><!"};
    resumen::Estado().gsRutaReportes = folder() + QStringLiteral("RPT/");
    for (int vez = 0; vez < 200; ++vez) {
        QStringList entrada;
        const int n = r.bounded(12);
        for (int i = 0; i < n; ++i) {
            QString linea;
            const int m = r.bounded(6);
            for (int j = 0; j < m; ++j)
                linea += piezas[r.bounded(int(piezas.size()))];
            if (r.bounded(20) == 0)
                linea += QString(20000, u'x'); // a long line
            entrada << linea;
        }
        // Lines end in CR LF, LF or CR alone (not before an empty line, which would make CR LF);
        // a last line that is not empty may have no end.
        QByteArray bytes;
        for (qsizetype i = 0; i < entrada.size(); ++i) {
            const bool siguienteVacia = i + 1 < entrada.size() && entrada[i + 1].isEmpty();
            const int fin = r.bounded(3);
            bytes += vb::toCp1252(entrada[i]) + (fin == 0 && !siguienteVacia ? "\r" : fin == 1 ? "\n" : "\r\n");
        }
        if (!entrada.isEmpty() && !entrada.last().isEmpty() && r.bounded(4) == 0)
            bytes.chop(bytes.endsWith("\r\n") ? 2 : 1);
        QFile f(rpt(QStringLiteral("ENTRADA.PRN")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();
        QFile::remove(rpt(QStringLiteral("ENTRADA.txt")));

        mensajes.clear();
        const bool respuesta = resumen::ImprimeArchivo(QStringLiteral("ENTRADA.PRN"), QStringLiteral("ARCHIVO"));
        SCOPED_TRACE("input [" + entrada.join(QStringLiteral("\\n")).left(300).toStdString() + "]");
        EXPECT_TRUE(respuesta) << textos().join(u'\n').toStdString();
        EXPECT_TRUE(mensajes.empty());
        // In order: a line without "<!" as it stands (a blank one as one blank), each after at most one Chr(15).
        QStringList esperadas;
        for (const QString &linea : entrada)
            if (!linea.contains(QStringLiteral("<!")))
                esperadas << (core::Trim(linea).isEmpty() ? QStringLiteral(" ") : vb::fromCp1252(vb::toCp1252(linea)));
        QStringList escritas = lineas(rpt(QStringLiteral("ENTRADA.txt")));
        const QString saltos = escritas.join(u'\n');
        EXPECT_FALSE(saltos.contains(QStringLiteral("\x0F\n\x0F")) || saltos.endsWith(QChar(15)));
        escritas.removeAll(QString(QChar(15)));
        EXPECT_TRUE(escritas == esperadas) << escritas.size() << " lines written, " << esperadas.size() << " expected";
        EXPECT_EQ(archivos(folder() + QStringLiteral("RPT")), (QStringList{"ENTRADA.PRN", "ENTRADA.txt"}));
    }
}

} // namespace
