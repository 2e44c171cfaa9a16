// Building the declaration form: the pages of amount boxes, the detail lists, the partners,
// and the attributes the boxes start with. Every amount box has one width, right-aligned in its
// column, with its number and its concept beside it (declaration/form/Maquetacion.h). The frames
// the original placed keep their places, in twips.

#include "declaration/form/Frm869.h"

#include "core/data/Globales.h"
#include "core/ui/Combos.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/Maquetacion.h"
#include "declaration/form/OrigenDatos.h"
#include "declaration/store/ListaCasillas.h"
#include "platform/components/KRVFormaDePago.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "platform/ui/QueryGrid.h"
#include "platform/ui/TabbedDialog.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>
#include <initializer_list>

using maqueta::marco;

// A tab page holding one frame. The code shows and hides the frames the original placed on its
// tab pages; a frame made visible then shows on its own page only, never over the current one.
QWidget *Frm869::paginaDe(QWidget *marco, QWidget *pestanas)
{
    // The page fills the whole tab with no margins, so a frame placed here keeps the same size and
    // origin it would have on the tab itself.
    auto *pagina = new QWidget(pestanas);
    pagina->setMouseTracking(true);
    auto *l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    // The frame is moved from whatever parent its builder gave it onto this page. From then on it
    // is shown and hidden along with its own tab only.
    marco->setParent(pagina);
    l->addWidget(marco);
    return pagina;
}

namespace {

// Expands inclusive pairs into one ordered list, with duplicates kept. For example, {{300, 308},
// {310, 311}, {313, 315}} gives 300 to 308, then 310 and 311, then 313 to 315: fourteen numbers in
// all. A pair whose first value is above its second adds nothing.
std::vector<int> rango(std::initializer_list<std::pair<int, int>> tramos)
{
    std::vector<int> v;
    for (const auto &[a, b] : tramos)
        for (int n = a; n <= b; ++n)
            v.push_back(n);
    return v;
}

// A caption over a column of amount boxes.
QLabel *cabecera(const QString &texto, QWidget *parent)
{
    // Centred so the caption sits over the number and box columns it spans in the grid.
    auto *l = maqueta::etiqueta(texto, parent);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

// Makes a box for number n and stores it under n in TxtValor, so later lookups by number reach
// this box. Its object name TxtValor_n carries the same number. The box is right-aligned as an
// amount, but its width is left to the layout; text boxes such as 208 or 211 use this call
// directly.
CajaTexto *Frm869::nuevaCasilla(int n, QWidget *parent)
{
    auto *c = new CajaTexto(parent);
    c->setObjectName(QStringLiteral("TxtValor_%1").arg(n));
    c->setMouseTracking(true);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    TxtValor[n] = c;
    return c;
}

// Amount boxes all get the one fixed width from maqueta::anchoImporte, so a column of them lines
// up at its right edge whatever the concept beside it.
CajaTexto *Frm869::nuevoImporte(int n, QWidget *parent)
{
    CajaTexto *c = nuevaCasilla(n, parent);
    c->setFixedWidth(maqueta::anchoImporte(c));
    return c;
}

// Places one row per number, starting at primeraFila in the given grid column, in the order given.
// For example, six numbers starting at row 0 fill rows 0 to 5.
void Frm869::columnaImportes(QGridLayout *g, const std::vector<int> &casillas, int columna, int primeraFila,
                             QWidget *parent)
{
    int fila = primeraFila;
    for (int n : casillas)
        maqueta::fila(g, fila++, columna, n, nuevoImporte(n, parent), parent);
}

// ---- Financial statements (SSTab1 tab 1) ------------------------------------------------------

QWidget *Frm869::construyeEstadosFinancieros()
{
    // SSTab3 must exist before the builders below run, because each of them gives its frame SSTab3
    // as the first parent.
    SSTab3 = new ui::TabbedDialog(SSTab1);
    SSTab3->setObjectName(QStringLiteral("SSTab3"));
    SSTab3->addTab(paginaDe(construyeActivo(), SSTab3), QStringLiteral("A&ctivo"));
    SSTab3->addTab(paginaDe(construyePasivo(), SSTab3), QStringLiteral("&Pasivo y Patrimonio"));
    SSTab3->addTab(paginaDe(construyeGanancias(), SSTab3), QStringLiteral("Estado de Gan. &y Perd."));
    SSTab3->addTab(paginaDe(construyeBalanceComprobacion(), SSTab3), QStringLiteral("Balance Comprobación"));
    return SSTab3;
}

// A balance-sheet frame: one row per line, its concept, then the historic box and the adjusted
// box with their numbers (the historic box first in the tab order).
void Frm869::filasBalance(QGroupBox *frame, const std::vector<int> &historicas)
{
    // The captions span grid columns 1–2 and 3–4. These are the number-and-box pairs of the
    // historic and the adjusted values; the concept sits in column 0.
    QGridLayout *g = maqueta::rejilla(frame);
    g->addWidget(cabecera(QStringLiteral("Valor Histórico"), frame), 0, 1, 1, 2);
    g->addWidget(cabecera(QStringLiteral("Valor Ajustado"), frame), 0, 3, 1, 2);
    int fila = 1;
    for (int h : historicas) {
        maqueta::fila(g, fila, 0, h, nuevoImporte(h, frame), frame);
        // Each adjusted box is numbered 100 above its historic one. For example, historic 300
        // pairs with adjusted 400, and 358 pairs with 458.
        g->addWidget(maqueta::numero(h + 100, frame), fila, 3);
        g->addWidget(nuevoImporte(h + 100, frame), fila, 4);
        ++fila;
    }
    // The concept column takes all spare width. The stretch row after the last line keeps the rows
    // packed at the top of the frame.
    g->setColumnStretch(0, 1);
    g->setRowStretch(fila, 1);
}

QWidget *Frm869::construyeActivo()
{
    // Frame26 and Frame34 occupy nearly the same place on this page, and only Frame26 starts
    // visible.
    frame1[1] = marco(QString(), SSTab3);
    Frame26 = marco(QString(), frame1[1]);
    filasBalance(Frame26, rango({{300, 308}, {310, 311}, {313, 315}}));
    ui::placeTwips(Frame26, 1080, 120, 6615, 4755);
    Frame34 = marco(QString(), frame1[1]);
    filasBalance(Frame34, rango({{316, 317}, {325, 330}}));
    ui::placeTwips(Frame34, 1020, 180, 6615, 4695);
    Frame34->hide();
    VScroll1 = new QScrollBar(Qt::Vertical, frame1[1]);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    // The range 1..1 leaves the bar with a single position when it is built.
    VScroll1->setRange(1, 1);
    VScroll1->setValue(1);
    ui::placeTwips(VScroll1, 7800, 120, 255, 4755);
    // Because the children are placed absolutely, the page must be at least as large as they are.
    // The scroll bar ends at 7800 + 255 = 8055 twips across, and it ends at 120 + 4755 = 4875
    // twips down.
    frame1[1]->setMinimumSize(ui::twipsToPixels(8100), ui::twipsToPixels(4875));
    return frame1[1];
}

QWidget *Frm869::construyePasivo()
{
    // As on the asset page, two overlapping frames share the page, and only Frame35 starts
    // visible.
    frame1[6] = marco(QString(), SSTab3);
    Frame35 = marco(QString(), frame1[6]);
    filasBalance(Frame35, rango({{331, 333}, {335, 342}}));
    ui::placeTwips(Frame35, 1080, 180, 6800, 4365);
    Frame36 = marco(QString(), frame1[6]);
    filasBalance(Frame36, rango({{344, 350}, {352, 356}, {358, 358}}));
    ui::placeTwips(Frame36, 720, 180, 6800, 4545);
    Frame36->hide();
    VScroll2 = new QScrollBar(Qt::Vertical, frame1[6]);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    VScroll2->setRange(1, 1);
    VScroll2->setValue(1);
    ui::placeTwips(VScroll2, 7980, 120, 255, 4755);
    // Sized to hold the scroll bar: 7980 + 255 = 8235 twips wide, and 120 + 4755 = 4875 twips
    // high.
    frame1[6]->setMinimumSize(ui::twipsToPixels(8300), ui::twipsToPixels(4875));
    return frame1[6];
}

QWidget *Frm869::construyeGanancias()
{
    frame1[7] = marco(QString(), SSTab3);
    QGridLayout *g = maqueta::rejilla(frame1[7]);
    // These ranges give 4 + 8 + 4 + 2 + 5 + 2 + 2 = 27 boxes.
    const std::vector<int> casillas =
        rango({{461, 464}, {466, 473}, {475, 478}, {480, 481}, {483, 487}, {489, 490}, {492, 493}});
    // The left column takes the extra box when the count is odd. Here (27 + 1) / 2 = 14, so boxes
    // 461 to 481 go left and the remaining 13 go right.
    const size_t mitad = (casillas.size() + 1) / 2;
    columnaImportes(g, {casillas.begin(), casillas.begin() + long(mitad)}, 0, 0, frame1[7]);
    columnaImportes(g, {casillas.begin() + long(mitad), casillas.end()}, 3, 0, frame1[7]);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(3, 1);
    // Row 14, just below the longer column, absorbs the spare height, so both columns stay packed
    // at the top.
    g->setRowStretch(int(mitad), 1);
    return frame1[7];
}

QWidget *Frm869::construyeBalanceComprobacion()
{
    Frame31 = marco(QString(), SSTab3);
    auto *v = new QVBoxLayout(Frame31);
    v->addWidget(maqueta::etiqueta(QStringLiteral("BALANCE DE COMPROBACION HISTORICO AL 31/12/2004"), Frame31));
    grdBalanceAPP = new ui::QueryGrid(Frame31);
    // The grid only displays the trial balance; it is not edited in place.
    grdBalanceAPP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(grdBalanceAPP, 1);
    auto *h = new QHBoxLayout;
    cmdArchivo = new QPushButton(QStringLiteral("Generar &Archivo"), Frame31);
    cmdDetalleBalance = new QPushButton(QStringLiteral("&Detalle"), Frame31);
    CmdEliminar = new QPushButton(QStringLiteral("&Eliminar"), Frame31);
    CmdImportar = new QPushButton(QStringLiteral("&Importar"), Frame31);
    for (QPushButton *b : {cmdArchivo, cmdDetalleBalance, CmdEliminar, CmdImportar}) {
        // With autoDefault off, none of these buttons becomes the dialog's default button when it
        // takes focus.
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    h->addStretch();
    v->addLayout(h);
    // The data source is bound to the grid just created, so the grid must be built first.
    dtaBalanceAPP = new OrigenDatos(grdBalanceAPP, this);
    return Frame31;
}

// ---- Income tax, credits, debt (SSTab1 tabs 2 to 4) -------------------------------------------

QWidget *Frm869::construyeRenta()
{
    frame1[2] = marco(QString(), SSTab1);
    auto *v = new QVBoxLayout(frame1[2]);
    v->setContentsMargins(4, 4, 4, 4);
    auto *g = new QGridLayout;
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    // The two columns are filled in the order listed, not numerically: 108 and 150 head the right
    // column, ahead of 110.
    columnaImportes(g, {100, 101, 103, 105, 106, 107}, 0, 0, frame1[2]);
    columnaImportes(g, {108, 150, 110, 111, 113}, 3, 0, frame1[2]);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(3, 1);
    v->addLayout(g);

    FrameArrastre2004 = marco(QStringLiteral("Seleccionar sistema de arrastre de pérdidas del ejercicio 2004"),
                              frame1[2]);
    auto *a = new QGridLayout(FrameArrastre2004);
    // The two options sit side by side in row 0 of the frame, and the three totals fill rows 1 to
    // 3 below them.
    OptArrastre2004 = new OpcionPar(FrameArrastre2004, QStringLiteral("A"), QStringLiteral("B"));
    a->addWidget(OptArrastre2004->boton(0), 0, 0);
    a->addWidget(OptArrastre2004->boton(1), 0, 1);
    const char *const titulos[] = {"Saldo de pérdidas al 31/12/2003 :", "Total saldo :", "Casilla 884 :"};
    // Pointers to the members, so each box built in the loop is stored in its own field. The three
    // arrays must stay in the same order.
    CajaTexto **campos[] = {&TxtArrastre2003, &TxtTotalSaldo, &TxtCasilla884};
    const char *const nombres[] = {"TxtArrastre2003", "TxtTotalSaldo", "TxtCasilla884"};
    for (int i = 0; i < 3; ++i) {
        a->addWidget(maqueta::etiqueta(QString::fromUtf8(titulos[i]), FrameArrastre2004), i + 1, 0);
        auto *c = new CajaTexto(FrameArrastre2004);
        c->setObjectName(QString::fromLatin1(nombres[i]));
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // These totals are read-only and grey: they are shown, not typed.
        c->setReadOnly(true);
        c->setFixedWidth(maqueta::anchoImporte(c));
        ui::setBackColor(c, ui::buttonFaceColor());
        a->addWidget(c, i + 1, 1);
        *campos[i] = c;
    }
    // The empty third column takes the spare width, keeping the labels and totals at the left.
    a->setColumnStretch(2, 1);
    v->addWidget(FrameArrastre2004);
    v->addStretch();
    return frame1[2];
}

QWidget *Frm869::construyeCreditos()
{
    frame1[3] = marco(QString(), SSTab1);
    auto *g = new QGridLayout(frame1[3]);
    g->setContentsMargins(4, 4, 4, 4);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    columnaImportes(g, {123, 125, 126, 127, 128, 129, 134, 136, 504}, 0, 0, frame1[3]);
    g->setColumnStretch(0, 1);
    // The nine boxes fill rows 0 to 8, and row 9 takes the spare height.
    g->setRowStretch(9, 1);
    return frame1[3];
}

QWidget *Frm869::construyeDeuda()
{
    frame1[4] = marco(QString(), SSTab1);
    auto *v = new QVBoxLayout(frame1[4]);
    v->setContentsMargins(4, 4, 4, 4);
    auto *g = new QGridLayout;
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(0);
    // The income tax's column, then the ITF's beside the lines they share, as printed.
    g->addWidget(cabecera(QStringLiteral("Imp. Renta 3ra."), frame1[4]), 0, 1, 1, 2);
    g->addWidget(cabecera(QStringLiteral("ITF"), frame1[4]), 0, 3, 1, 2);
    // Ten income-tax boxes, in rows 1 to 10 in this order.
    const int renta[] = {137, 138, 139, 505, 140, 141, 144, 145, 146, 180};
    int fila = 1;
    for (int n : renta)
        maqueta::fila(g, fila++, 0, n, nuevoImporte(n, frame1[4]), frame1[4]);
    // Each pair is a box number and the row it shares with an income-tax line. For example, 565
    // goes in row 4 beside 505, 161 in row 3 beside 139, and 181 in row 10 beside 180. Rows 1, 2,
    // 5 and 6 have no ITF box.
    const std::pair<int, int> itf[] = {{565, 4}, {161, 3}, {163, 7}, {164, 8}, {165, 9}, {181, 10}};
    for (const auto &[n, f] : itf) {
        g->addWidget(maqueta::numero(n, frame1[4]), f, 3);
        g->addWidget(nuevoImporte(n, frame1[4]), f, 4);
    }
    g->setColumnStretch(0, 1);
    v->addLayout(g);
    v->addSpacing(2);
    // Built over the global core::gdbDatos and pushed to the right by the stretch before it.
    FormaDePagoKRV1 = new KRVFormaDePago(core::gdbDatos, frame1[4]);
    FormaDePagoKRV1->setObjectName(QStringLiteral("FormaDePagoKRV1"));
    auto *p = new QHBoxLayout;
    p->addStretch();
    p->addWidget(FormaDePagoKRV1);
    v->addLayout(p);
    v->addStretch();
    return frame1[4];
}

// ---- Complementary information (SSTab1 tab 5) -------------------------------------------------

QWidget *Frm869::construyeComplementaria()
{
    // SSTab4 is created first because construyeInfoGeneral and construyeSocios give their pages
    // SSTab4 as parent.
    SSTab4 = new ui::TabbedDialog(SSTab1);
    SSTab4->setObjectName(QStringLiteral("SSTab4"));
    // Room for three lines of caption, since several tab titles below are long.
    SSTab4->setCaptionLines(3);
    SSTab4->addTab(construyeInfoGeneral(), QStringLiteral("Información Genera&l"));

    SSTab4->addTab(construyeListaDetalle(grdDistribucion, cmdDistribucion,
                                         {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"),
                                          QStringLiteral("&Eliminar"), QStringLiteral("&Importar")}),
                   QStringLiteral("Retención 4.1% - Distribución de Utilidades"));
    // Bound to grdDistribucion as it stands after construyeListaDetalle has run, so it has to come
    // after that call. The same holds for each data source below.
    dtaDistribucionUtilidades = new OrigenDatos(grdDistribucion, this);

    Frame2 = marco(QString(), SSTab4);
    {
        auto *v = new QVBoxLayout(Frame2);
        QWidget *lista = construyeListaDetalle(
            grdPerdidaTributaria, cmdPerdida,
            {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")});
        // The list is reparented into Frame2, and Frame2 is then wrapped in a page for its tab.
        lista->setParent(Frame2);
        v->addWidget(lista);
        dtaPerdidaTributaria = new OrigenDatos(grdPerdidaTributaria, this);
    }
    SSTab4->addTab(paginaDe(Frame2, SSTab4), QStringLiteral("Pérdida tributaria compensable de ejercicios an&teriores"));

    QWidget *gastos = construyeListaDetalle(
        grdGastos, cmdNoDomic, {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")});
    {
        auto *g = new QGridLayout;
        g->addWidget(maqueta::etiqueta(QStringLiteral("Total no sujeto a Retención :"), gastos), 0, 0);
        txtTotalNoSujeto = new CajaTexto(gastos);
        g->addWidget(txtTotalNoSujeto, 0, 1);
        g->addWidget(maqueta::etiqueta(QStringLiteral("Total sujeto a Retención :"), gastos), 1, 0);
        txtTotalSujeto = new CajaTexto(gastos);
        g->addWidget(txtTotalSujeto, 1, 1);
        // Like the carry-forward totals on the income-tax page: right-aligned, read-only, grey and
        // of amount width.
        for (CajaTexto *t : {txtTotalNoSujeto, txtTotalSujeto}) {
            t->setReadOnly(true);
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            t->setFixedWidth(maqueta::anchoImporte(t));
            ui::setBackColor(t, ui::buttonFaceColor());
        }
        g->setColumnStretch(2, 1);
        txtTotalNoSujeto->setObjectName(QStringLiteral("txtTotalNoSujeto"));
        txtTotalSujeto->setObjectName(QStringLiteral("txtTotalSujeto"));
        // Appended to the list page's vertical layout, so the totals show below the list.
        static_cast<QVBoxLayout *>(gastos->layout())->addLayout(g);
    }
    SSTab4->addTab(gastos, QStringLiteral("Gastos Realizados con No domiciliados  deduc. R. Bruta"));
    dtaNoDomiciliados = new OrigenDatos(grdGastos, this);

    QWidget *vehiculos = construyeListaDetalle(
        grdVehiculos, cmdVehiculos, {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")});
    {
        auto *g = new QGridLayout;
        g->addWidget(maqueta::etiqueta(QStringLiteral("Ingresos Netos Anuales del Ejercicio Anterior :"), vehiculos),
                     0, 0);
        // Boxes 876 and 877 get the same number-and-box columns as elsewhere. Column 3 takes the
        // spare width.
        g->addWidget(maqueta::numero(876, vehiculos), 0, 1);
        g->addWidget(nuevoImporte(876, vehiculos), 0, 2);
        g->addWidget(maqueta::etiqueta(QStringLiteral("Total de vehículos asignados a actividades de dirección, "
                                                      "representación y administración :"),
                                       vehiculos),
                     1, 0);
        g->addWidget(maqueta::numero(877, vehiculos), 1, 1);
        g->addWidget(nuevoImporte(877, vehiculos), 1, 2);
        g->setColumnStretch(3, 1);
        // Inserted at index 0, so unlike the totals on the expenses tab, these lines show above
        // the list.
        static_cast<QVBoxLayout *>(vehiculos->layout())->insertLayout(0, g);
    }
    SSTab4->addTab(vehiculos, QStringLiteral("Identificación de Vehículos categorías A2, A3, A4"));
    dtaVehiculos = new OrigenDatos(grdVehiculos, this);

    SSTab4->addTab(paginaDe(construyeSocios(), SSTab4),
                   QStringLiteral("Inf. principales socios, asociados, participacionistas y otros"));
    return SSTab4;
}

QWidget *Frm869::construyeInfoGeneral()
{
    auto *pagina = new QWidget(SSTab4);
    auto *g = new QGridLayout(pagina);
    g->setContentsMargins(2, 2, 2, 2);
    g->setSpacing(2);
    // Two columns of frames: the room a caption of a column wraps in.
    const int columna = ui::twipsToPixels(9615) / 2 - 40;

    Frame5 = marco(QStringLiteral("Monto de ingresos anuales no considerados"), pagina);
    {
        QGridLayout *v = maqueta::rejilla(Frame5);
        v->setVerticalSpacing(2);
        v->addWidget(maqueta::parrafo(QStringLiteral("¿ Ha sido ud. parte de una asociación, entidad o contrato de "
                                                     "colaboración empresarial ?"),
                                      Frame5, columna),
                     0, 0, 1, 3);
        // The options go in a row of their own beneath the question, spanning the frame's three
        // columns.
        OptIngAnual = new OpcionPar(Frame5, QStringLiteral("No"), QStringLiteral("Si"));
        auto *opciones = new QHBoxLayout;
        // boton(1) is laid out before boton(0), the reverse of the order in which the captions are
        // passed to OpcionPar.
        opciones->addWidget(OptIngAnual->boton(1));
        opciones->addWidget(OptIngAnual->boton(0));
        opciones->addStretch();
        v->addLayout(opciones, 1, 0, 1, 3);
        maqueta::fila(v, 2, 0, 215, nuevoImporte(215, Frame5), Frame5);
        v->setColumnStretch(0, 1);
        v->setRowStretch(3, 1);
    }
    g->addWidget(Frame5, 0, 0);

    Frame6 = marco(QStringLiteral("Datos del contador"), pagina);
    {
        QGridLayout *v = maqueta::rejilla(Frame6);
        v->setVerticalSpacing(1);
        v->addWidget(maqueta::etiqueta(QStringLiteral("Apellidos :"), Frame6), 0, 0);
        TxtNombreA = new CajaTexto(Frame6);
        TxtNombreA->setObjectName(QStringLiteral("TxtNombreA"));
        v->addWidget(TxtNombreA, 0, 1, 1, 2);
        v->addWidget(maqueta::etiqueta(QStringLiteral("Nombres :"), Frame6), 1, 0);
        TxtNombreN = new CajaTexto(Frame6);
        TxtNombreN->setObjectName(QStringLiteral("TxtNombreN"));
        v->addWidget(TxtNombreN, 1, 1, 1, 2);
        // Boxes 208, 211 and 212 come from nuevaCasilla, not nuevoImporte, so they have no fixed
        // amount width and stretch with the column.
        maqueta::fila(v, 2, 0, 208, nuevaCasilla(208, Frame6), Frame6);
        v->addWidget(maqueta::concepto(209, Frame6), 3, 0);
        v->addWidget(maqueta::numero(209, Frame6), 3, 1);
        // The combo takes box 209's place in the grid. Box 209 is still made and registered under
        // its number, but it stays hidden.
        CmbZona = new ComboBloqueable(Frame6);
        CmbZona->setObjectName(QStringLiteral("CmbZona"));
        v->addWidget(CmbZona, 3, 2);
        nuevaCasilla(209, Frame6)->hide();
        maqueta::fila(v, 4, 0, 211, nuevaCasilla(211, Frame6), Frame6);
        maqueta::fila(v, 5, 0, 212, nuevaCasilla(212, Frame6), Frame6);
        for (CajaTexto *t : {TxtNombreA, TxtNombreN})
            t->setLimite(15);
        v->setColumnStretch(0, 1);
        v->setColumnStretch(2, 1);
    }
    g->addWidget(Frame6, 0, 1);

    Frame7 = marco(QStringLiteral("Datos del representante legal"), pagina);
    {
        QGridLayout *v = maqueta::rejilla(Frame7);
        v->setVerticalSpacing(1);
        v->addWidget(maqueta::etiqueta(QStringLiteral("Apellidos :"), Frame7), 0, 0);
        txtApellidoRL = new CajaTexto(Frame7);
        txtApellidoRL->setObjectName(QStringLiteral("txtApellidoRL"));
        v->addWidget(txtApellidoRL, 0, 1, 1, 2);
        v->addWidget(maqueta::etiqueta(QStringLiteral("Nombres :"), Frame7), 1, 0);
        txtNombreRL = new CajaTexto(Frame7);
        txtNombreRL->setObjectName(QStringLiteral("txtNombreRL"));
        v->addWidget(txtNombreRL, 1, 1, 1, 2);
        v->addWidget(maqueta::concepto(225, Frame7), 2, 0);
        v->addWidget(maqueta::numero(225, Frame7), 2, 1);
        // As with box 209, the document-type combo is shown in the grid while box 225 exists
        // hidden behind it.
        cboTipDocRepLegal = new ComboBloqueable(Frame7);
        cboTipDocRepLegal->setObjectName(QStringLiteral("cboTipDocRepLegal"));
        cboTipDocRepLegal->setCara(core::CaraTipoDoc());
        v->addWidget(cboTipDocRepLegal, 2, 2);
        nuevaCasilla(225, Frame7)->hide();
        maqueta::fila(v, 3, 0, 226, nuevaCasilla(226, Frame7), Frame7);
        // Hidden from the start and given no place in the grid.
        lblocul = new QLabel(QStringLiteral("lblocul"), Frame7);
        lblocul->setObjectName(QStringLiteral("lblocul"));
        lblocul->hide();
        for (CajaTexto *t : {txtApellidoRL, txtNombreRL})
            t->setLimite(15);
        v->setColumnStretch(0, 1);
        v->setColumnStretch(2, 1);
    }
    g->addWidget(Frame7, 1, 1);

    Frame25 = marco(QStringLiteral("Inversión en la amazonía"), pagina);
    {
        // As printed: the total, then the beneficiaries' lines of a RUC and the amount invested.
        QGridLayout *v = maqueta::rejilla(Frame25);
        v->setVerticalSpacing(1);
        // The total's concept spans columns 0 to 2 so its box lines up in columns 3–4 with the
        // amounts below.
        v->addWidget(maqueta::concepto(230, Frame25), 0, 0, 1, 3);
        v->addWidget(maqueta::numero(230, Frame25), 0, 3);
        v->addWidget(nuevoImporte(230, Frame25), 0, 4);
        v->addWidget(maqueta::concepto(231, Frame25), 1, 0, 1, 5);
        // Rows 2 and 3 each hold a text box (231, then 232) in column 2, which stretches to take
        // spare width.
        for (int k : {0, 1}) {
            v->addWidget(maqueta::numero(231 + k, Frame25), 2 + k, 1);
            v->addWidget(nuevaCasilla(231 + k, Frame25), 2 + k, 2);
        }
        // Beside them go the amounts 234 and 235, of fixed width in column 4.
        for (int k : {0, 1}) {
            v->addWidget(maqueta::numero(234 + k, Frame25), 2 + k, 3);
            v->addWidget(nuevoImporte(234 + k, Frame25), 2 + k, 4);
        }
        v->setColumnStretch(2, 1);
        v->setRowStretch(4, 1);
    }
    // The layout holds Frame5 and Frame25 on the left and Frame6 and Frame7 on the right. The
    // empty row 2 takes spare height, and both columns share the width equally.
    g->addWidget(Frame25, 1, 0);
    g->setRowStretch(2, 1);
    g->setColumnStretch(0, 1);
    g->setColumnStretch(1, 1);
    return pagina;
}

QWidget *Frm869::construyeSocios()
{
    frame1[8] = marco(QString(), SSTab4);
    QWidget *f = frame1[8];
    // Each partner row is 420 twips high. Rows start 300 twips below their area's top.
    const int alto = 420, arriba = 300;
    // Column captions as wide as their text, within the column's frame when it has its place.
    const auto titulo = [](const QString &texto, QWidget *padre, int left, int top, int width) {
        auto *l = new QLabel(texto, padre);
        QRect r(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width), ui::twipsToPixels(240));
        // The caption is never narrower than its text.
        r.setWidth(qMax(r.width(), l->sizeHint().width()));
        // When the parent already has an explicit size, Qt has set WA_Resized on it. In that case
        // the caption is cut at the parent's right edge rather than running past it.
        if (padre->testAttribute(Qt::WA_Resized))
            r.setWidth(qMin(r.width(), padre->width() - r.left()));
        l->setGeometry(r);
        return l;
    };
    titulo(QStringLiteral("Tipo"), f, 120, 60, 1800);
    titulo(QStringLiteral("Apellidos y nombres"), f, 1980, 60, 2040);

    // Partner type and name of each row, then the five attribute frames clipped by FraSoc00.
    ComboBloqueable **tipos[] = {&cboTipoSocio240, &cboTipoSocio241, &cboTipoSocio242, &cboTipoSocio243,
                                 &cboTipoSocio244};
    for (int k = 0; k < 5; ++k) {
        auto *c = new ComboBloqueable(f);
        c->setObjectName(QStringLiteral("cboTipoSocio%1").arg(240 + k));
        // The code and the name, without the blanks between them; the room left of the
        // attribute frames is fixed, so a long name shows cut and whole in the tooltip.
        c->setCara(ui::ListaDesplegable::codigoYNombre(12));
        // Rows on the left start at 360 + 300 + k × 420 twips. For example, row 0 is at 660 and
        // row 4 at 2340.
        ui::placeTwips(c, 120, 360 + arriba + k * alto, 1800, 315);
        *tipos[k] = c;
        // The partner-type box 240+k is registered but kept hidden behind its combo.
        nuevaCasilla(240 + k, f)->hide();
        auto *nombre = new CajaTexto(f);
        nombre->setObjectName(QStringLiteral("TxtAccion_%1").arg(10 + k));
        ui::placeTwips(nombre, 1980, 360 + arriba + k * alto, 2040, 315);
        TxtAccion[10 + k] = nombre;
    }

    FraSoc00 = new QWidget(f);
    FraSoc00->setObjectName(QStringLiteral("FraSoc00"));
    // FraSoc00 is a 4770-twip-wide window, and the five attribute frames inside it are placed
    // relative to it.
    ui::placeTwips(FraSoc00, 4080, 360, 4770, 2535);
    const auto fraSoc = [&](const char *nombre, int left, int width) {
        auto *w = new QWidget(FraSoc00);
        w->setObjectName(QString::fromLatin1(nombre));
        ui::placeTwips(w, left, 0, width, 2475);
        return w;
    };
    // fraSoc01 and fraSoc02 fill 0 to 4755 of the window. fraSoc03 starts at 4740 and runs to
    // 8595, so only its first 30 twips show inside the window.
    fraSoc01 = fraSoc("fraSoc01", 0, 3195);
    fraSoc02 = fraSoc("fraSoc02", 3120, 1635);
    fraSoc03 = fraSoc("fraSoc03", 4740, 3855);
    fraSoc04 = fraSoc("fraSoc04", 3870, 1035);
    fraSoc05 = fraSoc("fraSoc05", 4870, 1635);
    // fraSoc04 and fraSoc05 start hidden, and their lefts overlap those of fraSoc02 and fraSoc03.
    fraSoc04->hide();
    fraSoc05->hide();
    titulo(QStringLiteral("Documento de identidad"), fraSoc01, 60, 60, 3000);
    titulo(QStringLiteral("Fecha de nacimiento"), fraSoc02, 60, 60, 1500);
    titulo(QStringLiteral("País de residencia"), fraSoc03, 60, 60, 3700);
    titulo(QStringLiteral("% Capital"), fraSoc04, 60, 60, 950);
    titulo(QStringLiteral("Fecha de ingreso"), fraSoc05, 60, 60, 1500);

    ComboBloqueable **documentos[] = {&CmbTipDoc245, &CmbTipDoc246, &CmbTipDoc247, &CmbTipDoc248, &CmbTipDoc249};
    ComboBloqueable **paises[] = {&cboPais260, &cboPais261, &cboPais262, &cboPais263, &cboPais264};
    for (int k = 0; k < 5; ++k) {
        // This matches the left-hand rows because FraSoc00 sits at 360. For example, row 2 is at
        // 360 + 300 + 840 = 1500 twips on both sides.
        const int top = arriba + k * alto;
        auto *doc = new ComboBloqueable(fraSoc01);
        doc->setObjectName(QStringLiteral("CmbTipDoc%1").arg(245 + k));
        doc->setCara(core::CaraTipoDoc());
        ui::placeTwips(doc, 60, top, 1500, 315);
        *documentos[k] = doc;
        // As with the partner type, box 245+k is hidden behind its document combo. Box 250+k is
        // shown beside it.
        nuevaCasilla(245 + k, fraSoc01)->hide();
        ui::placeTwips(nuevaCasilla(250 + k, fraSoc01), 1620, top, 1500, 315);

        // The date boxes are split by column: indices 1 to 5 go in fraSoc02 and 6 to 10 in
        // fraSoc05, one per partner row.
        MaskEdBox[1 + k] = new ui::MaskedDateBox(fraSoc02);
        MaskEdBox[1 + k]->setObjectName(QStringLiteral("MaskEdBox%1").arg(1 + k));
        ui::placeTwips(MaskEdBox[1 + k], 60, top, 1500, 315);

        auto *pais = new ComboBloqueable(fraSoc03);
        pais->setObjectName(QStringLiteral("cboPais%1").arg(260 + k));
        // The country's code and name; a long name shows cut and whole in the tooltip.
        pais->setCara(ui::ListaDesplegable::codigoYNombre(4));
        ui::placeTwips(pais, 60, top, 1800, 315);
        *paises[k] = pais;
        nuevaCasilla(260 + k, fraSoc03)->hide();
        txtPais[k] = new CajaTexto(fraSoc03);
        txtPais[k]->setObjectName(QStringLiteral("txtPais_%1").arg(k));
        // The country text box is disabled and grey: shown, not typed.
        txtPais[k]->setEnabled(false);
        txtPais[k]->setEnteroEnTooltip(true); // a long name shows whole there
        ui::setBackColor(txtPais[k], ui::buttonFaceColor());
        ui::placeTwips(txtPais[k], 1920, top, 1875, 315);

        ui::placeTwips(nuevaCasilla(265 + k, fraSoc04), 60, top, 900, 315);

        MaskEdBox[6 + k] = new ui::MaskedDateBox(fraSoc05);
        MaskEdBox[6 + k]->setObjectName(QStringLiteral("MaskEdBox%1").arg(6 + k));
        ui::placeTwips(MaskEdBox[6 + k], 60, top, 1500, 315);
    }

    HScrollSocios = new QScrollBar(Qt::Horizontal, f);
    HScrollSocios->setObjectName(QStringLiteral("HScrollSocios"));
    // Four positions, moved one at a time by both steps.
    HScrollSocios->setRange(1, 4);
    HScrollSocios->setValue(1);
    HScrollSocios->setSingleStep(1);
    HScrollSocios->setPageStep(1);
    ui::placeTwips(HScrollSocios, 4080, 2940, 4770, 255);
    // Sized to hold the absolutely placed parts: 4080 + 4770 = 8850 twips wide, and 2940 + 255 =
    // 3195 twips high.
    f->setMinimumSize(ui::twipsToPixels(8900), ui::twipsToPixels(3250));
    return f;
}

// ---- Start attributes ------------------------------------------------------------------------

void Frm869::atributosIniciales()
{
    // Computed boxes: read-only, grey.
    for (int n : {100, 101, 106, 107, 110, 111, 138, 139, 146, 157, 158, 159, 160, 161, 165, 330, 342, 356, 358,
                  430, 442, 456, 458, 463, 466, 467, 470, 471, 484, 485, 487, 489, 492, 493, 504, 505, 565}) {
        // Every listed box is locked grey first. The loops below then override the colour of some
        // of them, so their order matters.
        ui::setBloqueadaGris(box(n));
    }
    // Boxes 330, 356, 430 and 456 stay locked but take a fixed grey instead. Box 330, for example,
    // gets both colours, and the later one stands.
    for (int n : {330, 356, 430, 456})
        ui::setBackColor(box(n), QColor(192, 192, 192));
    for (int n : {157, 158, 159, 160})
        ui::setBackColor(box(n), ui::scrollBarColor());
    // Assistant boxes: cyan; the detail ones take no typing.
    for (int n : {301, 303, 304, 335, 337}) {
        // Locked as well as coloured, unlike the cyan boxes in the next loop, which still take
        // typing.
        box(n)->setBloqueada(true);
        ui::setBackColor(box(n), QColor(0, 255, 255));
    }
    for (int n : {103, 105, 108, 128, 317, 328, 417, 428})
        ui::setBackColor(box(n), QColor(0, 255, 255));
    // Disabled until an answer or another box opens them.
    for (int n : {155, 156, 215, 230, 231, 232, 234, 235}) {
        box(n)->setEnabled(false);
        // Boxes 155 and 156 take the scroll-bar colour; the others take the button face.
        ui::setBackColor(box(n), n <= 156 ? ui::scrollBarColor() : ui::buttonFaceColor());
    }
    // Box 137 takes a single character, centred.
    box(137)->setLimite(1);
    box(137)->setAlignment(Qt::AlignCenter);
    for (int n = 250; n <= 254; ++n)
        box(n)->setLimite(11);
    // These boxes hold text rather than amounts, so they are left-aligned. Boxes 250 to 254 are
    // also limited to 11 characters above.
    for (int n : {211, 212, 226, 250, 251, 252, 253, 254})
        box(n)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The fields the answers open start closed, their labels disabled.
    for (QWidget *w : std::initializer_list<QWidget *>{TxtBaseLegal, TxtNumOrdenF3847, TxtNumOrdenF3859, MkePeriodo})
        closeField(w);
    for (QWidget *w : std::initializer_list<QWidget *>{lblBaseLegal, Label1[15], lblNumOrdenF3859, Label1[9]})
        w->setEnabled(false);
    // Of these four, only the RUC box starts enabled.
    TxtNumRuc->setEnabled(true);
    TxtRazon->setEnabled(false);
    ChkRenta->setEnabled(false);
    ChkITF->setEnabled(false);
    for (CajaTexto *t : {TxtTotalPatGen})
        t->setReadOnly(true);

    // Answers selected when the form is created (their handlers are not connected yet).
    OptRectifica->selecciona(0);
    OptDomiciliado->selecciona(1);
    OptTipoCont->selecciona(0);
    OptConvEstab->selecciona(0);
    OptAgraria->selecciona(0);
    OptActEco->selecciona(0);
    OptArrastre2004->selecciona(0);
    OptIngAnual->selecciona(0);
}
