/*
 * Drives the box-128 assistant on AsistenteCalculo over the TMPACTA rows whose TIPO_ASIST is "4",
 * one per month key from PerPag. Form_Load takes the monthly factors from boxes 481 and 483 and
 * fills the four typed columns. Each typed change reaches CalcularTotal for its month, and each
 * change to an actualised amount re-sums box 128 in TxtActual_Change. Aceptar rewrites every
 * month's row inside graba and only then hands the total over as dTotal; Importar reloads after a
 * file import.
 */
#include "assistants/FrmAnexo128.h"

#include "assistants/CampoMonto.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/data/MontoActualizado.h"
#include "core/ui/AbreFormulario.h"
#include "declaration/calc/Formulas.h"
#include "declaration/calc/Motor.h"
#include "declaration/form/Frm869.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/vb/Runtime.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

const QString kMuestra = QStringLiteral("#,###,###,##0");

// Selects month i's type-4 row by its key; a period of 2004 and a month string ending in 03 give a
// PER_PAG of 200403.
QString sqlMes(int i)
{
    return QStringLiteral("SELECT * FROM TMPACTA") + QStringLiteral(" WHERE PER_PAG='")
           + db::sqlEscape(FrmAnexo128::PerPag(i)) + QStringLiteral("'") + QStringLiteral(" AND TIPO_ASIST='4'");
}

// The open declaration form: its box-128 message shows once for the form and its assistants.
Frm869 *declaracionAbierta()
{
    // Returns the first visible declaration form among the top-level windows; with none,
    // Form_Cargado shows its own message box.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<Frm869 *>(w); f && f->isVisible())
            return f;
    return nullptr;
}

} // namespace

FrmAnexo128::FrmAnexo128(QWidget *parent) : AsistenteCalculo(parent)
{
    construye();
}

QString FrmAnexo128::PerPag(int i)
{
    return (i <= 12 ? core::gsPeriodo : QStringLiteral("2005")) + declaracion::PeriodoMes(i).right(2);
}

void FrmAnexo128::Form_Load()
{
    setWindowTitle(QStringLiteral("Asistente de Cálculo de Casilla 128"));
    // Boxes 481 and 483 decide whether the adjustment applies, and the monthly factors are chosen
    // from that.
    m_factores = declaracion::FactoresActualizacion(declaracion::AplicaActualizacion(sCasilla481, sCasilla483));
    // A month without a row keeps whatever its boxes already hold, which is why an import blanks
    // them first.
    for (int i = 1; i <= declaracion::kMesesPagos; ++i) {
        core::gsSQL = sqlMes(i);
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
        if (!rs->EOF_()) {
            // A text that is not a number shows as it is stored.
            TxtUtilSaldo[i]->setText(vb::Format(rs->field(QStringLiteral("saluti")).toString(), kMuestra));
            TxtCompen[i]->setText(vb::Format(rs->field(QStringLiteral("compen")).toString(), kMuestra));
            TxtOtrosCred[i]->setText(vb::Format(rs->field(QStringLiteral("otrcre")).toString(), kMuestra));
            TxtPagos[i]->setText(vb::Format(rs->field(QStringLiteral("pago_r")).toString(), kMuestra));
        }
        rs->Close();
    }
    // Only the four typed columns are locked here.
    if (bHistorico) {
        for (auto *columna : {&TxtUtilSaldo, &TxtCompen, &TxtOtrosCred, &TxtPagos}) {
            for (auto &[i, campo] : *columna) {
                ui::setBloqueadaGris(campo);
            }
        }
        CmdGrabar->hide();
        CmdImportar->hide();
    }
}

void FrmAnexo128::Form_Cargado()
{
    // This is empty when every month has a usable index, and nothing is shown then.
    const QString sinIndice = m_factores.sinIndice();
    if (sinIndice.isEmpty())
        return;
    if (Frm869 *f = declaracionAbierta())
        f->motor().formulas().AvisaSinIndice(sinIndice, windowTitle());
    else
        ui::MsgBox(declaracion::MensajeSinIndice(sinIndice), ui::vbExclamation, windowTitle());
}

bool FrmAnexo128::event(QEvent *event)
{
    const bool r = AsistenteCalculo::event(event);
    // Runs after the base handling on every activation, not only the first, so month 1's first box
    // takes the focus each time.
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return r;
}

void FrmAnexo128::Form_Activate()
{
    TxtUtilSaldo[1]->setFocus(Qt::OtherFocusReason);
}

void FrmAnexo128::CalcularTotal(int Index)
{
    // Example: 100 + 0 + 50 + 250 gives a total of 400. That 400 is then actualised with the
    // month's factor, row 1 using mes[0], or left blank when the factor is unusable.
    const qint64 t = TxtUtilSaldo[Index]->valor() + TxtCompen[Index]->valor() + TxtOtrosCred[Index]->valor()
                     + TxtPagos[Index]->valor();
    TxtTotal[Index]->setText(vb::Format(double(t), kMuestra));
    const declaracion::Factor &factor = m_factores.mes[size_t(Index - 1)];
    TxtActual[Index]->setText(factor.usable() ? vb::Format(double(core::MontoActualizado(t, factor.milesimas)), kMuestra)
                                              : QString());
}

void FrmAnexo128::TxtActual_Change()
{
    // Without every month's factor there is no total to give.
    if (!m_factores.usables()) {
        TxtTotalImp->setText(QString());
        return;
    }
    qint64 s = 0;
    for (const auto &[i, actual] : TxtActual)
        s += CampoMonto::Valor(actual->text());
    // A negative sum shows as 0, so -30 gives "0".
    TxtTotalImp->setText(vb::Format(double(s < 0 ? 0 : s), kMuestra));
}

QString FrmAnexo128::guardado(const CampoMonto *campo)
{
    if (core::Trim(campo->text()).isEmpty())
        return QStringLiteral(" ");
    // No thousands separators are stored, so 1,234,567 becomes 1234567.
    return vb::Format(double(campo->valor()), QStringLiteral("#########0"));
}

void FrmAnexo128::CmdGrabar_Click()
{
    const bool grabado = graba([this] {
        core::gsSQL = QStringLiteral("DELETE * FROM TMPACTA WHERE TIPO_ASIST='4'");
        core::gdbDatos->Execute(core::gsSQL, db::dbFailOnError);
        for (int i = 1; i <= declaracion::kMesesPagos; ++i) {
            core::gsSQL = sqlMes(i);
            auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
            // A missing row is added with its key; an existing one, already matched by that key,
            // is only edited.
            if (rs->EOF_()) {
                rs->AddNew();
                rs->setField(QStringLiteral("per_pag"), PerPag(i));
            } else {
                rs->Edit();
            }
            rs->setField(QStringLiteral("saluti"), guardado(TxtUtilSaldo[i]));
            rs->setField(QStringLiteral("compen"), guardado(TxtCompen[i]));
            rs->setField(QStringLiteral("otrcre"), guardado(TxtOtrosCred[i]));
            rs->setField(QStringLiteral("pago_r"), guardado(TxtPagos[i]));
            rs->setField(QStringLiteral("tipo_asist"), QStringLiteral("4"));
            const declaracion::Factor &factor = m_factores.mes[size_t(i - 1)];
            // A month without a usable factor stores a null factor.
            rs->setField(QStringLiteral("factor"),
                         factor.usable() ? db::Variant(declaracion::FactorGuardado(factor)) : db::Variant());
            rs->Update();
            rs->Close();
        }
    });
    if (!grabado)
        return;
    // dTotal is set only after the rows are stored.
    dTotal = double(CampoMonto::Valor(TxtTotalImp->text()));
    accept();
}

void FrmAnexo128::cmdCerrar_Click()
{
    reject();
}

void FrmAnexo128::CmdImportar_Click()
{
    core::gsRuc = sRuc;
    // The flag is cleared first so that only FrmImportar setting it counts as an import.
    core::gbImportado = false;
    core::MuestraFormulario(QStringLiteral("FrmImportar"));
    if (!core::gbImportado)
        return;
    // The file replaced every month of type "4": a month it did not bring is blank again.
    reinicia();
    const ui::Hourglass reloj;
    Form_Load();
}

void FrmAnexo128::reinicia()
{
    // The blockers live until the function returns, so clearing the boxes triggers neither
    // CalcularTotal nor TxtActual_Change; the texts Form_Load sets afterwards do trigger them.
    std::vector<QSignalBlocker> bloqueos;
    for (auto *columna : {&TxtUtilSaldo, &TxtCompen, &TxtOtrosCred, &TxtPagos})
        for (auto &[i, campo] : *columna)
            bloqueos.emplace_back(campo);
    for (auto *columna : {&TxtTotal, &TxtActual})
        for (auto &[i, caja] : *columna)
            bloqueos.emplace_back(caja);
    bloqueos.emplace_back(TxtTotalImp);
    for (auto *columna : {&TxtUtilSaldo, &TxtCompen, &TxtOtrosCred, &TxtPagos})
        for (auto &[i, campo] : *columna)
            campo->setText(QString());
    for (auto *columna : {&TxtTotal, &TxtActual})
        for (auto &[i, caja] : *columna)
            caja->setText(QString());
    TxtTotalImp->setText(QString());
}
