// Building the box-128 assistant: fifteen month rows of six columns under their headings.

#include "assistants/CampoMonto.h"
#include "assistants/FrmAnexo128.h"
#include "core/ui/MuestraFallo.h"
#include "platform/ui/Twips.h"

#include <QLabel>
#include <QPushButton>

namespace {

// These are the left edges of the six amount columns, 1335 apart and as wide as kAnchoColumna, so
// they touch. The first, 1395, starts where the 1260-wide month column at 135 ends.
constexpr int kColumnas[6] = {1395, 2730, 4065, 5400, 6735, 8070};
constexpr int kAnchoColumna = 1335;
// Tops of the fifteen month rows, 270 to 280 apart with rows 285 high, so neighbouring rows
// overlap by a few twips; kMesesPagos must not exceed 15.
constexpr int kFilas[15] = {860, 1140, 1415, 1690, 1970, 2245, 2525, 2800, 3075, 3345, 3625, 3900, 4180, 4450, 4730};
constexpr int kAltoFila = 285;

// Labels are centred and wrapping unless another alignment is passed.
QLabel *etiqueta(const QString &texto, QWidget *parent, Qt::Alignment alineacion = Qt::AlignCenter)
{
    auto *l = new QLabel(texto, parent);
    l->setAlignment(alineacion);
    l->setWordWrap(true);
    return l;
}

} // namespace

// Each typed amount of month i recomputes month i only, through CalcularTotal.
CampoMonto *FrmAnexo128::tipeado(int i, QWidget *parent)
{
    auto *campo = new CampoMonto(parent);
    connect(campo, &QLineEdit::textChanged, this, [this, i] { core::Atrapa([this, i] { CalcularTotal(i); }); });
    return campo;
}

void FrmAnexo128::construye()
{
    dimensiona(45, 330, 9495, 5925);

    Label1[5] = etiqueta(QStringLiteral("Pagos a cuenta del Impuesto a la Renta del ejercicio 2004 :"), this,
                         Qt::AlignLeft | Qt::AlignVCenter);
    QFont negrita = Label1[5]->font();
    negrita.setBold(true);
    Label1[5]->setFont(negrita);
    ui::placeTwips(Label1[5], 135, 90, 9000, 255);

    // The headings go to lblA131 keys 15-21 and the month labels to keys 0-14.
    const char *encabezados[7] = {"Mes en que efectuó el Pago", "Utilización del saldo a favor", "compensación  SFMB",
                                  "Otros créditos ",            "       Monto       Pagado",     "Total",
                                  "Actualizado al  31/12/2004"};
    for (int k = 0; k < 7; ++k) {
        QLabel *l = etiqueta(QString::fromUtf8(encabezados[k]), this);
        l->setFrameShape(QFrame::Box);
        QFont pequena = l->font();
        pequena.setPointSizeF(7.5);
        l->setFont(pequena);
        lblA131[15 + k] = l;
        // Column 0 is the month column at 135, 1260 wide; column k sits at kColumnas[k - 1].
        ui::placeTwips(l, k == 0 ? 135 : kColumnas[k - 1], 370, k == 0 ? 1260 : kAnchoColumna, 495);
    }

    for (int i = 1; i <= declaracion::kMesesPagos; ++i) {
        const QString mes = declaracion::PeriodoMes(i);
        // The label reads "MM - YYYY", built from the month string's last two and first four
        // characters.
        lblA131[i - 1] = etiqueta(mes.right(2) + QStringLiteral(" - ") + mes.left(4), this);
        TxtUtilSaldo[i] = tipeado(i, this);
        TxtCompen[i] = tipeado(i, this);
        TxtOtrosCred[i] = tipeado(i, this);
        TxtPagos[i] = tipeado(i, this);
        TxtTotal[i] = cajaCalculada(this);
        TxtActual[i] = cajaCalculada(this);
        // Any change to any month's actualised amount re-sums the whole box-128 total.
        connect(TxtActual[i], &QLineEdit::textChanged, this, [this] { core::Atrapa([this] { TxtActual_Change(); }); });
        QWidget *fila[7] = {lblA131[i - 1], TxtUtilSaldo[i], TxtCompen[i], TxtOtrosCred[i], TxtPagos[i],
                            TxtTotal[i],    TxtActual[i]};
        for (int k = 0; k < 7; ++k)
            ui::placeTwips(fila[k], k == 0 ? 135 : kColumnas[k - 1], kFilas[i - 1], k == 0 ? 1260 : kAnchoColumna,
                           kAltoFila);
    }
    // Tab runs along each month's four amounts, month after month.
    for (int i = 1; i <= declaracion::kMesesPagos; ++i) {
        QWidget::setTabOrder(TxtUtilSaldo[i], TxtCompen[i]);
        QWidget::setTabOrder(TxtCompen[i], TxtOtrosCred[i]);
        QWidget::setTabOrder(TxtOtrosCred[i], TxtPagos[i]);
        // The last month has no following month to lead to.
        if (i < declaracion::kMesesPagos)
            QWidget::setTabOrder(TxtPagos[i], TxtUtilSaldo[i + 1]);
    }

    Label1[0] = etiqueta(QStringLiteral("Total importe actualizado :"), this, Qt::AlignRight | Qt::AlignVCenter);
    // The label spans from the fourth amount column at 5400 for 2610 twips, to 8010, just left of
    // the total at 8070.
    ui::placeTwips(Label1[0], kColumnas[3], 5070, 2 * kAnchoColumna - 60, kAltoFila);
    TxtTotalImp = cajaCalculada(this);
    TxtTotalImp->setObjectName(QStringLiteral("TxtTotalImp"));
    ui::placeTwips(TxtTotalImp, kColumnas[5], 5070, kAnchoColumna, kAltoFila);

    CmdImportar = boton(QStringLiteral("&Importar"), 120, 5505);
    CmdGrabar = boton(QStringLiteral("&Aceptar"), 6765, 5505);
    cmdCerrar = boton(QStringLiteral("&Cancelar"), 8080, 5505);
    // After the last month's payment, Tab goes to Aceptar, then Cancelar, then Importar.
    QWidget::setTabOrder(TxtPagos[declaracion::kMesesPagos], CmdGrabar);
    QWidget::setTabOrder(CmdGrabar, cmdCerrar);
    QWidget::setTabOrder(cmdCerrar, CmdImportar);
    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { cmdCerrar_Click(); });
    connect(CmdImportar, &QPushButton::clicked, this, [this] { core::Atrapa([this] { CmdImportar_Click(); }); });
}
