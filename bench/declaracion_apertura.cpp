// Opening the rich stored declaration (every identification answer and list, partners, the
// Amazon regime, a rectification with ITF lines) with every other box filled and a working copy
// of a few hundred rows (every account of the trial balance with its amounts, 15 monthly rows,
// detail rows): from AbreDeclaracion to the end of the form's Load event, offscreen. Median of
// 15 openings after one warm-up; limit 100 ms.

#include "bench/InstalacionBench.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "declaration/store/ListaCasillas.h"
#include "host/DemoDeclarations.h"
#include "host/DemoInstallation.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FormFont.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/ui/OpcionPar.h"
#include "tests/declaration/DeclaracionRica.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kRuc = rica::kRuc;

// Every box of the form's box list under the rich declaration's own rows.
void declaracionCompleta(db::Database &base)
{
    base.Execute(QStringLiteral("DELETE * FROM DET WHERE DOC_ID_D='") + kRuc + QStringLiteral("'"));
    base.Execute(QStringLiteral("DELETE * FROM CAB WHERE DOC_ID_D='") + kRuc + QStringLiteral("'"));
    std::map<QString, QString> filas;
    int i = 0;
    for (qint16 n : declaracion::TablaListaCasillas())
        filas[QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'))] = QString::number(1000 + 37 * i++);
    for (const auto &[casilla, valor] : rica::Filas())
        filas[casilla] = valor;
    rica::Graba(base, filas);
}

// The detail lists that the load copies into the working copy.
int listasDeDetalle(db::Database &base)
{
    int filas = 0;
    for (const auto &[tabla, cuantas] : {std::pair{"F971CASEF", 40}, {"F971REDUIT", 40}, {"F971GNDOMRRTA", 40},
                                         {"F971VEHIC", 20}}) {
        host::addDetailRows(base, QLatin1String(tabla), kRuc, cuantas);
        filas += cuantas;
    }
    db::Transaction t(base);
    auto acta = base.OpenRecordset(QStringLiteral("SELECT * FROM ACTA"), db::dbOpenDynaset);
    for (int mes = 0; mes < 15; ++mes) {
        acta->AddNew();
        acta->setField(QStringLiteral("TIP_DOC_D"), 6);
        acta->setField(QStringLiteral("DOC_ID_D"), kRuc);
        acta->setField(QStringLiteral("PERIODO"), QStringLiteral("2004"));
        acta->setField(QStringLiteral("FORMULARIO"), QStringLiteral("0971"));
        acta->setField(QStringLiteral("PER_PAG"), QString::number(mes < 12 ? 200401 + mes : 200501 + mes - 12));
        acta->setField(QStringLiteral("TIPO_ASIST"), QStringLiteral("4"));
        acta->setField(QStringLiteral("SALUTI"), QString::number(1000 + mes));
        acta->setField(QStringLiteral("PAGO_R"), QString::number(20 * mes));
        acta->setField(QStringLiteral("FACTOR"), 1.0);
        acta->setField(QStringLiteral("CNUMERO"), QStringLiteral("000000"));
        acta->Update();
        ++filas;
    }
    auto cuentas = base.OpenRecordset(QStringLiteral("SELECT CODIGO FROM F971BALCUEN"), db::dbOpenSnapshot);
    auto balance = base.OpenRecordset(QStringLiteral("SELECT * FROM F971BALANCE"), db::dbOpenDynaset);
    const char *const importes[] = {"summay_d", "summay_h", "saldos_d", "saldos_a", "trancan_d", "trancan_h", "cuebal_a",
                                    "cuebal_p", "resnat_p", "resnat_g", "adiciones", "deducciones", "rei_d", "rei_h"};
    for (int i = 0; !cuentas->EOF_(); cuentas->MoveNext(), ++i) {
        balance->AddNew();
        balance->setField(QStringLiteral("TIP_DOC_D"), 6);
        balance->setField(QStringLiteral("DOC_ID_D"), kRuc);
        balance->setField(QStringLiteral("PERIODO"), QStringLiteral("2004"));
        balance->setField(QStringLiteral("FORMULARIO"), QStringLiteral("0971"));
        balance->setField(QStringLiteral("CODIGO"), cuentas->field(0));
        for (const char *columna : importes)
            balance->setField(QLatin1String(columna), QString::number(100 + i));
        balance->setField(QStringLiteral("CNUMERO"), QStringLiteral("000000"));
        balance->Update();
        ++filas;
    }
    t.commit();
    return filas;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's font, which the form's boxes and captions are measured in.
    QApplication::setFont(ui::formFont());
    QTemporaryDir carpeta;
    const auto inst = instalaParaBench(carpeta);
    declaracionCompleta(*core::gdbDatos);
    const int filasCopia = listasDeDetalle(*core::gdbDatos);
    declaracion::RegistraFormulariosDeclaracion();
    int mensajes = 0;
    ui::setResponder([&](const ui::MessageRecord &) { ++mensajes; return int(ui::vbOK); });

    QElapsedTimer reloj;
    qint64 cargado = 0;
    int casillasLlenas = 0;
    bool comoSeGuardo = false;
    ui::setModalInterceptor([&](QDialog *d) {
        d->show(); // the Load runs here, before the form shows
        cargado = reloj.nsecsElapsed();
        auto *f = static_cast<Frm869 *>(d);
        casillasLlenas = int(std::count_if(f->ListaCasillas.begin(), f->ListaCasillas.end(),
                                           [f](qint16 n) { return !f->boxText(n).isEmpty(); }));
        // A few of the identification's selections, to know the opening did them.
        comoSeGuardo = f->OptLeyAmazonia->seleccionado(1) && f->OptZona->seleccionado(0)
                       && f->CmbZona->currentText().endsWith(QStringLiteral("15"))
                       && f->cboTipoSocio(2)->currentText().startsWith(QStringLiteral("04"));
        d->hide();
        return 0;
    });

    std::vector<double> tiempos;
    for (int v = 0; v < 16; ++v) {
        reloj.start();
        core::AbreDeclaracion(1, {kRuc, rica::kRazon, false});
        if (v > 0)
            tiempos.push_back(cargado / 1e6);
        QApplication::processEvents();
    }
    long copiadas = 0;
    for (const char *tabla : {"TMPACTA", "TMPF971CASEF", "TMPF971REDUIT", "TMPF971GNDOMRRTA", "TMPF971VEHIC"})
        copiadas += long(core::gdbDatos->OpenRecordset(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(tabla),
                                                       db::dbOpenSnapshot)->field(0).toDouble());
    copiadas += long(core::gdbDatos->OpenRecordset(
        QStringLiteral("SELECT COUNT(*) FROM TMPF971BALANCE WHERE SUMMAY_D IS NOT NULL"), db::dbOpenSnapshot)->field(0).toDouble());
    std::sort(tiempos.begin(), tiempos.end());
    const double mediana = tiempos[tiempos.size() / 2];
    // Every box shows a value but the wealth boxes 840 to 853, which every opening empties, the
    // number of the foreign company (partner type "04"), and 141 and 145, which the negative
    // balance of these credits closes.
    const int esperadas = int(declaracion::TablaListaCasillas().size()) - 14 - 3;
    const bool bien = mediana < 100 && casillasLlenas == esperadas && comoSeGuardo && copiadas == filasCopia
                      && mensajes == 0;
    std::printf("opening the rich stored declaration, %d of %d boxes filled, %d rows in the working copy: median "
                "%.1f ms, best %.1f ms over %zu openings (limit 100 ms) %s\n",
                casillasLlenas, esperadas, filasCopia, mediana, tiempos.front(), tiempos.size(), bien ? "OK" : "FAILED");
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
