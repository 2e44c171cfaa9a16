// Whole runs against expected files, byte for byte (code page 1252, CR LF):
// the report, the plain summary, its text file, the copy in TMP, "Trace.txt".
// QUENOR_ACTUALIZA_ORO=1 writes the expected files from a run, to be read
// line by line before they are committed.

#include "tests/summary/ResumenInstalacion.h"

#include <functional>

namespace {

class Oro;

struct Caso {
    const char *nombre;
    QString argumento;
    QString base;
    std::function<void(Oro &)> prepara; // the declaration in the database
};

void PrintTo(const Caso &caso, std::ostream *os)
{
    *os << caso.nombre;
}

class Oro : public ResumenInstalacion, public ::testing::WithParamInterface<Caso> {
public:
    void guarda(const Cabecera &c) { agregaCabecera(c); }
    void casillas(const std::vector<std::pair<QString, db::Variant>> &v, const Cabecera &c = Cabecera())
    {
        agregaCasillas(v, c);
    }
    void contribuyente(int tipo, const QString &ruc, const db::Variant &nombre) { agregaContribuyente(tipo, ruc, nombre); }
    // The four boxes, with amounts of their own, in another declarant's declaration and in
    // another period of this declarant's.
    void ajenas(const QString &ruc, const QString &periodo)
    {
        Cabecera otroDeclarante, otroPeriodo;
        otroDeclarante.ruc = ruc;
        otroPeriodo.periodo = periodo;
        for (const Cabecera &c : {otroDeclarante, otroPeriodo})
            agregaCasillas({{"146", "900146"}, {"180", "900180"}, {"165", "900165"}, {"181", "900181"}}, c);
    }
    // A declaration of another form for the same declarant and period, paid by cheque and
    // rectifying, with the four boxes of amounts of its own: stored after this one's, so a
    // reading that left out the form would meet its header as a second one and its boxes last.
    void otroFormulario()
    {
        Cabecera c;
        c.formulario = QStringLiteral("0972");
        c.efectivo = QStringLiteral(" ");
        c.cheque = QStringLiteral("800");
        c.banco = QStringLiteral("03");
        c.numeroCheque = QStringLiteral("777");
        c.rectifica = QStringLiteral("1");
        agregaCabecera(c);
        agregaCasillas({{"146", "800146"}, {"180", "800180"}, {"165", "800165"}, {"181", "800181"}}, c);
    }
    void sinNombre()
    {
        database()->Execute(QStringLiteral("UPDATE CONT SET NOMBRE=Null WHERE DOC_ID_D='") + kRuc + u'\'');
    }
};

const std::vector<std::pair<QString, db::Variant>> kCasillas = {
    {"146", "12345"}, {"180", "12000"}, {"165", "37"}, {"181", "36"}};

Cabecera con(std::function<void(Cabecera &)> cambio)
{
    Cabecera c;
    cambio(c);
    return c;
}

const Caso kCasos[] = {
    {"ejemplo", kArgumento, kBase,
     [](Oro &o) {
         // Other declarations' boxes stored before and after this one's: a reading that
         // left out a key column would meet them first or last.
         o.ajenas(QStringLiteral("20100000000"), QStringLiteral("2003"));
         o.guarda(Cabecera());
         o.casillas(kCasillas);
         o.ajenas(QStringLiteral("20100000002"), QStringLiteral("2005"));
         o.otroFormulario();
     }},
    {"periodo_200412", QStringLiteral("0620100000001    0971200412A00012345"), QStringLiteral("0971200412A00012345"),
     [](Oro &o) {
         const Cabecera c = con([](Cabecera &c) { c.periodo = QStringLiteral("200412"); });
         o.guarda(c);
         o.casillas(kCasillas, c);
     }},
    {"cheque_banco_conocido", kArgumento, kBase,
     [](Oro &o) {
         o.guarda(con([](Cabecera &c) {
             c.efectivo = QStringLiteral(" ");
             c.cheque = QStringLiteral("12000");
             c.banco = QStringLiteral("03");
             c.numeroCheque = QStringLiteral(" 00045678 ");
         }));
         o.casillas(kCasillas);
     }},
    {"cheque_banco_desconocido", kArgumento, kBase,
     [](Oro &o) {
         o.guarda(con([](Cabecera &c) {
             c.efectivo = db::Variant();
             c.cheque = QStringLiteral("12000");
             c.banco = QStringLiteral("77");
             c.numeroCheque = QStringLiteral(" ");
         }));
         o.casillas(kCasillas);
     }},
    {"ambas_formas", kArgumento, kBase,
     [](Oro &o) {
         o.guarda(con([](Cabecera &c) {
             c.efectivo = QStringLiteral("5000");
             c.cheque = QStringLiteral("7000");
             c.banco = QStringLiteral("01");
             c.numeroCheque = QStringLiteral("123");
         }));
         o.casillas(kCasillas);
     }},
    {"ambas_en_blanco", kArgumento, kBase,
     [](Oro &o) {
         o.guarda(con([](Cabecera &c) { c.efectivo = QStringLiteral("  "); }));
         o.casillas(kCasillas);
     }},
    {"ambas_nulas", kArgumento, kBase,
     [](Oro &o) {
         o.guarda(con([](Cabecera &c) {
             c.efectivo = db::Variant();
             c.cheque = db::Variant();
         }));
         o.casillas(kCasillas);
     }},
    {"rectificatoria", kArgumento, kBase,
     [](Oro &o) {
         o.guarda(con([](Cabecera &c) { c.rectifica = QStringLiteral("1"); }));
         o.casillas(kCasillas);
     }},
    {"renta_negativa", kArgumento, kBase,
     [](Oro &o) {
         o.guarda(con([](Cabecera &c) { c.rectifica = db::Variant(); }));
         o.casillas({{"146", "-500"}, {"180", "0"}, {"165", "200"}, {"181", "200"}});
     }},
    {"sin_itf", kArgumento, kBase,
     [](Oro &o) {
         o.guarda(Cabecera());
         o.casillas({{"146", "1234567"}, {"180", "1234000"}});
     }},
    {"tipo_sin_044", QStringLiteral("0920100000001    0971200400A00012345"), kBase,
     [](Oro &o) {
         const Cabecera c = con([](Cabecera &c) { c.tipo = 9; });
         o.contribuyente(9, kRuc, QStringLiteral("CONSORCIO NUEVE"));
         o.guarda(c);
         o.casillas(kCasillas, c);
     }},
    {"nulos", kArgumento, kBase,
     [](Oro &o) {
         // No name, and a cheque without its bank: the lines stay, with empty texts.
         o.sinNombre();
         o.guarda(con([](Cabecera &c) {
             c.efectivo = QStringLiteral(" ");
             c.cheque = QStringLiteral("900");
             c.banco = db::Variant();
             c.numeroCheque = db::Variant();
         }));
         o.casillas(kCasillas);
     }},
    {"sin_cabecera", kArgumento, kBase, [](Oro &o) { o.casillas(kCasillas); }},
    {"linea_vacia", QString(), QString(), [](Oro &) {}},
};

QString oro(const char *caso, const char *archivo)
{
    return QStringLiteral(ORO_DIR "/") + QLatin1String(caso) + u'/' + QLatin1String(archivo);
}

void actualiza(const QString &destino, const QByteArray &contenido)
{
    QDir().mkpath(QFileInfo(destino).path());
    QFile f(destino);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(contenido);
}

TEST_P(Oro, ArchivosDelResumen)
{
    const Caso &caso = GetParam();
    caso.prepara(*this);
    EXPECT_EQ(corre(caso.argumento), 0) << textos().join(u'\n').toStdString();
    EXPECT_TRUE(mensajes.empty()) << textos().join(u'\n').toStdString();

    ASSERT_EQ(spool().size(), 1);
    const QString reporte = spool().first().section(u'|', 2, 2);
    const std::pair<QString, const char *> comparados[] = {
        {rpt(reporte), "reporte.PRN"},
        {rpt(caso.base + QStringLiteral(".PRN")), "resumen.PRN"},
        // The plain summary holds no tag: its text file, and the copy, are the same bytes.
        {rpt(caso.base + QStringLiteral(".txt")), "resumen.PRN"},
        {tmp(caso.base + QStringLiteral(".TXT")), "resumen.PRN"},
        {traza(), "Trace.txt"},
    };
    if (qEnvironmentVariableIntValue("QUENOR_ACTUALIZA_ORO") == 1)
        for (int i : {0, 1, 4})
            actualiza(oro(caso.nombre, comparados[i].second), bytes(comparados[i].first));
    for (const auto &[escrito, esperado] : comparados)
        EXPECT_EQ(bytes(escrito), bytes(oro(caso.nombre, esperado))) << escrito.toStdString();
    // Nothing else is left behind: no temporary of a file put in place.
    QStringList esperados{reporte, caso.base + QStringLiteral(".PRN"), caso.base + QStringLiteral(".txt")};
    esperados.sort();
    QStringList enRpt = archivos(folder() + QStringLiteral("RPT"));
    enRpt.sort();
    EXPECT_EQ(enRpt, esperados);
}

INSTANTIATE_TEST_SUITE_P(Casos, Oro, ::testing::ValuesIn(kCasos),
                         [](const ::testing::TestParamInfo<Caso> &i) { return std::string(i.param.nombre); });

} // namespace
