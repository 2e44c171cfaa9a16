// The whole printout through the driver: generated declarations whose page
// total is the sheets written, a failure inside a sheet, a month without a
// factor, and vehicles enough for 83 landscape sheets.
#include "host/Envio.h"
#include "platform/ui/Message.h"
#include "reports/files/EstadoReporte.h"
#include "reports/ui/DocumentoReporte.h"
#include "reports/ui/ImpRepDeclaracion.h"
#include "tests/reports/pages/HojasInstalacion.h"

#include <random>

using namespace reportes;

namespace {

// The tags that open and close the report and that set each sheet's orientation.
const QString kFuente = QStringLiteral("<!font!>Courier New<!/font!>");
const QString kColor = QStringLiteral("<!Color!>&H00FFFFC0&<!/Color!>");
const QString kHorizontal = QStringLiteral("<!Orientacion!>H<!/Orientacion!>");
const QString kVertical = QStringLiteral("<!Orientacion!>V<!/Orientacion!>");
const QString kNuevaHoja = QStringLiteral("pNuevaHoja");

int hojas(int filas, int porHoja)
{
    // This is a ceiling division: hojas(24, 23) is 1 + 1 = 2, and hojas(0, 23) is 0.
    return filas / porHoja + (filas % porHoja ? 1 : 0);
}

// What a generated declaration holds.
struct Caso {
    int nodomic = 0, distribucion = 0, vehiculos = 0;
    // Row counts in the order of casillasListado, one per listed box.
    int listados[5] = {0, 0, 0, 0, 0}; // 301, 304, 303, 335, 337
    // The number of rows written to list 978 in PARAM, from "01" up.
    int tipos978 = 4;
    bool enviada = false, anexos = false;

    std::string describe() const
    {
        return QStringLiteral("nodomic %1, distribucion %2, vehiculos %3, listados %4 %5 %6 %7 %8, 978 %9, %10, %11")
            .arg(nodomic).arg(distribucion).arg(vehiculos).arg(listados[0]).arg(listados[1]).arg(listados[2])
            .arg(listados[3]).arg(listados[4]).arg(tipos978)
            .arg(enviada ? QStringLiteral("enviada") : QStringLiteral("guardada"))
            .arg(anexos ? QStringLiteral("con anexos") : QStringLiteral("sin anexos"))
            .toStdString();
    }
};

} // namespace

class ImpresionCompleta : public HojasInstalacion {
protected:
    void SetUp() override
    {
        HojasInstalacion::SetUp();
        if (HasFatalFailure())
            return;
        // Annexes are off unless a test turns them on.
        core::gsCodReporte = QStringLiteral("RPJ014");
        core::gbAnexo = false;
        // Every message is kept in avisos and answered with OK, so the printout never waits on a
        // dialog.
        ui::setResponder([this](const ui::MessageRecord &m) {
            avisos.push_back(m);
            return int(ui::vbOK);
        });
    }

    void TearDown() override
    {
        ui::setResponder({});
        core::gbAnexo = false;
        HojasInstalacion::TearDown();
    }

    QStringList imprimeDeclaracion()
    {
        // The lines come from the report file named by the print state once the printout ends.
        EXPECT_TRUE(ImprimeDeclaracion());
        return lineas(core::gsArchivoRep);
    }

    // The report's shape: the font tag first, the page count and the colour last; the page
    // count the new sheets plus one and the viewer's pages; each vehicle sheet opened by a new
    // sheet and the landscape tag, the annexes by a new sheet and the portrait tag, and no
    // other orientation tag; no line the viewer cannot read.
    void verificaForma(const QStringList &l, int vehiculos, bool anexos)
    {
        // The font line, the page count and the colour line must be there before any of them is
        // indexed.
        ASSERT_GE(l.size(), 3);
        EXPECT_EQ(l.first(), kFuente);
        EXPECT_EQ(l.last(), kColor);
        const QString nHojas = l.at(l.size() - 2);
        const int nuevas = int(l.count(kNuevaHoja));
        // Sheet 0 opens without a new-sheet line, so the page count is the new sheets plus one.
        EXPECT_EQ(nHojas, QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(nuevas + 1));
        const DocumentoReporte doc = DocumentoReporte::lee(rpt(core::gsArchivoRep));
        ASSERT_TRUE(doc.legible);
        EXPECT_FALSE(doc.danada) << doc.danada->descripcion.toStdString();
        // The viewer has to see the same number of pages and end on the same last sheet.
        EXPECT_EQ(int(doc.paginas(false, 0, 0).hojas.size()), nuevas + 1);
        EXPECT_EQ(doc.ultimaHoja, nuevas);

        int horizontales = 0, verticales = 0;
        for (qsizetype i = 0; i < l.size(); ++i) {
            // A landscape tag must come right after a new sheet, and before any portrait tag, so
            // vehicle sheets precede the annexes.
            if (l[i] == kHorizontal) {
                ++horizontales;
                EXPECT_EQ(l.value(i - 1), kNuevaHoja) << "line " << i;
                EXPECT_EQ(verticales, 0) << "a vehicle sheet after the annexes";
            } else if (l[i] == kVertical) {
                ++verticales;
                EXPECT_EQ(l.value(i - 1), kNuevaHoja) << "line " << i;
            } else if (l[i].startsWith(QLatin1String("<!")) && i != 0 && i < l.size() - 2) {
                ADD_FAILURE() << "a tag among the sheets: " << l[i].toStdString();
            } else if (l[i].startsWith(QLatin1String("pPos|10|"))) {
                ADD_FAILURE() << "a line of the text report: " << l[i].toStdString();
            }
        }
        // Vehicles take 23 per landscape sheet, so 24 vehicles give two landscape tags.
        EXPECT_EQ(horizontales, hojas(vehiculos, 23));
        // The annexes open with one portrait tag, and only when they are printed.
        EXPECT_EQ(verticales, anexos ? 1 : 0);
    }

    // The critical messages (failures of the sheets).
    QStringList fallas() const
    {
        QStringList f;
        for (const auto &m : avisos)
            if ((m.style & 0x70) == ui::vbCritical)
                f << m.text;
        return f;
    }

    std::vector<ui::MessageRecord> avisos;
};

namespace {

class Generador {
public:
    explicit Generador(quint32 semilla) : azar(semilla) {}

    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); }
    // una(4) is true one time in four.
    bool una(int de) { return entre(1, de) == 1; }

    // Row counts bunched at the sheets' breaks.
    int cuenta()
    {
        // Counts on either side of the sheet breaks that the tests below show: 13/14, 37/38 and
        // 61/62 for non-domiciled rows, 23/24 and 46/47 for vehicles, and 50/51 and 100/101 for
        // fifty-row sheets.
        static const int bordes[] = {0, 1, 13, 14, 23, 24, 37, 38, 46, 47, 50, 51, 61, 62, 100, 101};
        return una(4) ? entre(0, 250) : bordes[entre(0, int(std::size(bordes)) - 1)];
    }

    // An amount column: Null, zero, negative, wide; a text column may be Null.
    std::optional<QString> monto()
    {
        // Two draws in six give an ordinary amount, and each other case gets one draw in six.
        switch (entre(0, 5)) {
        case 0: return std::nullopt;
        case 1: return QStringLiteral("0");
        case 2: return QString::number(-entre(1, 99999));
        // A run of nines from 1 to 15 digits long, to fill the column's width.
        case 3: return QStringLiteral("999999999999999").left(entre(1, 15));
        default: return QString::number(entre(1, 9999999));
        }
    }
    std::optional<QString> texto(const QString &t) { return una(5) ? std::nullopt : std::optional<QString>(t); }

    std::mt19937 azar;
};

// A key in the order the rows are entered, so that a sent copy lists them alike.
QString clave(int k)
{
    // Keys are padded to four digits, so text order follows entry order: clave(7) is "0007" and
    // sorts before clave(12), "0012".
    return QString::number(k).rightJustified(4, u'0');
}

// Columns as text, a column left out Null.
std::map<QString, QString> columnas(std::initializer_list<std::pair<const char *, std::optional<QString>>> c)
{
    // A column given as nullopt is left out of the map, and fila then leaves it Null.
    std::map<QString, QString> m;
    for (const auto &[n, v] : c)
        if (v)
            m[QString::fromLatin1(n)] = *v;
    return m;
}

} // namespace

TEST_F(ImpresionCompleta, DeclaracionesGeneradasTienenLasHojasQueEstiman)
{
    // The default seed is fixed, so every run checks the same ten declarations unless
    // RENTA_SEMILLA is set.
    const quint32 semilla = qEnvironmentVariableIsSet("RENTA_SEMILLA")
                                ? quint32(qEnvironmentVariableIntValue("RENTA_SEMILLA"))
                                : 20041231u;
    SCOPED_TRACE("RENTA_SEMILLA=" + std::to_string(semilla));
    Generador g(semilla);
    const char *casillasListado[] = {"301", "304", "303", "335", "337"};
    for (int vuelta = 0; vuelta < 10; ++vuelta) {
        Caso c;
        c.nodomic = g.cuenta();
        c.distribucion = g.cuenta();
        c.vehiculos = g.cuenta();
        for (int &n : c.listados)
            n = g.una(2) ? 0 : g.cuenta();
        c.tipos978 = g.entre(0, 8);
        c.enviada = g.una(2);
        // Annexes are printed two times in three.
        c.anexos = g.una(3) ? false : true;
        SCOPED_TRACE("vuelta " + std::to_string(vuelta) + ": " + c.describe());

        // Each round first prints the stored declaration.
        core::gbHistorico = false;
        core::gsCorrel.clear();
        {
            db::Transaction t(*database());
            // Every table and its history copy is emptied so one round's rows do not reach the
            // next.
            for (const char *tabla : {"CAB", "DET", "ACTA", "F971NODOMIC", "F971REDUIT", "F971VEHIC", "F971CASEF",
                                      "F971MOV_IME", "F971MOVDA_IME", "HCAB", "HDET", "HACTA", "HF971NODOMIC",
                                      "HF971REDUIT", "HF971VEHIC", "HF971CASEF", "HF971MOV_IME", "HF971MOVDA_IME"})
                ejecuta(QStringLiteral("DELETE FROM ") + QLatin1String(tabla));
            ejecuta(QStringLiteral("DELETE FROM PARAM WHERE NUMERO='978'"));
            for (int i = 1; i <= c.tipos978; ++i)
                ejecuta(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion) VALUES ('978', '%1', 'TIPO %1')")
                            .arg(i, 2, 10, QLatin1Char('0')));
            filas::Cabecera(*database(), kRuc);
            // Each box gets a row half the time; a Null amount is stored as "7".
            for (const int n : {240, 245, 250, 255, 260, 265, 270, 510, 518, 520, 530, 881, 888})
                if (g.una(2))
                    filas::Casilla(*database(), kRuc, QString::number(n), g.monto().value_or(QStringLiteral("7")));
            for (int k = 0; k < c.nodomic; ++k)
                fila(QStringLiteral("F971NODOMIC"),
                     columnas({{"tipo_doc", QStringLiteral("T%1").arg(k % 3)}, {"nro_doc", clave(k)},
                               {"beneficiario", g.texto(QStringLiteral("B%1").arg(g.entre(0, 999)))},
                               {"cod_pais", g.texto(QStringLiteral("9249"))}, {"direccion", g.texto(QStringLiteral("D"))},
                               {"No_retencion", g.monto()}, {"retencion", g.monto()}, {"mto_retenido", g.monto()}}));
            for (int k = 0; k < c.distribucion; ++k)
                fila(QStringLiteral("F971REDUIT"),
                     columnas({{"tipo_doc", QString::number(g.entre(0, 8))}, {"nro_doc", clave(k)},
                               {"tipo_des", g.texto(QString::number(g.entre(1, 2)))},
                               {"des_apellido_p", g.texto(QStringLiteral("P"))}, {"des_razon", g.texto(QStringLiteral("R"))},
                               {"fec_dist_div", QStringLiteral("2004-05-01 00:00:00")},
                               {"fec_pago", QStringLiteral("2004-06-01 00:00:00")},
                               {"mto_imp_base", g.monto()}, {"mto_retenc", g.monto()}}));
            for (int k = 0; k < c.vehiculos; ++k)
                fila(QStringLiteral("F971VEHIC"),
                     columnas({{"cod_categ", QStringLiteral("A%1").arg(g.entre(1, 5))}, {"des_placa", clave(k)},
                               {"des_marca", g.texto(QStringLiteral("M"))}, {"anho_adquisic", g.texto(QStringLiteral("2001"))},
                               {"por_deprec", g.texto(QString::number(g.entre(0, 1000) / 10.0))}}));
            for (int b = 0; b < 5; ++b)
                for (int k = 0; k < c.listados[b]; ++k)
                    fila(QStringLiteral("F971CASEF"),
                         columnas({{"Casilla", QString::fromLatin1(casillasListado[b])}, {"tipo_doc", QStringLiteral("6")},
                                   {"nro_doc", clave(k)}, {"tipo_des", g.texto(QStringLiteral("1"))},
                                   {"des_nombres", g.texto(QStringLiteral("N"))}, {"des_razon", g.texto(QStringLiteral("R"))},
                                   {"saldo", g.monto()}}));
            for (const char *casilla : {"317", "328", "417", "428"})
                for (int clase = 1; clase <= 9; ++clase)
                    if (g.una(3))
                        fila(QString::fromLatin1(casilla[1] == '2' ? "F971MOVDA_IME" : "F971MOV_IME"),
                             columnas({{"casilla", QString::fromLatin1(casilla)}, {"claseact", QString::number(clase)},
                                       {"SaldoIni", g.monto()}, {"RetVentas", g.monto()}, {"SaldoFin", g.monto()}}));
            // Months 13 to 15 become January to March 2005: month 14 gives "200502".
            for (int mes = 1; mes <= 15; ++mes)
                if (g.una(2))
                    fila(QStringLiteral("ACTA"),
                         columnas({{"per_pag", QStringLiteral("%1%2").arg(mes <= 12 ? 2004 : 2005).arg(
                                                   mes <= 12 ? mes : mes - 12, 2, 10, QLatin1Char('0'))},
                                   {"tipo_asist", QStringLiteral("4")}, {"saluti", g.monto()}, {"pago_r", g.monto()},
                                   {"factor", g.texto(QStringLiteral("1.0%1").arg(g.entre(0, 999)))}}));
            t.commit();
        }
        // The annexes flag is set last, after the rows it prints are committed.
        core::gbAnexo = c.anexos;
        avisos.clear();
        const QStringList guardada = imprimeDeclaracion();
        EXPECT_TRUE(fallas().isEmpty()) << fallas().join(u'\n').toStdString();
        verificaForma(guardada, c.vehiculos, c.anexos);
        // The first failing round ends the test so that later rounds do not bury its trace.
        if (HasFailure())
            return;
        if (!c.enviada)
            continue;

        // Sent: the same sheets after sheet 0, another sending's rows present.
        const host::Envio envio = host::EnviaDeclaracion(*database(), kRuc);
        ejecuta(QStringLiteral("UPDATE DET SET I_VALOR='-1'"));
        fila(QStringLiteral("F971VEHIC"), columnas({{"cod_categ", QStringLiteral("A3")}, {"des_placa", QStringLiteral("OTRO")}}));
        fila(QStringLiteral("F971CASEF"), columnas({{"Casilla", QStringLiteral("303")}, {"tipo_doc", QStringLiteral("1")},
                                                    {"nro_doc", QStringLiteral("OTRO")}}));
        host::EnviaDeclaracion(*database(), kRuc);
        // The reprint is the historic one of the first sending, chosen by its correl.
        core::gbHistorico = true;
        core::gsCorrel = envio.correl;
        avisos.clear();
        const QStringList enviada = imprimeDeclaracion();
        EXPECT_TRUE(fallas().isEmpty()) << fallas().join(u'\n').toStdString();
        // The comparison starts at the first new sheet, since only sheet 0 may differ between the
        // stored and the sent print.
        const QStringList a = enviada.mid(enviada.indexOf(kNuevaHoja)), b = guardada.mid(guardada.indexOf(kNuevaHoja));
        for (qsizetype i = 0; i < qMax(a.size(), b.size()); ++i) {
            if (a.value(i) != b.value(i)) {
                ADD_FAILURE() << "sent and stored differ after sheet 0 at line " << i << ":\n  sent:   "
                              << a.value(i).toStdString() << "\n  stored: " << b.value(i).toStdString();
                return;
            }
        }
    }
}

TEST_F(ImpresionCompleta, FallaDeUnAnexoDejaLasHojasHechasYElAviso)
{
    graba({});
    // A single listing row for box 301, printed after the annexes.
    fila(QStringLiteral("F971CASEF"), {{"Casilla", "301"}, {"tipo_doc", "6"}, {"nro_doc", "1"}, {"saldo", "5"}});
    // The 317 annex cannot read its rows: the sheets before it stay, the listing after it is lost.
    ejecuta(QStringLiteral("DROP TABLE F971MOV_IME"));
    core::gbAnexo = true;
    const QStringList l = imprimeDeclaracion();
    // Exactly one critical message, naming the missing table.
    ASSERT_EQ(fallas().size(), 1);
    EXPECT_TRUE(fallas()[0].contains(QStringLiteral("F971MOV_IME"))) << fallas()[0].toStdString();
    EXPECT_EQ(avisos[0].title, core::kTituloAplicacion);
    // The report written up to the failure is still spooled once.
    EXPECT_EQ(spool().size(), 1);
    // Sheets 0 to 4, the annex sheets 5 to 7, the new sheet 8 of the 317 annex; the estimate
    // made before them, with the listing's sheet.
    EXPECT_EQ(l.count(kNuevaHoja), 8);
    // The page count of 13 is the estimate made before printing: 5 fixed sheets, 7 annex sheets
    // and 1 listing sheet.
    EXPECT_EQ(l.mid(l.size() - 3), (QStringList{kNuevaHoja, "<!nHojas!>13<!/nHojas!>", kColor}));
    EXPECT_TRUE(l.contains(QStringLiteral("pPos|300|350|II.-  ASISTENTE DE LA CASILLA 108 (Pérdida Tributaria "
                                          "compensable de ejercicios anteriores)|True|9|7|")));
}

TEST_F(ImpresionCompleta, MesSinFactorDejaSusCeldasEnBlancoYLoDice)
{
    graba({});
    // January 2004 has a factor, March 2004 has none, and February 2005 has only saluti and no
    // factor.
    fila(QStringLiteral("ACTA"), {{"per_pag", "200401"}, {"tipo_asist", "4"}, {"pago_r", "1000"}, {"factor", "1.0234"}});
    fila(QStringLiteral("ACTA"), {{"per_pag", "200403"}, {"tipo_asist", "4"}, {"pago_r", "2000"}});
    fila(QStringLiteral("ACTA"), {{"per_pag", "200502"}, {"tipo_asist", "4"}, {"saluti", "7"}});
    fila(QStringLiteral("F971CASEF"), {{"Casilla", "337"}, {"tipo_doc", "6"}, {"nro_doc", "1"}, {"saldo", "5"}});
    core::gbAnexo = true;
    bool escrito = false;
    // The responder records whether the report file already exists and is spooled when the warning
    // is shown.
    ui::setResponder([&](const ui::MessageRecord &m) {
        avisos.push_back(m);
        escrito = QFile::exists(rpt(core::gsArchivoRep)) && spool().size() == 1;
        return int(ui::vbOK);
    });
    const QStringList l = imprimeDeclaracion();
    EXPECT_TRUE(fallas().isEmpty()) << fallas().join(u'\n').toStdString();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_TRUE(escrito) << "said before the report was written";
    EXPECT_EQ(avisos[0].style, ui::vbExclamation);
    EXPECT_EQ(avisos[0].title, core::kTituloAplicacion);
    EXPECT_EQ(avisos[0].text, QStringLiteral("Pagos a cuenta sin factor de actualización: 03-2004, 02-2005. Su importe "
                                             "actualizado y el total del anexo de la casilla 128 quedan en blanco."));
    // Sheet 11 is the box-128 annex: January updated, March and February 2005 blank, the total blank.
    const int hoja = 11;
    // January's update: 1,000 × 1.0234 = 1,023.4, printed as 1,023.
    EXPECT_EQ(textoEn(l, hoja, 7900, 1970), QStringLiteral("         1,000"));
    EXPECT_EQ(textoEn(l, hoja, 9500, 1970), QStringLiteral("         1,023"));
    EXPECT_EQ(textoEn(l, hoja, 7900, 2510), QStringLiteral("         2,000"));
    EXPECT_EQ(textoEn(l, hoja, 9500, 2510), QString(14, u' '));
    EXPECT_EQ(textoEn(l, hoja, 7900, 5480), QStringLiteral("             7"));
    EXPECT_EQ(textoEn(l, hoja, 9500, 5480), QString(14, u' '));
    // February 2004 has no row and prints 0, not blank.
    EXPECT_EQ(textoEn(l, hoja, 9500, 2240), QStringLiteral("             0")); // a month without a row
    EXPECT_EQ(textoEn(l, hoja, 4650, 6020), QStringLiteral("TOTAL IMPORTE ACTUALIZADO"));
    EXPECT_EQ(textoEn(l, hoja, 9000, 6020), QString(19, u' '));
    // Printing went on: the listing after it.
    EXPECT_TRUE(textoEn(l, 12, 250, 80).has_value());

    // The next printout, every factor there, says nothing.
    ejecuta(QStringLiteral("UPDATE ACTA SET factor=1"));
    avisos.clear();
    const QStringList otra = imprimeDeclaracion();
    EXPECT_TRUE(avisos.empty());
    EXPECT_EQ(textoEn(otra, hoja, 9000, 6020), QStringLiteral("              3,007"));
    // Updated totals summing below zero: the sheet's total is 0, the month's its own.
    ejecuta(QStringLiteral("UPDATE ACTA SET pago_r='-9000' WHERE per_pag='200401'"));
    const QStringList negativa = imprimeDeclaracion();
    EXPECT_EQ(textoEn(negativa, hoja, 9500, 1970), QStringLiteral("        -9,000"));
    EXPECT_EQ(textoEn(negativa, hoja, 9000, 6020), QStringLiteral("                  0"));
}

TEST_F(ImpresionCompleta, CadaBordeDeHojaEnLaHojaQueEstima)
{
    // Only the header is written; each table's rows are added by the entries below.
    graba({});
    // Rows added up to each count, and the sheets the printout then takes: 5 fixed, 12 with
    // the annexes, and one for each sheet the rows start.
    struct Borde {
        const char *tabla;
        int filas, hojas;
        bool anexos = false;
    };
    // Counts accumulate across entries: at 47 vehicles, the 62 non-domiciled rows (3 extra sheets)
    // and the 101 distribution rows (3) still count, so 5 + 3 + 3 + 3 = 14. With annexes, 7 sheets
    // are added.
    const Borde bordes[] = {
        {"F971NODOMIC", 13, 5},      {"F971NODOMIC", 14, 6},      {"F971NODOMIC", 37, 6},
        {"F971NODOMIC", 38, 7},      {"F971NODOMIC", 61, 7},      {"F971NODOMIC", 62, 8},
        {"F971REDUIT", 50, 9},       {"F971REDUIT", 51, 10},      {"F971REDUIT", 100, 10},
        {"F971REDUIT", 101, 11},     {"F971VEHIC", 23, 12},       {"F971VEHIC", 24, 13},
        {"F971VEHIC", 46, 13},       {"F971VEHIC", 47, 14},       {"F971CASEF", 50, 22, true},
        {"F971CASEF", 51, 23, true}, {"F971CASEF", 100, 23, true}, {"F971CASEF", 101, 24, true},
    };
    std::map<QString, int> hechas;
    int vehiculos = 0;
    for (const Borde &b : bordes) {
        const QString tabla = QString::fromLatin1(b.tabla);
        // A reference into the map keeps each table's row count from one entry to the next.
        int &n = hechas[tabla];
        {
            db::Transaction t(*database());
            for (; n < b.filas; ++n) {
                const QString k = QString::number(n).rightJustified(4, u'0');
                if (tabla == QLatin1String("F971NODOMIC"))
                    fila(tabla, {{"tipo_doc", "X"}, {"nro_doc", k}, {"beneficiario", "B" + k}});
                else if (tabla == QLatin1String("F971REDUIT"))
                    fila(tabla, {{"tipo_doc", "6"}, {"nro_doc", k}, {"tipo_des", "2"}, {"des_razon", "R"},
                                 {"fec_dist_div", "2004-05-01 00:00:00"}, {"fec_pago", "2004-06-01 00:00:00"}});
                else if (tabla == QLatin1String("F971VEHIC"))
                    fila(tabla, {{"cod_categ", "A2"}, {"des_placa", k}, {"des_marca", "M"}});
                else
                    fila(tabla, {{"Casilla", "335"}, {"tipo_doc", "6"}, {"nro_doc", k}, {"saldo", "1"}});
            }
            t.commit();
        }
        // The vehicle rows so far fix how many landscape sheets verificaForma expects.
        vehiculos = hechas[QStringLiteral("F971VEHIC")];
        core::gbAnexo = b.anexos;
        avisos.clear();
        const QStringList l = imprimeDeclaracion();
        SCOPED_TRACE(std::string(b.tabla) + " " + std::to_string(b.filas));
        EXPECT_TRUE(fallas().isEmpty()) << fallas().join(u'\n').toStdString();
        verificaForma(l, vehiculos, b.anexos);
        EXPECT_EQ(l.at(l.size() - 2), QStringLiteral("<!nHojas!>%1<!/nHojas!>").arg(b.hojas));
    }
}

TEST_F(ImpresionCompleta, MilNovecientosVehiculosEnOchentaYTresHojas)
{
    graba({});
    {
        db::Transaction t(*database());
        // 1,900 vehicles at 23 per sheet is 82 full sheets and 14 rows more, so 83 sheets.
        for (int k = 0; k < 1900; ++k)
            fila(QStringLiteral("F971VEHIC"), {{"cod_categ", "A3"}, {"des_placa", QString::number(k)}, {"por_deprec", "10"}});
        t.commit();
    }
    core::gbAnexo = true;
    const QStringList l = imprimeDeclaracion();
    EXPECT_TRUE(fallas().isEmpty()) << fallas().join(u'\n').toStdString();
    verificaForma(l, 1900, true);
    // 5 fixed sheets, 83 of vehicles, 7 of annexes.
    EXPECT_EQ(l.at(l.size() - 2), QStringLiteral("<!nHojas!>95<!/nHojas!>"));
    EXPECT_EQ(core::giTotPaginas, 95);
}

TEST_F(ImpresionCompleta, TextosYFechasNulosSeImprimenEnBlanco)
{
    graba({});
    // A table without its key holds what the key refuses: a distribution without dates.
    ejecuta(QStringLiteral("ALTER TABLE F971REDUIT DROP CONSTRAINT PK_F971REDUIT"));
    fila(QStringLiteral("F971REDUIT"), {{"tipo_doc", "6"}, {"tipo_des", "1"}});
    fila(QStringLiteral("F971NODOMIC"), {{"tipo_doc", "X"}, {"nro_doc", "1"}});
    fila(QStringLiteral("F971CASEF"), {{"Casilla", "303"}, {"tipo_doc", "1"}, {"nro_doc", "9"}});
    core::gbAnexo = true;
    const QStringList l = imprimeDeclaracion();
    EXPECT_TRUE(fallas().isEmpty()) << fallas().join(u'\n').toStdString();
    verificaForma(l, 0, true);
    // The distribution row on sheet 5: a person without names, no document number, no dates.
    EXPECT_EQ(textoEn(l, 5, 190, 890), QStringLiteral("RUC         "));
    EXPECT_EQ(textoEn(l, 5, 1400, 890), QString(15, u' '));
    EXPECT_EQ(textoEn(l, 5, 3000, 890), QStringLiteral("  ") + QString(21, u' '));
    EXPECT_EQ(textoEn(l, 5, 5300, 890), QString(11, u' '));
    EXPECT_EQ(textoEn(l, 5, 6600, 890), QString(15, u' '));
    EXPECT_EQ(textoEn(l, 5, 10050, 890), QString(11, u' '));
    // The non-domiciled row: blank texts and amounts, totals of zero.
    EXPECT_EQ(textoEn(l, 4, 250, 8180), QString(25, u' '));
    EXPECT_EQ(textoEn(l, 4, 9100, 8450), QString(15, u' '));
    EXPECT_EQ(textoEn(l, 4, 9100, 8990), QStringLiteral("              0"));
    // The listing row of box 303, its name and balance blank.
    const int listado = 13;
    // Sheets 0 to 4 are fixed, sheet 5 holds the distribution and 6 to 12 hold the annexes, so the
    // listing is sheet 13.
    EXPECT_EQ(textoEn(l, listado, 250, 80), QStringLiteral("Anexo Casilla  303"));
    EXPECT_EQ(textoEn(l, listado, 4800, 890), QString(30, u' '));
    EXPECT_EQ(textoEn(l, listado, 9400, 890), QString(15, u' '));
}

TEST_F(ImpresionCompleta, ClavesConApostrofeNoRompenLasConsultas)
{
    for (const bool enviada : {false, true}) {
        // A quote in the RUC and in the correl must not break the queries, in both the stored and
        // the historic print.
        core::gsRuc = QStringLiteral("2051'2345671");
        core::gbHistorico = enviada;
        core::gsCorrel = QStringLiteral("0'1");
        core::gbAnexo = true;
        avisos.clear();
        const QStringList l = imprimeDeclaracion();
        EXPECT_TRUE(fallas().isEmpty()) << fallas().join(u'\n').toStdString();
        verificaForma(l, 0, true);
    }
}
