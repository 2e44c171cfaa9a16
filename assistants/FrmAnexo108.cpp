/*
 * Builds and drives the box-108 assistant on AsistenteCasillas with eight amount fields from box
 * 881. Fields 0-3 hold the year balances and fields 4-7 their compensations, with two computed
 * totals and an A/B option frame shown only while the 2003 balance is non-zero. Form_Load fills
 * the fields, and the option from box 879, with bCargando set. TxtMonto_Change then keeps the
 * totals, the frame and the following or freed compensations in step. Aceptar stores everything,
 * box 879 included, through one graba call before Valida decides whether the dialog closes.
 */
#include "assistants/FrmAnexo108.h"

#include "assistants/CampoMonto.h"
#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/MuestraFallo.h"
#include "declaration/store/FilaCasilla.h"
#include "declaration/store/TextoCasilla.h"
#include "platform/db/Recordset.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/ui/OpcionPar.h"
#include "platform/ui/Twips.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <cmath>

namespace {

const QString kCaption = QStringLiteral("Asistente de Cálculo de Casilla 108");
const QString kM1 = QStringLiteral("Deberá ingresar información en todas las casillas. En caso no tener información "
                                   "que registrar, consigne cero (0)");
const QString kM2 = QStringLiteral("La Compensación de pérdidas consignadas para el año ");
const QString kM2Fin = QStringLiteral(" no puede ser mayor que el saldo de pérdidas de dicho año ");
const QString kM3 = QStringLiteral("Seleccionar Sistema de Arrastre de pérdidas del ejercicio 2003");
const QString kM4 = QStringLiteral("Sistema seleccionado no podrá ser sujeto a DJ rectificatoria");

// In twips, rows start 420 apart but are 405 high, leaving 15 between them; row 3 starts at 1260
// inside fraDeduccion.
constexpr int kPaso = 420;
constexpr int kAltoFila = 405;
constexpr int kAnchoAnio = 1215;
constexpr int kAnchoSaldo = 2100;
constexpr int kAnchoCompensacion = 1925;

// Gives a boxed, centred, wrapping label; a puntos of 0 keeps the inherited point size.
QLabel *rotulo(const QString &texto, QWidget *parent, bool negrita, double puntos = 0)
{
    auto *l = new QLabel(texto, parent);
    QFont f = l->font();
    f.setBold(negrita);
    if (puntos > 0)
        f.setPointSizeF(puntos);
    l->setFont(f);
    l->setFrameShape(QFrame::Box);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    return l;
}

// Only a blank or all-space text counts as empty, so "0" is a value, which is what kM1 asks the
// user to enter.
bool vacio(const CampoMonto *campo)
{
    return core::Trim(campo->text()).isEmpty();
}

} // namespace

FrmAnexo108::FrmAnexo108(QWidget *parent) : AsistenteCasillas(parent, 881, 8)
{
    setWindowTitle(kCaption);
    dimensiona(45, 330, 5910, 5055);

    Label2 = new QLabel(QStringLiteral("DETERMINACION DE LA PERDIDA COMPENSABLE"), this);
    QFont titulo = Label2->font();
    titulo.setBold(true);
    Label2->setFont(titulo);
    Label2->setAlignment(Qt::AlignCenter);
    ui::placeTwips(Label2, 300, 180, 5415, 330);

    // These are the left edges 0, 1215 and 3315; the headings add the 300 at which fraDeduccion
    // itself sits.
    const int columnas[3] = {0, kAnchoAnio, kAnchoAnio + kAnchoSaldo};
    lbl117[9] = rotulo(QStringLiteral("Ejercicio"), this, true);
    lbl117[10] = rotulo(QStringLiteral(" Saldo de pérdidas  al 31/12/2004"), this, true);
    lbl117[1] = rotulo(QStringLiteral("Compensación de Pérdidas"), this, true);
    ui::placeTwips(lbl117[9], 300 + columnas[0], 600, kAnchoAnio, 405);
    ui::placeTwips(lbl117[10], 300 + columnas[1], 600, kAnchoSaldo, 405);
    ui::placeTwips(lbl117[1], 300 + columnas[2], 600, kAnchoCompensacion, 405);

    fraDeduccion = new QWidget(this);
    ui::placeTwips(fraDeduccion, 300, 1020, 5415, 2115);
    // Each pair holds the lbl117 key and caption of a row's first cell; the fifth row holds the
    // totals.
    const std::pair<int, const char *> anios[] = {{0, "2000"}, {2, "2001"}, {4, "2002"}, {6, "2003"}, {3, "Total"}};
    for (int fila = 0; fila < 5; ++fila) {
        const int top = fila * kPaso;
        QLabel *anio = rotulo(QString::fromLatin1(anios[fila].second), fraDeduccion, false, 9.75);
        lbl117[anios[fila].first] = anio;
        ui::placeTwips(anio, columnas[0], top, kAnchoAnio, kAltoFila);
        CajaTexto *saldo, *compensacion;
        // Row fila gets balance field fila and compensation field fila + 4, so year 2000 + fila
        // pairs field fila with field fila + 4.
        if (fila < 4) {
            saldo = nuevoMonto(fila, fraDeduccion);
            compensacion = nuevoMonto(fila + 4, fraDeduccion);
        } else {
            saldo = TxtTotal = cajaCalculada(fraDeduccion);
            compensacion = TxtTotalCP = cajaCalculada(fraDeduccion);
        }
        ui::placeTwips(saldo, columnas[1], top, kAnchoSaldo, kAltoFila);
        ui::placeTwips(compensacion, columnas[2], top, kAnchoCompensacion, kAltoFila);
    }
    TxtTotal->setObjectName(QStringLiteral("TxtTotal"));
    TxtTotalCP->setObjectName(QStringLiteral("TxtTotalCP"));
    // The compensations start following their balances.
    for (int i = 4; i < 8; ++i) {
        TxtMonto.at(i)->setBloqueada(true);
        ui::setBackColor(TxtMonto.at(i), ui::scrollBarColor());
    }

    FrameArrastre2003 = new QGroupBox(this);
    ui::placeTwips(FrameArrastre2003, 325, 3240, 5175, 1080);
    Label1[25] = new QLabel(QStringLiteral("Seleccionar sistema de arrastre de pérdidas del ejercicio 2003"),
                            FrameArrastre2003);
    Label1[25]->setWordWrap(true);
    ui::placeTwips(Label1[25], 120, 120, 4935, 405);
    OptArrastre2003 = new OpcionPar(FrameArrastre2003, QStringLiteral("A"), QStringLiteral("B"));
    for (int i = 0; i < 2; ++i) {
        // Each caption left of its button.
        OptArrastre2003->boton(i)->setLayoutDirection(Qt::RightToLeft);
        ui::placeTwips(OptArrastre2003->boton(i), 1500 + i * 1500, 600, 900, 330);
    }
    OptArrastre2003->alElegir = [this](int i) { core::Atrapa([this, i] { OptArrastre2003_Click(i); }); };
    // The frame stays hidden until TxtMonto_Change finds a non-zero 2003 balance.
    FrameArrastre2003->hide();

    // Positions are measured back from the 5910-twip form width: Aceptar at 3060, Cancelar at
    // 4485.
    CmdGrabar = boton(QStringLiteral("&Aceptar"), 5910 - 2 * 1305 - 240, 4500);
    CmdCancelar = boton(QStringLiteral("&Cancelar"), 5910 - 1305 - 120, 4500);
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });
}

void FrmAnexo108::Form_Load()
{
    // While this is set, OptArrastre2003_Click shows no kM4 message and keeps the texts of the
    // compensations it frees.
    bCargando = true;
    // Ascending, so the balances come before the compensations that overwrite their copies.
    cargaCasillas(QStringLiteral(" ORDER BY CASILLA"));
    if (bHistorico) {
        bloqueaCampos();
        CmdGrabar->hide();
        // Nothing of a sent declaration can change: the system stays as sent.
        OptArrastre2003->setHabilitado(0, false);
        OptArrastre2003->setHabilitado(1, false);
    }
    QString sistema;
    // Box 879 holds the chosen system. No row, or any text other than "0" and "1", leaves both
    // options clear, so Valida demands a choice once the frame shows.
    auto rs = filasCasilla(QStringLiteral(" AND VAL(CASILLA) = 879"));
    if (!rs->EOF_())
        sistema = core::Trim(rs->field(QStringLiteral("i_valor")).toString());
    rs->Close();
    if (sistema == QLatin1String("0"))
        OptArrastre2003->selecciona(0);
    else if (sistema == QLatin1String("1"))
        OptArrastre2003->selecciona(1);
    TxtTotal->setText(suma(0, 3));
    TxtTotalCP->setText(suma(4, 7));
    bCargando = false;
}

// Reads the frame's hidden flag, which the constructor sets and TxtMonto_Change updates from the
// 2003 balance.
bool FrmAnexo108::marcoVisible() const
{
    return !FrameArrastre2003->isHidden();
}

// Locks compensation i in grey and copies balance i - 4 into it; sigue(5) copies the 2001 balance
// from field 1.
void FrmAnexo108::sigue(int i)
{
    CampoMonto *c = TxtMonto.at(i);
    ui::setBloqueadaGris(c);
    c->setText(TxtMonto.at(i - 4)->text());
}

// Unlocks compensation i; with vacia false it keeps whatever it holds, such as a copied balance,
// as a starting value.
void FrmAnexo108::libera(int i, bool vacia)
{
    CampoMonto *c = TxtMonto.at(i);
    ui::setBloqueadaGris(c, false);
    if (vacia)
        c->setText(QString());
}

void FrmAnexo108::sigueTodas()
{
    for (int i = 4; i < 8; ++i)
        sigue(i);
}

// Runs on every amount change: totals first, then the frame, then the compensations. Any non-zero
// 2003 balance, negative included, shows the frame; while it shows with neither option chosen, the
// compensations are left as they are.
void FrmAnexo108::TxtMonto_Change(int)
{
    TxtTotal->setText(suma(0, 3));
    TxtTotalCP->setText(suma(4, 7));
    const bool saldo2003 = std::fabs(declaracion::ImporteCasilla(TxtMonto.at(3)->text())) > 0;
    FrameArrastre2003->setHidden(!saldo2003);
    if (bHistorico)
        return; // the sent compensations stay as they were sent
    if (saldo2003) {
        if (OptArrastre2003->seleccionado(0))
            sigueTodas();
        else if (OptArrastre2003->seleccionado(1))
            for (int i = 4; i < 8; ++i)
                libera(i, false);
    } else {
        sigueTodas();
    }
}

// Option A makes all four compensations follow; B frees all four and clears them unless loading.
void FrmAnexo108::OptArrastre2003_Click(int Index)
{
    if (bHistorico)
        return;
    if (!bCargando)
        ui::MsgBox(kM4, ui::vbInformation, kCaption);
    if (Index == 0) {
        sigueTodas();
        return;
    }
    // The first compensation takes the focus once the user can type there; not while loading.
    const bool enfoca = !bCargando && TxtMonto.at(4)->bloqueada() && vacio(TxtMonto.at(4));
    // This runs after enfoca is taken: libera unlocks field 4, so bloqueada() read afterwards
    // would always be false.
    for (int i = 4; i < 8; ++i)
        libera(i, !bCargando);
    if (enfoca)
        TxtMonto.at(4)->setFocus(Qt::OtherFocusReason);
}

void FrmAnexo108::critico(const QString &texto) const
{
    ui::MsgBox(texto, ui::vbCritical, kCaption);
}

// Checks run in order, each failure showing a critical message. Once any balance is typed, all
// four must be non-blank; under system B with the frame shown, no compensation may exceed its
// balance. Freed compensations must all be non-blank, and a shown frame needs a chosen system. The
// first two loops stop at their first failure, but the last check still runs, so one click can
// give two messages. Example: a 2001 balance of 500 with a compensation of 600 under B reports
// year 2001.
bool FrmAnexo108::Valida()
{
    bool resultado = true;
    const bool haySaldo = !vacio(TxtMonto.at(0)) || !vacio(TxtMonto.at(1)) || !vacio(TxtMonto.at(2)) || !vacio(TxtMonto.at(3));
    if (haySaldo) {
        for (int y = 0; y < 4; ++y) {
            if (vacio(TxtMonto.at(y))) {
                critico(kM1);
                resultado = false;
                break;
            }
            if (marcoVisible() && OptArrastre2003->seleccionado(1) && TxtMonto.at(y + 4)->valor() > TxtMonto.at(y)->valor()) {
                critico(kM2 + QString::number(2000 + y) + kM2Fin);
                resultado = false;
                break;
            }
        }
    }
    // Field 4's lock stands for all four, because sigue and libera are only ever applied to fields
    // 4-7 together.
    if (resultado && !TxtMonto.at(4)->bloqueada()) {
        for (int i = 4; i < 8; ++i) {
            if (vacio(TxtMonto.at(i))) {
                critico(kM1);
                resultado = false;
                break;
            }
        }
    }
    if (marcoVisible() && !OptArrastre2003->respondida()) {
        critico(kM3);
        resultado = false;
    }
    return resultado;
}

// With the frame hidden, sistema stays empty and box 879 is written with that empty text.
void FrmAnexo108::CmdGrabar_Click()
{
    // Without a system chosen while the frame shows, the total is no total: dTotal stays.
    const bool sinSistema = marcoVisible() && !OptArrastre2003->respondida();
    QString sistema;
    if (marcoVisible())
        sistema = OptArrastre2003->seleccionado(0) ? QStringLiteral("0") : QStringLiteral("1");
    const bool grabado = graba([&] {
        grabaCasillas();
        // Clearing first leaves at most one 879 row: the one written, or none when the frame shows
        // without a choice.
        borraCasillas(QStringLiteral(" AND VAL(CASILLA) = 879"));
        if (!sinSistema)
            declaracion::GrabaFilaCasilla(QStringLiteral("879"), sistema, sRuc, core::gsPeriodo,
                                          declaracion::kCasillaAsistente);
    });
    if (!grabado)
        return;
    // dTotal takes the compensation total from TxtTotalCP.
    if (!sinSistema)
        dTotal = double(CampoMonto::Valor(TxtTotalCP->text()));
    // The rows stay stored whatever the rules say; the rules decide whether it closes.
    if (Valida())
        accept();
}

// Outside a sent declaration, Cancelar closes only once Valida passes, so inconsistent fields keep
// the dialog open.
void FrmAnexo108::CmdCancelar_Click()
{
    // A sent declaration's rows cannot be corrected here: its view always closes.
    if (bHistorico || Valida())
        reject();
}
