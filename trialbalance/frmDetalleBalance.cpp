/*
 * Edits one account's 14 amounts in the working trial balance. The combo holds one fixed-width
 * text line per row of TMPF971BALANCE (code, description, 14 amounts, kind), and every later step
 * reads values back from those lines by position. Choosing a line fills the boxes and applies the
 * kind's pattern of open, computed and cleared pairs. Editing ledger sums or transfers re-derives
 * the balances for kinds "2" and "3". "&Aceptar" writes the boxes to the row in one transaction,
 * replaces the line in sorted place and moves on to the next account. The owner reads m_grabado
 * afterwards.
 */
#include "trialbalance/frmDetalleBalance.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/MuestraFallo.h"
#include "core/ui/Ventanas.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Sql.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/ListaDesplegable.h"
#include "platform/ui/PasteGuard.h"
#include "platform/ui/Twips.h"
#include "platform/vb/Runtime.h"
#include "trialbalance/Derivacion.h"
#include "trialbalance/LineaBalance.h"
#include "trialbalance/SiembraBalance.h"
#include "trialbalance/Totales.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace balance {

namespace {

// Positions of the combo line: code in 6, description in 82, 14 amounts in 20, kind in 10.
constexpr int kCabecera = 88;
// Each amount takes 20 characters after the 88-character header, and the kind takes the last 10.
constexpr int kAncho = 20;
constexpr int kTipo = 10;

// The position is 1-based, as Mid counts: amount 1 starts at 89 and amount 14 at 349, so the kind
// follows at characters 369 to 378.
QString importeDeLinea(const QString &linea, int i)
{
    return core::Trim(vb::Mid(linea, kCabecera + 1 + kAncho * (i - 1), kAncho));
}

// A pair's state for an account of a kind: opened, computed (closed, keeps its value) or
// cleared (emptied and closed).
enum Estado { E, C, X };
// Pairs in box order (Sumas, Saldos, Transferencias, Cuentas de Balance, Resultados,
// Adiciones y Deducciones, REI) by kind "1" to "5".
const Estado kEstados[7][5] = {
    {X, E, E, X, X}, {X, C, C, C, X}, {X, E, E, X, X}, {X, C, X, E, X},
    {X, X, C, E, X}, {X, X, E, E, E}, {E, X, X, X, X},
};

// One pair of boxes under its caption and the captions of its two columns.
QWidget *par(const QString &titulo, const QString &izquierda, const QString &derecha, std::array<CajaTexto *, 2> &cajas,
             QWidget *padre)
{
    // The two boxes are stored into the caller's array, which is how each member pair gets filled.
    // Every widget is parented to w.
    auto *w = new QWidget(padre);
    auto *g = new QGridLayout(w);
    g->setContentsMargins(4, 2, 4, 2);
    auto *t = new QLabel(titulo, w);
    t->setAlignment(Qt::AlignCenter);
    t->setWordWrap(true);
    g->addWidget(t, 0, 0, 1, 2);
    const QString columnas[2] = {izquierda, derecha};
    for (int i = 0; i < 2; ++i) {
        auto *c = new QLabel(columnas[i], w);
        c->setAlignment(Qt::AlignCenter);
        g->addWidget(c, 1, i);
        cajas[size_t(i)] = new CajaTexto(w);
        cajas[size_t(i)]->setAlignment(Qt::AlignRight);
        cajas[size_t(i)]->setFixedWidth(ui::twipsToPixels(1650));
        g->addWidget(cajas[size_t(i)], 2, i);
    }
    return w;
}

} // namespace

frmDetalleBalance::frmDetalleBalance(QWidget *parent) : DialogoFijo(parent)
{
    setObjectName(QStringLiteral("frmDetalleBalance"));
    setWindowTitle(QStringLiteral("Registro Datos Balance de Comprobación"));
    auto *v = new QVBoxLayout(this);

    auto *marcoCuenta = new QGroupBox(QStringLiteral("Cuenta"), this);
    auto *hc = new QHBoxLayout(marcoCuenta);
    auto *lista = new ui::ListaDesplegable(marcoCuenta);
    // Closed, the list shows the account's code and name; its amounts stand in the boxes below.
    lista->setCara(ui::ListaDesplegable::primeros(kCabecera));
    cboCuentas = lista;
    cboCuentas->setObjectName(QStringLiteral("cboCuentas"));
    // A fixed-width font, so that the line's columns align.
    cboCuentas->setFont(QFont(QStringLiteral("Liberation Mono"), 9));
    hc->addWidget(cboCuentas);
    v->addWidget(marcoCuenta);

    auto *marcoBalance = new QGroupBox(QStringLiteral("Balance de Comprobación"), this);
    auto *gb = new QGridLayout(marcoBalance);
    gb->addWidget(par(QStringLiteral("Sumas del Mayor"), QStringLiteral("Debe"), QStringLiteral("Haber"), txtSumaMayor,
                      marcoBalance), 0, 0);
    gb->addWidget(par(QStringLiteral("Saldos al 31/12/2004"), QStringLiteral("Deudor"), QStringLiteral("Acreedor"), txtSaldo,
                      marcoBalance), 0, 1);
    gb->addWidget(par(QStringLiteral("Transferencias y Cancelaciones"), QStringLiteral("Debe"), QStringLiteral("Haber"),
                      txtTransferCancela, marcoBalance), 0, 2);
    gb->addWidget(par(QStringLiteral("Cuentas de Balance"), QStringLiteral("Activo"), QStringLiteral("Pasivo"),
                      txtCuentasBalance, marcoBalance), 1, 0);
    gb->addWidget(par(QStringLiteral("Resultados por Naturaleza"), QStringLiteral("Pérdidas"), QStringLiteral("Ganancias"),
                      txtResultados, marcoBalance), 1, 1);
    v->addWidget(marcoBalance);

    auto *marcoOtros = new QGroupBox(this);
    auto *ho = new QHBoxLayout(marcoOtros);
    ho->addWidget(par(QStringLiteral("Adiciones y Deducciones Para Determinar la Renta Neta"), QStringLiteral("Adiciones"),
                      QStringLiteral("Deducciones"), txtAdicionesDeducciones, marcoOtros));
    ho->addWidget(par(QStringLiteral("Determinación del REI de Balance Tributario"), QStringLiteral("Debe"),
                      QStringLiteral("Haber"), txtREI, marcoOtros));
    v->addWidget(marcoOtros);

    auto *hb = new QHBoxLayout;
    CmdGrabar = new QPushButton(QStringLiteral("&Aceptar"), this);
    cmdCerrar = new QPushButton(QStringLiteral("&Salir"), this);
    hb->addStretch();
    for (QPushButton *b : {CmdGrabar, cmdCerrar}) {
        // No button becomes the default through focus, so Enter in a box does not press
        // "&Aceptar".
        b->setAutoDefault(false);
        b->setFixedWidth(ui::twipsToPixels(1455));
        hb->addWidget(b);
    }
    hb->addStretch();
    v->addLayout(hb);

    const char *nombres[7] = {"txtSumaMayor",      "txtSaldo",      "txtTransferCancela",     "txtCuentasBalance",
                              "txtResultados", "txtAdicionesDeducciones", "txtREI"};
    for (int i = 1; i <= 14; ++i) {
        CajaTexto *c = caja(i);
        // Box i is named after its pair and its side. For example, i = 3 gives "txtSaldo_0".
        c->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(nombres[(i - 1) / 2])).arg((i - 1) % 2));
        ui::PasteGuard::install(c);
        ui::KeyFilter::install(c, [](int tecla) {
            ui::AvanzaConEnter(tecla);
            return core::goUtil->FiltraTeclaNumero(tecla, false, 0, 0);
        });
        // Saldos, Cuentas de Balance and Resultados 15 (until a kind "4" account sets the last
        // two to 12); the rest 12.
        const int par = (i - 1) / 2;
        // Pair index 1 is Saldos, 3 is Cuentas de Balance and 4 is Resultados.
        c->setLimite(par == 1 || par == 3 || par == 4 ? 15 : 12);
    }
    // Only the ledger sums and the transfers trigger a derivation. Setting the derived boxes does
    // not call deriva again.
    for (CajaTexto *c : txtSumaMayor)
        connect(c, &QLineEdit::textChanged, this, &frmDetalleBalance::txtSumaMayor_Change);
    for (CajaTexto *c : txtTransferCancela)
        connect(c, &QLineEdit::textChanged, this, &frmDetalleBalance::txtTransferCancela_Change);
    connect(cboCuentas, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Index -1, which clear() gives, opens no account.
        if (i >= 0)
            cboCuentas_Click();
    });
    connect(CmdGrabar, &QPushButton::clicked, this, &frmDetalleBalance::CmdGrabar_Click);
    connect(cmdCerrar, &QPushButton::clicked, this, &frmDetalleBalance::cmdCerrar_Click);
}

CajaTexto *frmDetalleBalance::caja(int i) const
{
    const std::array<CajaTexto *, 2> *pares[7] = {&txtSumaMayor,       &txtSaldo,      &txtTransferCancela,
                                                  &txtCuentasBalance,  &txtResultados, &txtAdicionesDeducciones,
                                                  &txtREI};
    // For i from 1 to 14, box i is the same as Columna i - 1. For example, i = 7 is
    // txtCuentasBalance[0], which is cuebal_a.
    return (*pares[(i - 1) / 2])[size_t((i - 1) % 2)];
}

void frmDetalleBalance::Form_Cargar()
{
    // The count is rebuilt by CargaComboCuentas. CmdGrabar_Click uses it to recognise the last
    // line.
    iTotalCuentas = 0;
    try {
        CargaComboCuentas();
    } catch (const std::exception &) {
        core::MuestraFallo(std::current_exception());
        // When loading fails, the combo stays empty and no account is preselected.
        return;
    }
    if (core::gsCodCuenta.isEmpty())
        return;
    for (int i = 0; i < cboCuentas->count(); ++i) {
        // The match uses the line's first four characters, trimmed. Selecting the line fires
        // cboCuentas_Click through the index signal.
        if (core::Trim(cboCuentas->itemText(i).left(4)) == core::gsCodCuenta) {
            cboCuentas->setCurrentIndex(i);
            return;
        }
    }
}

QString frmDetalleBalance::TipoCuenta(const QString &codigo) const
{
    // A code missing from the chart, or one without a kind, gives "".
    return m_plan.value(codigo.toUpper());
}

void frmDetalleBalance::CargaComboCuentas()
{
    cboCuentas->clear();
    // The chart in one read: each account's kind without a query per row.
    m_plan = LeePlanCuentas(*core::gdbDatos);
    core::gsSQL = QStringLiteral("Select * From TMPF971BALANCE ");
    auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenSnapshot);
    const int codigo = rs->ordinalOf(QStringLiteral("codigo"));
    const int descrip = rs->ordinalOf(QStringLiteral("descrip"));
    const auto columnas = OrdinalesColumnas(*rs);
    QStringList lineas;
    for (; !rs->EOF_(); rs->MoveNext()) {
        const QString c = rs->field(codigo).toString();
        QString linea = core::goUtil->RellenaTexto(c, 6) + core::goUtil->RellenaTexto(rs->field(descrip).toString(), 82);
        for (int k = 0; k < kColumnas; ++k)
            linea += core::goUtil->AlineaNumero(rs->field(columnas[k]).toString(), kAncho);
        // The kind is placed in the last 10 characters, where tipoMostrado and cboCuentas_Click
        // read it.
        lineas << linea + core::goUtil->AlineaNumero(TipoCuenta(c), kTipo);
        ++iTotalCuentas;
    }
    rs->Close();
    // Sorted by plain character order, as the combo sorts its lines.
    std::sort(lineas.begin(), lineas.end());
    cboCuentas->addItems(lineas);
    core::AnchoCombo(this, cboCuentas, 90);
}

QString frmDetalleBalance::tipoMostrado() const
{
    const int i = cboCuentas->currentIndex();
    // With no line selected the kind is "", and deriva then does nothing.
    return i < 0 ? QString() : core::Trim(vb::Right(cboCuentas->itemText(i), kTipo));
}

void frmDetalleBalance::cboCuentas_Click()
{
    const QString linea = cboCuentas->currentText();
    // Each box set runs its change handling, the derivation with the boxes as they stand then.
    for (int i = 1; i <= 14; ++i)
        caja(i)->setText(importeDeLinea(linea, i));
    // The kind is applied after the amounts, so its cleared pairs end up empty.
    aplicaTipo(core::Trim(vb::Right(linea, kTipo)));
}

void frmDetalleBalance::aplicaTipo(const QString &tipo)
{
    const int k = IndiceTipo(tipo);
    // The previous account's enabled states and limits also stay as they were.
    if (k < 0)
        return; // an unknown kind leaves every box as the previous account left it
    for (int p = 0; p < 7; ++p) {
        for (int e = 0; e < 2; ++e) {
            CajaTexto *c = caja(2 * p + e + 1);
            const Estado estado = kEstados[p][k];
            // X empties the pair, C keeps the value but closes the box, and only E leaves it open
            // with a white background.
            if (estado == X)
                c->setText(QString());
            c->setEnabled(estado == E);
            ui::setBackColor(c, estado == E ? QColor(Qt::white) : ui::buttonFaceColor());
            if (p == 3 || p == 4)
                c->setLimite(tipo == u"4" ? 12 : 15);
        }
    }
}

void frmDetalleBalance::txtSumaMayor_Change()
{
    deriva();
}

void frmDetalleBalance::txtTransferCancela_Change()
{
    deriva();
}

void frmDetalleBalance::deriva()
{
    const QString tipo = tipoMostrado();
    if (tipo != u"2" && tipo != u"3")
        return;
    // The first derived pair always goes to Saldos. The second goes to Cuentas de Balance for kind
    // "2" and to Resultados for kind "3", the same split ColumnasDeLinea makes.
    const auto d = DerivaPares(txtSumaMayor[0]->text(), txtSumaMayor[1]->text(), txtTransferCancela[0]->text(),
                               txtTransferCancela[1]->text());
    txtSaldo[0]->setText(d[0]);
    txtSaldo[1]->setText(d[1]);
    auto &destino = tipo == u"2" ? txtCuentasBalance : txtResultados;
    destino[0]->setText(d[2]);
    destino[1]->setText(d[3]);
}

void frmDetalleBalance::insertaOrdenada(const QString &linea)
{
    int i = 0;
    // This finds the first line not less than the new one, by the same comparison std::sort used
    // when loading.
    while (i < cboCuentas->count() && cboCuentas->itemText(i) < linea)
        ++i;
    cboCuentas->insertItem(i, linea);
}

void frmDetalleBalance::CmdGrabar_Click()
{
    const int I = cboCuentas->currentIndex();
    if (I < 0)
        return; // no account chosen: nothing to write
    const QString L = cboCuentas->itemText(I);
    // The rebuilt line keeps the old header (code and description) and the old kind, with the 14
    // boxes re-aligned between them.
    QString nueva = L.left(kCabecera);
    for (int i = 1; i <= 14; ++i)
        nueva += core::goUtil->AlineaNumero(core::Trim(caja(i)->text()), kAncho);
    nueva += vb::Right(L, kTipo);

    // The row first: when it cannot be written the line stays as it was too.
    try {
        ui::Hourglass espera;
        db::Transaction transaccion(*core::gdbDatos);
        core::gsSQL = QStringLiteral("Select * From TMPF971BALANCE where codigo='")
                      + db::sqlEscape(core::Trim(nueva.left(6))) + QStringLiteral("'");
        auto rs = core::gdbDatos->OpenRecordset(core::gsSQL, db::dbOpenDynaset);
        // When no row carries the code, nothing is written, yet the commit, m_grabado and the line
        // change below still run.
        if (!rs->EOF_()) {
            rs->Edit();
            for (int i = 1; i <= 14; ++i)
                rs->setField(QLatin1String(NombreColumna(i - 1)), importeDeLinea(nueva, i));
            rs->Update();
        }
        rs->Close();
        transaccion.commit();
    } catch (const std::exception &) {
        core::MuestraFallo(std::current_exception());
        return;
    }
    // This is set only after a commit that succeeded, and the owner reads it once the dialog
    // closes.
    m_grabado = true;
    {
        // Qt would select a neighbour of the removed line and show it.
        const QSignalBlocker bloqueo(cboCuentas);
        cboCuentas->removeItem(I);
        insertaOrdenada(nueva);
        cboCuentas->setCurrentIndex(-1);
    }
    // From no line to one: the selection shows it, the same last line again included.
    cboCuentas->setCurrentIndex(I + 1 < iTotalCuentas ? I + 1 : I);

    const QString tipo = core::Trim(vb::Right(nueva, kTipo));
    CajaTexto *foco = nullptr;
    // Focus goes to each kind's first open box, as listed in kEstados: REI for "1", ledger sums
    // for "2" and "3", Cuentas de Balance for "4", and additions for "5".
    if (tipo == u"1")
        foco = txtREI[0];
    else if (tipo == u"2" || tipo == u"3")
        foco = txtSumaMayor[0];
    else if (tipo == u"4")
        foco = txtCuentasBalance[0];
    else if (tipo == u"5")
        foco = txtAdicionesDeducciones[0];
    if (foco && foco->isEnabled())
        foco->setFocus();
}

void frmDetalleBalance::cmdCerrar_Click()
{
    // The result code is always 0. Whether anything was saved is reported only through m_grabado.
    done(0);
}

} // namespace balance
