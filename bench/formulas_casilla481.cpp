// The widest cascade of the box formulas: box 481 changed on a declaration with every box
// filled (one box of each exclusive pair), annex rows and 15 monthly payment rows. The change
// runs the profit-and-loss chain down to boxes 100 and 101, the tax, the credits, the debt, the
// annex totals and box 128's thirty queries. Offscreen; median of 41 changes after warm-up;
// budget 10 ms.

#include "bench/ArranqueVentanas.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "declaration/store/ListaCasillas.h"
#include "host/DemoInstallation.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString kRuc = QStringLiteral("20512345671");

// Builds one INSERT by joining strings; values are spliced in exactly as given, so text values
// must carry their own quotes.
void fila(db::Database &base, const QString &tabla, const QString &columnas, const QString &valores)
{
    base.Execute(QStringLiteral("INSERT INTO ") + tabla + QStringLiteral(" (") + columnas + QStringLiteral(") VALUES (")
                     + valores + QStringLiteral(")"),
                 db::dbFailOnError);
}

// Stores one DET box row for kRuc in period 2004, form 0971. The box number is padded to three
// digits, so 12 would be stored as "012".
void casilla(db::Database &base, int n, const QString &valor)
{
    fila(base, QStringLiteral("DET"), QStringLiteral("DOC_ID_D, TIP_DOC_D, PERIODO, FORMULARIO, CASILLA, I_VALOR, IDCASILLA, CNUMERO"),
         QStringLiteral("'%1', 6, '2004', '0971', '%2', '%3', '01', '000000'")
             .arg(kRuc, QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')), valor));
}

void declaracionCompleta(db::Database &base)
{
    db::Transaction t(base);
    // One box of each exclusive pair.
    const std::vector<int> sinValor = {212, 353, 355, 453, 455, 483};
    // i counts only the boxes that are given a value, so they get 1000, 1037, 1074 and so on, in
    // steps of 37.
    int i = 0;
    for (qint16 n : declaracion::TablaListaCasillas()) {
        if (std::find(sinValor.begin(), sinValor.end(), n) != sinValor.end())
            continue;
        QString valor = QString::number(1000 + 37 * i++);
        // Boxes 225 and 240 to 249 take the code "06", and boxes 260 to 264 take "9589", in place
        // of the running amount.
        if ((n >= 240 && n <= 249) || n == 225)
            valor = QStringLiteral("06");
        else if (n >= 260 && n <= 264)
            valor = QStringLiteral("9589");
        casilla(base, n, valor);
    }
    // The answers (agrarian regime, domiciled) and the annex rows.
    for (const auto &[n, v] : {std::pair{802, "1"}, {803, "0"}, {804, "0"}, {807, "1"}, {879, "1"}})
        casilla(base, n, QString::fromLatin1(v));
    // Every third box from 520 to 550 gets ten times its own number; for example, 523 gets 5230.
    for (int n = 520; n <= 552; n += 3)
        casilla(base, n, QString::number(10 * n));
    for (int n = 881; n <= 888; ++n)
        casilla(base, n, QString::number(n));
    // Nine rows for each annex box, with claseact 1 to 9 and SaldoFin equal to 100 times claseact:
    // four boxes over two tables, 36 rows in all.
    for (const auto &[tabla, box] : {std::pair{"F971MOV_IME", "317"}, {"F971MOV_IME", "417"}, {"F971MOVDA_IME", "328"},
                                     {"F971MOVDA_IME", "428"}})
        for (int clase = 1; clase <= 9; ++clase)
            fila(base, QLatin1String(tabla),
                 QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario, semana, casilla, claseact, SaldoFin, cnumero"),
                 QStringLiteral("6, '%1', '2004', '0971', 0, '%2', '%3', '%4', '000000'")
                     .arg(kRuc, QLatin1String(box)).arg(clase).arg(100 * clase));
    // Fifteen monthly rows. Months 0 to 11 give per_pag 200401 to 200412, and months 12 to 14 give
    // 200501 to 200503. saluti is 1000 plus the month, and pago_r is 20 times the month.
    for (int mes = 0; mes < 15; ++mes)
        fila(base, QStringLiteral("ACTA"),
             QStringLiteral("tip_doc_d, doc_id_d, periodo, formulario, per_pag, tipo_asist, saluti, compen, otrcre, "
                            "pago_r, factor, cnumero"),
             QStringLiteral("6, '%1', '2004', '0971', '%2', '4', '%3', '10', '20', '%4', 1, '000000'")
                 .arg(kRuc)
                 .arg(mes < 12 ? 200401 + mes : 200501 + mes - 12)
                 .arg(1000 + mes)
                 .arg(20 * mes));
    // All the rows above are committed together in one transaction.
    t.commit();
}

} // namespace

int main(int argc, char **argv)
{
    const ArranqueVentanas arranque(argc, argv);
    // Removes any DET rows for kRuc left over from before, so the box rows come only from
    // declaracionCompleta.
    core::gdbDatos->Execute(QStringLiteral("DELETE * FROM DET WHERE DOC_ID_D='") + kRuc + QStringLiteral("'"));
    declaracionCompleta(*core::gdbDatos);
    declaracion::RegistraFormulariosDeclaracion();
    int mensajes = 0;
    // Messages are counted and answered with OK, never shown; any message at all fails the run.
    ui::setResponder([&](const ui::MessageRecord &) { ++mensajes; return int(ui::vbOK); });

    std::vector<double> tiempos;
    QString caja128, cajas100[2];
    ui::setModalInterceptor([&](QDialog *d) {
        d->show();
        auto *f = static_cast<Frm869 *>(d);
        QElapsedTimer reloj;
        // 42 changes in all: the first is a warm-up, and the other 41 are timed.
        for (int v = 0; v < 42; ++v) {
            // Values alternate between two ranges so that each change really alters box 481; for
            // example, v=3 gives 2003 and v=4 gives 1004.
            const QString valor = QString::number(v % 2 ? 2000 + v : 1000 + v);
            reloj.start();
            f->setBoxText(481, valor);
            if (v > 0)
                tiempos.push_back(reloj.nsecsElapsed() / 1e6);
            // cajas100 keeps the box 100 text from the last odd change and the last even change;
            // the two must differ for the chain to count as followed.
            cajas100[v % 2] = f->boxText(100);
        }
        caja128 = f->boxText(128);
        d->hide();
        return 0;
    });
    core::AbreDeclaracion(1, {kRuc, QStringLiteral("COMERCIAL LOS ANDES S.A.C."), false});

    std::sort(tiempos.begin(), tiempos.end());
    // With 41 samples, index 20 is the median; an empty list gives 1e9, which fails the limit.
    const double mediana = tiempos.empty() ? 1e9 : tiempos[tiempos.size() / 2];
    // The chain followed box 481 down to box 100, and box 128 carries the adjusted payments
    // (the plain sum of the monthly rows is 17,655).
    const bool bien = mediana < 10 && mensajes == 0 && cajas100[0] != cajas100[1] && caja128 == QLatin1String("(17,772)");
    std::printf("box 481 changed on a full declaration (box 100 %s / %s, box 128 %s): median %.2f ms, best %.2f ms over "
                "%zu changes (limit 10 ms) %s\n",
                qPrintable(cajas100[0]), qPrintable(cajas100[1]), qPrintable(caja128), mediana,
                tiempos.empty() ? 0.0 : tiempos.front(), tiempos.size(), bien ? "OK" : "FAILED");
    // The interceptor is cleared and the database released before the exit status is returned.
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
