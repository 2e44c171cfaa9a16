// Validar's check, the consistency rules and then every format check, and Grabar's completeness
// check, on a fully filled declaration: every box, five partners, the answers, a trial balance of
// one row per account, box details and vehicles. Offscreen; median of 15 runs after one warm-up;
// budget 50 ms each.

#include "bench/ArranqueVentanas.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Frm869.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "host/DemoInstallation.h"
#include "host/HostRows.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/ui/OpcionPar.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTabWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Picks the taxpayer in CmbRuc and keys every working-copy row inserted below.
const QString kRuc = QStringLiteral("20512345671");

void llena(Frm869 &f, db::Database &base)
{
    // When several entries start with kRuc the last one wins; with none, the selection stays as it
    // was.
    for (int i = 0; i < f.CmbRuc->count(); ++i)
        if (f.CmbRuc->itemText(i).startsWith(kRuc))
            f.CmbRuc->setCurrentIndex(i);
    f.TxtTelefono->setText(QStringLiteral("4412345"));
    f.OptRectifica->selecciona(0);
    f.OptITF->selecciona(1);
    f.OptAgraria->selecciona(0);
    f.OptTipoCont->selecciona(0);
    f.OptConvEstab->selecciona(0);
    f.OptDomiciliado->selecciona(1);
    f.OptIngAnual->selecciona(1);
    f.OptUbicAmazonia->selecciona(0);
    f.OptLeyAmazonia->selecciona(0);
    int i = 0;
    // Every listed box gets a distinct amount, 1000, 1037, 1074 and so on; the agreeing values
    // below then overwrite some of them.
    for (qint16 n : f.ListaCasillas)
        f.setBoxText(n, QString::number(1000 + 37 * i++));
    // Amounts that agree and identity data that passes the format checks, so that every rule and
    // every check runs and passes.
    const std::pair<int, const char *> acordes[] = {
        {106, "9,000,000"}, {150, "1,000"},   {208, "20451877233"}, {230, "900,000"}, {231, "20600987659"},
        {232, "20451877233"}, {234, "1,000"}, {235, "1,000"},       {876, "900,000,000"}, {877, "5"},
        {155, "9,999,999"}, {156, "1,000"}};
    // Written after the generic fill, so these values win.
    for (const auto &[n, texto] : acordes)
        f.setBoxText(n, QString::fromLatin1(texto));
    // Total liabilities and equity set equal to total net assets, historic (330, 358) and adjusted
    // (430, 458).
    f.setBoxText(358, f.boxText(330));
    f.setBoxText(458, f.boxText(430));
    // Selects the first entry starting with the code; when none does, appends the code as an entry
    // and selects it, so the code is always current.
    const auto elige = [](QComboBox *lista, const QString &codigo) {
        for (int j = 0; j < lista->count(); ++j)
            if (lista->itemText(j).startsWith(codigo))
                return lista->setCurrentIndex(j);
        lista->addItem(codigo);
        lista->setCurrentIndex(lista->count() - 1);
    };
    elige(f.cboTipDocRepLegal, QStringLiteral("01"));
    f.setBoxText(226, QStringLiteral("12345678"));
    // Partner k uses TxtAccion[10+k], boxes 250+k and 265+k, and date fields MaskEdBox[1+k] and
    // MaskEdBox[6+k]; k runs 0 to 4.
    for (int k = 0; k < 5; ++k) {
        f.cboTipoSocio(k)->setCurrentIndex(1);
        f.TxtAccion[10 + k]->setText(QStringLiteral("SOCIO %1").arg(k + 1));
        elige(f.CmbTipDoc(k), QStringLiteral("01"));
        f.setBoxText(250 + k, QStringLiteral("4412345%1").arg(k));
        elige(f.cboPais(k), QStringLiteral("9589"));
        f.setBoxText(265 + k, QStringLiteral("20"));
        Frm869::setDateText(f.MaskEdBox[1 + k], QStringLiteral("15/06/1970"));
        Frm869::setDateText(f.MaskEdBox[6 + k], QStringLiteral("01/02/2000"));
    }
    f.setTipoPago(QStringLiteral("C"));
    f.setBanco(QStringLiteral("02"));
    f.setNroCheque(QStringLiteral("123456"));

    // The working copy, as the detail dialogs and the trial-balance editor leave it.
    db::Transaction t(base);
    // Every trial-balance row gets the same amounts, each debit equal to its credit.
    base.Execute(QStringLiteral("UPDATE TMPF971BALANCE SET summay_d='1234.5', summay_h='1234.5', trancan_d='10', "
                                "trancan_h='10', saldos_d='234.5', saldos_a='234.5', cuebal_a='7', cuebal_p='7', "
                                "resnat_p='3.25', resnat_g='3.25', adiciones='1', deducciones='2', rei_d='3', rei_h='3'"));
    // Sixty details: r % 3 spreads them over boxes 301, 303 and 305, twenty each, with document
    // numbers 0 to 59.
    for (int r = 0; r < 60; ++r)
        base.Execute(QStringLiteral("INSERT INTO TMPF971CASEF (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, casilla, "
                                    "tipo_doc, nro_doc, saldo) VALUES (6, '")
                     + kRuc + QStringLiteral("', '2004', '0971', 0, '") + QString::number(301 + (r % 3) * 2)
                     + QStringLiteral("', 6, '") + QString::number(r) + QStringLiteral("', '20000')"));
    for (int r = 0; r < 5; ++r)
        base.Execute(QStringLiteral("INSERT INTO TMPF971VEHIC (TIP_DOC_D, DOC_ID_D, PERIODO, FORMULARIO, SEMANA, "
                                    "cod_categ, des_placa) VALUES (6, '")
                     + kRuc + QStringLiteral("', '2004', '0971', 0, 'A2', 'P-") + QString::number(r)
                     + QStringLiteral("')"));
    // All working-copy writes are committed together, before the form is measured.
    t.commit();
    Frm869::setTabVisible(f.SSTab3, 3, true);
}

} // namespace

int main(int argc, char **argv)
{
    const ArranqueVentanas arranque(argc, argv);
    declaracion::RegistraFormulariosDeclaracion();
    int mensajes = 0;
    // Every message is answered OK and counted; the count is cleared just before timing, so any
    // message raised by the checks fails the run.
    ui::setResponder([&](const ui::MessageRecord &) {
        ++mensajes;
        return int(ui::vbOK);
    });

    std::vector<double> tiempos, tiemposCompleta;
    long filasBalance = 0;
    int lineas = 0;
    bool valida = false, completa = false;
    // Called for a modal dialog; anything not a Frm869 returns 0 at once, while the form itself is
    // filled, measured, hidden and then 0 returned.
    ui::setModalInterceptor([&](QDialog *d) {
        auto *f = qobject_cast<Frm869 *>(d);
        if (!f)
            return 0;
        d->show();
        llena(*f, *core::gdbDatos);
        // Counts the trial-balance rows with a snapshot; zero rows fails the run.
        auto rs = core::gdbDatos->OpenRecordset(QStringLiteral("SELECT * FROM TMPF971BALANCE"), db::dbOpenSnapshot);
        for (; !rs->EOF_(); rs->MoveNext())
            ++filasBalance;
        QElapsedTimer reloj;
        mensajes = 0;
        // Sixteen runs, the first discarded as warm-up, leave fifteen times; the sorted median is
        // then index 7.
        for (int v = 0; v < 16; ++v) {
            reloj.start();
            valida = f->ValidaDeclaracion();
            if (v > 0)
                tiempos.push_back(reloj.nsecsElapsed() / 1e6);
        }
        // Same scheme for the completeness check, run after validation on the same filled form.
        for (int v = 0; v < 16; ++v) {
            reloj.start();
            completa = f->DeclaracionCompleta();
            if (v > 0)
                tiemposCompleta.push_back(reloj.nsecsElapsed() / 1e6);
        }
        // Counts newline characters in gsArchivoRep; a file that cannot be opened leaves lineas at
        // 0.
        QFile mens(core::gsArchivoRep);
        if (mens.open(QIODevice::ReadOnly))
            lineas = int(mens.readAll().count('\n'));
        d->hide();
        return 0;
    });
    // The interceptor fills the time vectors during this call; if the form never reaches it they
    // stay empty.
    core::AbreDeclaracion(0, {});
    std::sort(tiempos.begin(), tiempos.end());
    std::sort(tiemposCompleta.begin(), tiemposCompleta.end());
    // An empty vector gives 1e9, so a form that never opened fails the budget.
    const double mediana = tiempos.empty() ? 1e9 : tiempos[tiempos.size() / 2];
    const double medianaCompleta = tiemposCompleta.empty() ? 1e9 : tiemposCompleta[tiemposCompleta.size() / 2];
    // Every rule and check runs only when none fails: nothing listed, no message, complete.
    const bool bien = mediana < 50 && medianaCompleta < 50 && filasBalance > 0 && valida && mensajes == 0
                      && lineas == 0 && completa;
    std::printf("Validar's check on a filled declaration (%ld trial-balance rows, %d lines listed, format checks %s): "
                "median %.2f ms, best %.2f ms over %zu runs (budget 50 ms)\n",
                filasBalance, lineas, valida ? "all passed" : "one failed", mediana,
                tiempos.empty() ? 0.0 : tiempos.front(), tiempos.size());
    std::printf("Grabar's completeness check on it (answer %s): median %.2f ms, best %.2f ms (budget 50 ms) %s\n",
                completa ? "complete" : "incomplete", medianaCompleta,
                tiemposCompleta.empty() ? 0.0 : tiemposCompleta.front(), bien ? "OK" : "FAILED");
    // The interceptor is removed first, then the shared connection released.
    ui::setModalInterceptor({});
    core::gdbDatos.reset();
    return bien ? 0 : 1;
}
