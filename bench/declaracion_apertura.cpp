// Opening a stored declaration with every box filled and a working copy of a few hundred rows
// (every account of the trial balance with its amounts, 15 monthly rows, detail rows): from
// AbreDeclaracion to the end of the form's Load event, offscreen. Median of 15 openings after
// one warm-up; limit 100 ms.

#include "core/data/CNumero.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "declaration/store/ListaCasillas.h"
#include "host/DemoDeclarations.h"
#include "host/DemoInstallation.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kRuc = QStringLiteral("20512345671");

void fila(db::Recordset &rs, const QString &casilla, const QString &valor)
{
    rs.AddNew();
    rs.setField(QStringLiteral("DOC_ID_D"), kRuc);
    rs.setField(QStringLiteral("TIP_DOC_D"), 6);
    rs.setField(QStringLiteral("PERIODO"), QStringLiteral("2004"));
    rs.setField(QStringLiteral("FORMULARIO"), QStringLiteral("0971"));
    rs.setField(QStringLiteral("CASILLA"), casilla);
    rs.setField(QStringLiteral("I_VALOR"), valor);
    rs.setField(QStringLiteral("IDCASILLA"), QStringLiteral("01"));
    rs.setField(QStringLiteral("CNUMERO"), core::CalculaCNumero(rs, core::ColumnasCNumero::DET));
    rs.Update();
}

// Every box of the form's box list, and the other boxes a saved declaration holds.
void declaracionCompleta(db::Database &base)
{
    base.Execute(QStringLiteral("DELETE * FROM DET WHERE DOC_ID_D='") + kRuc + QStringLiteral("'"));
    db::Transaction t(base);
    auto rs = base.OpenRecordset(QStringLiteral("SELECT * FROM DET"), db::dbOpenDynaset);
    int i = 0;
    for (qint16 n : declaracion::TablaListaCasillas()) {
        QString valor = QString::number(1000 + 37 * i++);
        if ((n >= 240 && n <= 249) || n == 225)
            valor = QStringLiteral("06");
        else if (n >= 260 && n <= 264)
            valor = QStringLiteral("9589");
        fila(*rs, QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')), valor);
    }
    const std::pair<const char *, const char *> otras[] = {
        {"028", "4445566"}, {"210", "LEY 27037"}, {"255", "19700101"}, {"270", "20000101"}, {"510", "ABCDEFGHIJKLMNO"},
        {"511", "PQRST"},   {"803", "0"},         {"805", "0"},        {"807", "1"},        {"871", "0"},
        {"878", "1"},       {"880", "0"},         {"812", "250101"},   {"599", "E"}};
    for (const auto &[casilla, valor] : otras)
        fila(*rs, QString::fromLatin1(casilla), QString::fromLatin1(valor));
    t.commit();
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
    QTemporaryDir carpeta;
    qputenv("WINDIR", carpeta.filePath(QStringLiteral("inst/windows")).toLocal8Bit());
    const auto inst = host::DemoInstallation::build(carpeta.filePath(QStringLiteral("inst")));
    core::gdbDatos = db::Database::open(inst.databasePath);
    core::goUtil = std::make_unique<Utilitarios>();
    core::gsUsuario = host::kDemoUser;
    core::gsPeriodo = QStringLiteral("2004");
    core::gsFormulario = QStringLiteral("0971");
    core::gsRutaBD = inst.databasePath;
    declaracionCompleta(*core::gdbDatos);
    const int filasCopia = listasDeDetalle(*core::gdbDatos);
    declaracion::RegistraFormulariosDeclaracion();
    int mensajes = 0;
    ui::setResponder([&](const ui::MessageRecord &) { ++mensajes; return int(ui::vbOK); });

    QElapsedTimer reloj;
    qint64 cargado = 0;
    int casillasLlenas = 0;
    ui::setModalInterceptor([&](QDialog *d) {
        d->show(); // the Load runs here, before the form shows
        cargado = reloj.nsecsElapsed();
        auto *f = static_cast<Frm869 *>(d);
        casillasLlenas = int(std::count_if(f->ListaCasillas.begin(), f->ListaCasillas.end(),
                                           [f](qint16 n) { return !f->boxText(n).isEmpty(); }));
        d->hide();
        return 0;
    });

    std::vector<double> tiempos;
    for (int v = 0; v < 16; ++v) {
        reloj.start();
        core::AbreDeclaracion(1, {kRuc, QStringLiteral("COMERCIAL LOS ANDES S.A.C."), false});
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
    // Every box shows a value but the wealth boxes 840 to 853, which every opening empties.
    const int esperadas = int(declaracion::TablaListaCasillas().size()) - 14;
    const bool bien = mediana < 100 && casillasLlenas == esperadas && copiadas == filasCopia && mensajes == 0;
    std::printf("opening a stored declaration, %d of %d boxes filled, %d rows in the working copy: median %.1f ms, "
                "best %.1f ms over %zu openings (limit 100 ms) %s\n",
                casillasLlenas, esperadas, filasCopia, mediana, tiempos.front(), tiempos.size(), bien ? "OK" : "FAILED");
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
