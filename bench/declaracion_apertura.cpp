// Opening a stored declaration with every box filled: from AbreDeclaracion to the end of the
// form's Load event, offscreen. Median of 15 openings after one warm-up; limit 100 ms.

#include "core/data/CNumero.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "declaration/store/ListaCasillas.h"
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
        {"878", "0"},       {"880", "0"},         {"812", "250101"},   {"599", "E"}};
    for (const auto &[casilla, valor] : otras)
        fila(*rs, QString::fromLatin1(casilla), QString::fromLatin1(valor));
    t.commit();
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
    std::sort(tiempos.begin(), tiempos.end());
    const double mediana = tiempos[tiempos.size() / 2];
    const bool bien = mediana < 100 && casillasLlenas == int(declaracion::TablaListaCasillas().size()) && mensajes == 0;
    std::printf("opening a stored declaration, %d of %zu boxes filled: median %.1f ms, best %.1f ms over %zu openings "
                "(limit 100 ms) %s\n",
                casillasLlenas, declaracion::TablaListaCasillas().size(), mediana, tiempos.front(), tiempos.size(),
                bien ? "OK" : "FAILED");
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
