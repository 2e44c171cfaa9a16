// The demo's declarations as a user meets them after `./scripts/demo`: every tab of each opens,
// and Grabar's completeness check and Validar answer as the state of its header says; each is
// one the program itself could have stored, and its printout and sending summary say what its
// boxes say.

#include "tests/declaration/FormFixture.h"

#include "core/data/DatosCompartidos.h"
#include "declaration/calc/Motor.h"
#include "declaration/store/Almacen.h"
#include "declaration/store/CatalogoCasillas.h"
#include "declaration/store/TextoCasilla.h"
#include "host/DemoDeclarations.h"
#include "host/Envio.h"
#include "platform/db/Recordset.h"
#include "platform/files/Files.h"
#include "platform/vb/Runtime.h"
#include "reports/files/EstadoReporte.h"
#include "reports/ui/ImpRepDeclaracion.h"
#include "reports/ui/frmPreview.h"
#include "summary/EstadoResumen.h"
#include "summary/GeneraResumen.h"
#include "tests/reports/Poppler.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <map>

namespace {

struct Demo {
    const char *ruc, *razon;
    int estado;         // of its stored header
    const char *correl; // a sending of it; nullptr for the stored one
};
const Demo kDemos[] = {
    {"20512345671", "COMERCIAL LOS ANDES S.A.C.", 0, nullptr},
    {"20451877233", "TRANSPORTES RÍO BLANCO E.I.R.L.", 0, nullptr},
    {"20135792463", "AGROINDUSTRIAS SAN LUCAS S.A.", 1, nullptr},
    {"20600987659", "MINERA CAÑAVERAL S.A.", 9, nullptr},
    {"20512345671", "COMERCIAL LOS ANDES S.A.C.", 0, "001"},
};

} // namespace

class Demostracion : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        if (HasFatalFailure())
            return;
        core::gsUsuario = host::kSupervisor;
        ASSERT_TRUE(host::addDemoDeclarations(*database()));
    }

    // Clicks every tab and sub-tab that can be chosen; each must open without a message.
    void visita(Frm869 &f, const std::string &quien)
    {
        const auto clic = [](QTabWidget *t, int i) {
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
            QApplication::processEvents();
            QApplication::processEvents();
        };
        for (int t = 0; t < f.SSTab1->count(); ++t) {
            if (!f.SSTab1->isTabVisible(t) || !f.SSTab1->isTabEnabled(t))
                continue;
            clic(f.SSTab1, t);
            EXPECT_EQ(Frm869::tabCurrent(f.SSTab1), t) << quien << " tab " << t;
            QTabWidget *sub = t == 0 ? f.SSTab2 : t == 1 ? f.SSTab3 : t == 5 ? f.SSTab4 : nullptr;
            for (int s = 0; sub && s < sub->count(); ++s) {
                if (!sub->isTabVisible(s) || !sub->isTabEnabled(s))
                    continue;
                clic(sub, s);
                EXPECT_EQ(sub->currentIndex(), s) << quien << " tab " << t << " sub-tab " << s;
            }
        }
        for (const auto &m : mensajes)
            ADD_FAILURE() << quien << ": " << m.text.toStdString();
        mensajes.clear();
        clic(f.SSTab1, 0);
    }

    // Validar's list.
    QStringList lista(Frm869 &f)
    {
        core::giHayErrores = 0;
        if (!f.ValidaDeclaracion())
            return {QStringLiteral("(a check stopped Validar)")};
        if (core::giHayErrores != 1)
            return {};
        QFile archivo(files::resolvePath(core::gsArchivoRep));
        EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
        return vb::fromCp1252(archivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }

    int estado(const QString &ruc)
    {
        auto rs = database()->OpenRecordset(QStringLiteral("SELECT ESTADO FROM CAB WHERE DOC_ID_D='") + ruc
                                                + QStringLiteral("'"),
                                            db::dbOpenSnapshot);
        return rs->EOF_() ? -1 : int(rs->field(0).toDouble());
    }
};

TEST_F(Demostracion, CadaDeclaracionAbreTodasSusPestanasYRespondeComoSuEstado)
{
    for (const Demo &d : kDemos) {
        const QString ruc = QString::fromLatin1(d.ruc);
        const std::string quien = std::string(d.ruc) + (d.correl ? " sent" : " stored");
        const QVariantList parametros =
            d.correl ? QVariantList{ruc, QString::fromUtf8(d.razon), true, QString::fromLatin1(d.correl), QString()}
                     : QVariantList{ruc, QString::fromUtf8(d.razon), false};
        core::gsRutaSistema = folder();
        abre(1, parametros, [&](Frm869 &f) {
            visita(f, quien);
            if (d.correl)
                return;
            const QStringList inconsistencias = lista(f);
            if (d.estado == 0) {
                EXPECT_TRUE(f.DeclaracionCompleta()) << quien;
                EXPECT_EQ(inconsistencias, QStringList()) << quien;
            } else if (d.estado == 9) {
                EXPECT_FALSE(f.DeclaracionCompleta()) << quien;
                EXPECT_FALSE(inconsistencias.isEmpty()) << quien << ": Validar lists why it is incomplete";
            }
            mensajes.clear();
            // Leaving without saving keeps the header's state: the diskette stays on the list.
            // (Entering a box with an amount counts as a change: Salir asks.)
            respuestas = {ui::vbNo};
            f.CmdCancelar->click();
            mensajes.clear();
        });
        if (!d.correl)
            EXPECT_EQ(estado(ruc), d.estado) << quien;
    }
}

namespace {

// What Grabar writes for a box of ListaCasillas from its text in the form; "" for no row.
QString comoSeGuarda(int n, const QString &texto)
{
    const QString t = core::Trim(texto);
    if (declaracion::ValorVacio(t))
        return QString();
    return declaracion::EsCasillaTexto(QString::number(n)) ? t : declaracion::FormaImporte(t);
}

bool esImporte(int n)
{
    const declaracion::Muestra m = declaracion::CatalogoCasillas(n);
    return m == declaracion::Muestra::Importe || m == declaracion::Muestra::Deduccion
           || m == declaracion::Muestra::ConSigno;
}

} // namespace

// Each demo declaration as the form, the printout and the sending summary see it.
class DemostracionCoherente : public Demostracion {
protected:
    void SetUp() override
    {
        Demostracion::SetUp();
        if (HasFatalFailure())
            return;
        core::gsRutaSistema = folder();
        core::gsRutaRpt = folder() + QStringLiteral("RPT");
        reportes::Estado() = reportes::EstadoReporte();
        resumen::Estado() = resumen::EstadoResumen();
        resumen::Estado().gsRutaReportes = core::gsRutaRpt + u'/';
    }
    void TearDown() override
    {
        core::gbHistorico = false;
        core::gbAnexo = false;
        for (QString *s : {&core::gsRuc, &core::gsRazonSocial, &core::gsCorrel, &core::gsNumControl, &core::gsCodReporte,
                           &core::gsArchivoRep, &core::gsRutaRpt})
            s->clear();
        reportes::Estado() = reportes::EstadoReporte();
        resumen::Estado() = resumen::EstadoResumen();
        Demostracion::TearDown();
    }

    // The rows of the declaration as lines of their columns, in key order.
    QStringList filas(const QString &sql, std::initializer_list<const char *> columnas)
    {
        QStringList out;
        auto rs = database()->OpenRecordset(sql, db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext()) {
            QStringList valores;
            for (const char *c : columnas) {
                const db::Variant v = rs->field(QLatin1String(c));
                valores << (v.isNull() ? QStringLiteral("<null>") : v.toString());
            }
            out << valores.join(u'|');
        }
        return out;
    }
    static QString clave(const Demo &d)
    {
        return QStringLiteral(" WHERE TIP_DOC_D=6 AND DOC_ID_D='%1' AND PERIODO='2004' AND FORMULARIO='0971'%2")
            .arg(QLatin1String(d.ruc),
                 d.correl ? QStringLiteral(" AND CORREL='%1'").arg(QLatin1String(d.correl)) : QString());
    }
    // Box rows, monthly rows and the header's payment, as the program reads them back.
    QStringList guardado(const Demo &d)
    {
        const QString h = d.correl ? QStringLiteral("H") : QString();
        return filas(QStringLiteral("SELECT * FROM %1DET").arg(h) + clave(d) + QStringLiteral(" ORDER BY CASILLA"),
                     {"CASILLA", "I_VALOR", "IDCASILLA", "CNUMERO"})
               + filas(QStringLiteral("SELECT * FROM %1ACTA").arg(h) + clave(d)
                           + QStringLiteral(" ORDER BY PER_PAG, TIPO_ASIST"),
                       {"PER_PAG", "TIPO_ASIST", "SALUTI", "COMPEN", "OTRCRE", "PAGO_R", "FACTOR", "CNUMERO"})
               + filas(QStringLiteral("SELECT * FROM %1CAB").arg(h) + clave(d),
                       {"BCOLIBRAD", "NROCHEQUE", "CHEQUE", "EFECTIVO", "RECTIFICA"});
    }
    // The box rows alone, by box number.
    std::map<int, QString> casillas(const Demo &d)
    {
        std::map<int, QString> out;
        for (const QString &f : filas(QStringLiteral("SELECT * FROM %1DET").arg(d.correl ? "H" : "") + clave(d),
                                      {"CASILLA", "I_VALOR"}))
            out[f.section(u'|', 0, 0).toInt()] = f.section(u'|', 1);
        return out;
    }

    // Every filled box's row of the recalculation table run again, as typing its value again would
    // run it: every formula with an input recomputes.
    static void recalcula(Frm869 &f)
    {
        for (qint16 n : f.ListaCasillas)
            if (!f.boxText(n).isEmpty())
                f.motor().TxtValor_Change(n);
    }

    // The printed declaration with its annexes, as the print dialog writes it: every box number
    // printed beside an amount cell (sheet, line, box), and the annex of box 128's total.
    struct Impreso {
        std::map<int, QString> casillas;
        QString total128;
    };
    Impreso imprime(const Demo &d)
    {
        core::gsRuc = QLatin1String(d.ruc);
        core::gsRazonSocial = QString::fromUtf8(d.razon);
        core::gbHistorico = d.correl != nullptr;
        core::gsCorrel = d.correl ? QLatin1String(d.correl) : QString();
        core::gbAnexo = true;
        core::gsCodReporte = QStringLiteral("RPJ016");
        EXPECT_TRUE(reportes::ImprimeDeclaracion());
        QStringList lineas;
        EXPECT_TRUE(files::readLines(files::resolvePath(core::gsRutaRpt + u'/' + core::gsArchivoRep), lineas));
        // pPos|x|y|text|bold|size|sheet|
        std::map<std::tuple<int, int, int>, QString> textos; // sheet, y, x
        for (const QString &l : lineas) {
            const QStringList c = l.split(u'|');
            if (c.size() >= 7 && c[0] == QLatin1String("pPos"))
                textos[{c[6].toInt(), c[2].toInt(), c[1].toInt()}] = c[3];
        }
        Impreso out;
        int anexo128 = -1;
        for (const auto &[donde, texto] : textos) {
            const auto [hoja, y, x] = donde;
            if (texto.startsWith(QLatin1String("VIII.-  ASISTENTE DE LA CASILLA 128")))
                anexo128 = hoja;
            static const QRegularExpression numero(QStringLiteral("^\\d{3}$"));
            if ((x == 6050 || x == 8550) && numero.match(texto).hasMatch()) {
                const auto valor = textos.find({hoja, y, x + 450});
                out.casillas[texto.toInt()] = valor == textos.end() ? QStringLiteral("<none>") : valor->second;
            }
        }
        const auto total = textos.find({anexo128, 6020, 9000});
        out.total128 = total == textos.end() ? QStringLiteral("<none>") : total->second;
        return out;
    }

    // The report just written printed to its PDF, its text; pictures of its pages kept in the
    // build folder under demostracion/ to look at.
    static QString enPdf()
    {
        poppler::imprimeEnPdf();
        reportes::frmPreview visor;
        visor.pDesencripta(core::gsArchivoRep, QStringLiteral("xx"));
        const QString pdf =
            core::gsRutaRpt + u'/' + QFileInfo(core::gsArchivoRep).completeBaseName() + QStringLiteral(".pdf");
        poppler::retrata(pdf, QStringLiteral("demostracion"), QStringLiteral("completa"));
        return poppler::texto(pdf);
    }
};

TEST_F(DemostracionCoherente, CadaDeclaracionEsLaQueElProgramaGuardariaYAsiSeImprimeYSeResume)
{
    // Every declaration of the demo, stored or sent, is looked at.
    QStringList todas;
    for (const Demo &d : kDemos)
        todas << QLatin1String(d.ruc) + u'|' + QLatin1String(d.correl ? d.correl : "");
    todas.sort();
    EXPECT_EQ(filas(QStringLiteral("SELECT DOC_ID_D, '' AS CORREL FROM CAB UNION ALL SELECT DOC_ID_D, CORREL FROM HCAB "
                                   "ORDER BY 1, 2"),
                    {"DOC_ID_D", "CORREL"}),
              todas);

    for (const Demo &d : kDemos) {
        const QString ruc = QString::fromLatin1(d.ruc);
        const std::string quien = std::string(d.ruc) + (d.correl ? " sent" : " stored");
        SCOPED_TRACE(quien);
        const QStringList antes = guardado(d);
        const std::map<int, QString> guardadas = casillas(d);

        // Printed and summarised as the demo holds it.
        mensajes.clear();
        const Impreso impreso = imprime(d);
        // The first as the user prints it, read back from the paper.
        const QString papel = &d == &kDemos[0] ? enPdf() : QString();
        QStringList resumen;
        if (!d.correl) {
            const QString base = resumen::GeneraResumen(QStringLiteral("06"), ruc.leftJustified(15),
                                                        QStringLiteral("0971"), QStringLiteral("200400"),
                                                        QStringLiteral("00000001"), QStringLiteral("A"));
            EXPECT_TRUE(files::readLines(files::resolvePath(core::gsRutaRpt + u'/' + base + QStringLiteral(".PRN")),
                                         resumen));
        }
        for (const auto &m : mensajes)
            ADD_FAILURE() << "printed: " << m.text.toStdString();

        std::map<int, QString> valores; // box -> as stored, from the form
        const QVariantList parametros =
            d.correl ? QVariantList{ruc, QString::fromUtf8(d.razon), true, QString::fromLatin1(d.correl), QString()}
                     : QVariantList{ruc, QString::fromUtf8(d.razon), false};
        mensajes.clear();
        abre(1, parametros, [&](Frm869 &f) {
            // Opened and recalculated, no box differs from its stored row.
            recalcula(f);
            for (qint16 n : f.ListaCasillas) {
                valores[n] = comoSeGuarda(n, f.boxText(n));
                const auto fila = guardadas.find(n);
                EXPECT_EQ(valores[n], fila == guardadas.end() ? QString() : fila->second) << "box " << n;
            }
            for (const auto &m : mensajes)
                ADD_FAILURE() << "opened: " << m.text.toStdString();
            mensajes.clear();
            if (d.correl)
                return;
            // Saved again it stores what it held: box rows, monthly rows, the header's payment.
            f.CmdGrabar_Click();
            QStringList vistos;
            for (const auto &m : mensajes)
                vistos << m.text;
            EXPECT_EQ(vistos, QStringList{d.estado == 9 ? QStringLiteral("La infomación de la declaración fue grabada "
                                                                         "con inconsistencias. En estas condiciones no "
                                                                         "podrá ser enviada a ZARFO.")
                                                        : core::MensajeError(151)});
            EXPECT_EQ(guardado(d), antes);
            EXPECT_EQ(estado(ruc), d.estado == 9 ? 9 : 0);
            mensajes.clear();
            respuestas = {ui::vbNo};
            f.CmdCancelar->click();
        });

        // The printout shows each box as the form has it, and the annex of box 128 totals box 128.
        for (const auto &[n, texto] : impreso.casillas) {
            if (!valores.count(n) || !esImporte(n))
                continue;
            EXPECT_EQ(core::Trim(texto).isEmpty(), valores[n].isEmpty())
                << "printed box " << n << ": " << texto.toStdString();
            EXPECT_EQ(declaracion::ImporteAgrupado(texto), vb::Val(valores[n])) << "printed box " << n;
        }
        for (int n : {330, 342, 356, 358, 430, 442, 456, 458, 463, 466, 470, 484, 487, 492, 106, 110, 113, 504, 128, 139,
                      505, 146, 180})
            EXPECT_FALSE(core::Trim(impreso.casillas.count(n) ? impreso.casillas.at(n) : QString()).isEmpty())
                << "box " << n << " printed blank";
        EXPECT_EQ(declaracion::ImporteAgrupado(impreso.total128), std::abs(vb::Val(valores[128])))
            << impreso.total128.toStdString();
        if (!papel.isEmpty()) {
            EXPECT_TRUE(papel.simplified().contains(QStringLiteral("TOTAL IMPORTE ACTUALIZADO ")
                                                    + core::Trim(impreso.total128)))
                << papel.toStdString();
        }
        if (d.correl)
            continue;

        // The sending summary: the tax and the amount paid of both taxes, as the boxes say.
        const auto montos = [&](const char *tributo) {
            for (const QString &l : resumen)
                if (l.startsWith(QLatin1String(tributo)))
                    return l.mid(6).simplified();
            return QStringLiteral("<none>");
        };
        const auto texto = [&](int a, int b) {
            return vb::Format(vb::Val(valores[a]), QStringLiteral("###,###,###,##0")) + u' '
                   + vb::Format(vb::Val(valores[b]), QStringLiteral("###,###,###,##0"));
        };
        EXPECT_EQ(montos("Renta "), texto(146, 180));
        EXPECT_EQ(montos("ITF   "), texto(165, 181));
    }
}
