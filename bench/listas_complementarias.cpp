// The complementary-information tab of an opened declaration with 200 retentions, 50 vehicles
// and 100 non-domiciled beneficiaries: from entering the tab to its three lists bound and painted
// and the beneficiaries' totals shown (median of 15 after one warm-up; limit 50 ms). Then the
// beneficiaries' Eliminar of one with 50 expense lines in each of the two line tables, from the
// confirmed question to the list read again with its totals (median of 15; limit 20 ms); the
// rows go back outside the timing. Offscreen.

#include "bench/ArranqueVentanas.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/ui/QueryGrid.h"
#include "registers/ListaNoDomiciliados.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// This ruc appears in every seeded row and in the WHERE clause the grids are bound with.
const QString kRuc = QStringLiteral("20135792463");

void ejecuta(const QString &sql)
{
    // Every statement is run with dbFailOnError.
    core::gdbDatos->Execute(sql, db::dbFailOnError);
}

// siembra runs once, outside the timing. It empties the two working tables, then inserts 200
// retentions, 50 vehicles and 100 beneficiaries in one transaction. F971NODOMIC is not emptied
// first.
void siembra()
{
    db::Transaction t(*core::gdbDatos);
    ejecuta(QStringLiteral("DELETE FROM TMPF971REDUIT"));
    ejecuta(QStringLiteral("DELETE FROM TMPF971VEHIC"));
    for (int i = 0; i < 200; ++i)
        ejecuta(QStringLiteral("INSERT INTO TMPF971REDUIT VALUES (6,'%1','2004','0971',0,1,'%2','1','QUISPE, ANA','Q',"
                               "'R','A','','2004-06-15 00:00:00','100000','4100','2005-01-10 00:00:00','000000')")
                    .arg(kRuc)
                    .arg(10000000 + i));
    // The category cycles A2, A3, A4 through 2 + i % 3. The plate is P-0 to P-49.
    for (int i = 0; i < 50; ++i)
        ejecuta(QStringLiteral("INSERT INTO TMPF971VEHIC VALUES (6,'%1','2004','0971',0,'A%2','P-%3','TOYOTA','2001',"
                               "'25.00','000000')")
                    .arg(kRuc)
                    .arg(2 + i % 3)
                    .arg(i));
    // The document number and name share a zero-padded three-digit index, for example i = 7 gives
    // N007 and "BENEFICIARIO 007".
    for (int i = 0; i < 100; ++i)
        ejecuta(QStringLiteral("INSERT INTO F971NODOMIC VALUES (6,'%1','2004','0971',0,'4','N%2','BENEFICIARIO %2',"
                               "'9249','MAIN STREET','12000','35000','3500','000000')")
                    .arg(kRuc)
                    .arg(i, 3, 10, QLatin1Char('0')));
    t.commit();
}

// The first listed beneficiary ("BENEFICIARIO 000") back with its 50 lines in both tables.
void repone()
{
    // repone restores N000 and 50 lines in each of the two line tables, numbered 00 to 49, in one
    // transaction. This way each timed deletion starts from the same rows.
    db::Transaction t(*core::gdbDatos);
    ejecuta(QStringLiteral("INSERT INTO F971NODOMIC VALUES (6,'%1','2004','0971',0,'4','N000','BENEFICIARIO 000',"
                           "'9249','MAIN STREET','12000','35000','3500','000000')")
                .arg(kRuc));
    for (const char *tabla : {"TMPF971GNDOMRRTA", "F971GNDOMRRTA"})
        for (int i = 0; i < 50; ++i)
            ejecuta(QStringLiteral("INSERT INTO %1 VALUES (6,'%2','2004','0971',0,'4','N000','%3','7','700','10000',"
                                   "'210','000000')")
                        .arg(QLatin1String(tabla), kRuc)
                        .arg(i, 2, 10, QLatin1Char('0')));
    t.commit();
}

// The vector is taken by value, so sorting leaves the caller's vector in order. With 15 kept times
// the median is element 7.
double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    const ArranqueVentanas arranque(argc, argv);
    declaracion::RegistraFormulariosDeclaracion();
    // Every question is answered Yes, so Eliminar's confirmation always goes ahead.
    ui::setResponder([](const ui::MessageRecord &) { return int(ui::vbYes); });

    std::vector<double> entradas, eliminaciones;
    int retenciones = 0, vehiculos = 0, beneficiarios = 0, quedan = -1;
    QString total;
    ui::setModalInterceptor([&](QDialog *d) {
        auto *f = static_cast<Frm869 *>(d);
        // The dialog is given a fixed size and shown, and events are processed, before seeding, so
        // the first paint is not timed.
        d->resize(1000, 700);
        d->show();
        QApplication::processEvents();
        siembra();
        QElapsedTimer reloj;
        for (int v = 0; v < 16; ++v) {
            // The view returns to tab 0 and events are processed before the clock starts, so each
            // run enters the complementary tab anew.
            f->SSTab1->setCurrentIndex(0);
            QApplication::processEvents();
            reloj.start();
            // The tab's entry binds both working-copy lists (its identification gate left out: the
            // declaration answers nothing here), then the sub-tab's entry the beneficiaries.
            {
                // The blockers stop setTabCurrent from firing the tabs' change handlers. They are
                // released when the block ends, and the binding is then done explicitly below.
                const QSignalBlocker b1(f->SSTab1), b4(f->SSTab4);
                Frm869::setTabCurrent(f->SSTab1, 5);
                Frm869::setTabCurrent(f->SSTab4, 3);
            }
            const QString clave = QStringLiteral("WHERE TIP_DOC_D=6 and DOC_ID_D = '") + kRuc
                                  + QStringLiteral("' AND PERIODO = '2004' AND FORMULARIO = '0971'");
            f->EnlazaGrilla(f->dtaDistribucionUtilidades, QStringLiteral("SELECT * FROM TMPF971REDUIT ") + clave);
            f->EnlazaGrilla(f->dtaVehiculos, QStringLiteral("SELECT * FROM TMPF971VEHIC ") + clave);
            // iTabActual is set to 3, the same sub-tab index just selected on SSTab4, before its
            // GotFocus handler loads the beneficiaries.
            f->iTabActual = 3;
            f->SSTab4_GotFocus();
            // repaint paints each grid synchronously, so the painting falls inside the measured
            // time.
            for (ui::QueryGrid *g : {f->grdDistribucion, f->grdVehiculos, f->grdGastos})
                g->repaint();
            if (v > 0)
                entradas.push_back(reloj.nsecsElapsed() / 1e6);
        }
        retenciones = f->grdDistribucion->rowCount();
        vehiculos = f->grdVehiculos->rowCount();
        beneficiarios = f->grdGastos->rowCount();
        total = f->txtTotalSujeto->text();

        // The seeded N000 is removed once here, because repone inserts it again before every run.
        // Without this delete the first repone would add it a second time.
        ejecuta(QStringLiteral("DELETE FROM F971NODOMIC WHERE nro_doc='N000'"));
        for (int v = 0; v < 16; ++v) {
            repone();
            // The list is reloaded so that the restored N000, listed first, can be selected as row
            // 0 before the clock starts.
            f->SSTab4_GotFocus();
            f->grdGastos->setCurrentRow(0);
            reloj.start();
            f->cmdNoDomic[2]->click();
            if (v > 0)
                eliminaciones.push_back(reloj.nsecsElapsed() / 1e6);
        }
        // After the last deletion, F971GNDOMRRTA must be empty. Only N000's lines were ever put
        // there.
        quedan = int(cuentaBench(QStringLiteral("SELECT COUNT(*) FROM F971GNDOMRRTA")));
        d->hide();
        return 0;
    });
    // Opening the declaration shows Frm869 modally, and that is what triggers the interceptor
    // above.
    core::AbreDeclaracion(1, {kRuc, QStringLiteral("AGROINDUSTRIAS SAN LUCAS S.A."), false});
    const double entrada = mediana(entradas), eliminacion = mediana(eliminaciones);
    const bool bien = entrada < 50 && eliminacion < 20 && retenciones == 200 && vehiculos == 50 && beneficiarios == 100
                      && total == QStringLiteral("3,500,000") && quedan == 0;
    std::printf("the complementary tab with %d retentions, %d vehicles and %d beneficiaries (total %s): median %.1f ms "
                "(limit 50 ms); a beneficiary with 50 lines deleted: median %.1f ms (limit 20 ms) %s\n",
                retenciones, vehiculos, beneficiarios, qPrintable(total), entrada, eliminacion, bien ? "OK" : "FAILED");
    // The interceptor and the database are released before main returns.
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
