// Building the declaration form: the pages of amount boxes, the detail lists, the partners,
// and the attributes the boxes start with.

#include "declaration/form/Frm869.h"

#include "core/data/Globales.h"
#include "declaration/form/CajaTexto.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/OpcionPar.h"
#include "declaration/form/OrigenDatos.h"
#include "declaration/store/ListaCasillas.h"
#include "platform/components/KRVFormaDePago.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/TabbedDialog.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include "platform/ui/QueryGrid.h"
#include <QVBoxLayout>
#include <initializer_list>

namespace {

QGroupBox *marco(const QString &titulo, QWidget *parent)
{
    auto *g = new QGroupBox(titulo, parent);
    g->setMouseTracking(true);
    return g;
}

void coloca(QWidget *w, int left, int top, int width, int height)
{
    w->setGeometry(ui::twipsToPixels(left), ui::twipsToPixels(top), ui::twipsToPixels(width),
                   ui::twipsToPixels(height));
}

} // namespace

// A tab page holding one frame. The code shows and hides the frames the original placed on its
// tab pages; a frame made visible then shows on its own page only, never over the current one.
QWidget *Frm869::paginaDe(QWidget *marco, QWidget *pestanas)
{
    auto *pagina = new QWidget(pestanas);
    pagina->setMouseTracking(true);
    auto *l = new QVBoxLayout(pagina);
    l->setContentsMargins(0, 0, 0, 0);
    marco->setParent(pagina);
    l->addWidget(marco);
    return pagina;
}

namespace {

std::vector<int> rango(std::initializer_list<std::pair<int, int>> tramos)
{
    std::vector<int> v;
    for (const auto &[a, b] : tramos)
        for (int n = a; n <= b; ++n)
            v.push_back(n);
    return v;
}

} // namespace

CajaTexto *Frm869::nuevaCasilla(int n, QWidget *parent)
{
    auto *c = new CajaTexto(parent);
    c->setObjectName(QStringLiteral("TxtValor_%1").arg(n));
    c->setMouseTracking(true);
    c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    c->setMinimumWidth(ui::twipsToPixels(1200));
    TxtValor[n] = c;
    return c;
}

// Boxes in a column of rows: number, box.
static void columnaCasillas(QWidget *parent, QGridLayout *g, const std::vector<int> &casillas, int columna,
                            const std::function<CajaTexto *(int, QWidget *)> &nueva)
{
    int fila = 0;
    for (int n : casillas) {
        g->addWidget(new QLabel(QString::number(n), parent), fila, columna);
        g->addWidget(nueva(n, parent), fila, columna + 1);
        ++fila;
    }
}

// ---- Financial statements (SSTab1 tab 1) ------------------------------------------------------

QWidget *Frm869::construyeEstadosFinancieros()
{
    SSTab3 = new ui::TabbedDialog(SSTab1);
    SSTab3->setObjectName(QStringLiteral("SSTab3"));
    SSTab3->addTab(paginaDe(construyeActivo(), SSTab3), QStringLiteral("A&ctivo"));
    SSTab3->addTab(paginaDe(construyePasivo(), SSTab3), QStringLiteral("&Pasivo y Patrimonio"));
    SSTab3->addTab(paginaDe(construyeGanancias(), SSTab3), QStringLiteral("Estado de Gan. &y Perd."));
    SSTab3->addTab(paginaDe(construyeBalanceComprobacion(), SSTab3), QStringLiteral("Balance Comprobación"));
    return SSTab3;
}

namespace {

// A balance-sheet frame: one row per line, historical box before adjusted box (tab order).
void filasBalance(QGroupBox *frame, const std::vector<int> &historicas,
                  const std::function<CajaTexto *(int, QWidget *)> &nueva)
{
    auto *g = new QGridLayout(frame);
    g->setVerticalSpacing(1);
    g->addWidget(new QLabel(QStringLiteral("Valor histórico"), frame), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Valor ajustado"), frame), 0, 2);
    int fila = 1;
    for (int h : historicas) {
        g->addWidget(new QLabel(QStringLiteral("%1 / %2").arg(h).arg(h + 100), frame), fila, 0);
        g->addWidget(nueva(h, frame), fila, 1);
        g->addWidget(nueva(h + 100, frame), fila, 2);
        ++fila;
    }
    g->setRowStretch(fila, 1);
}

} // namespace

QWidget *Frm869::construyeActivo()
{
    const auto nueva = [this](int n, QWidget *p) { return nuevaCasilla(n, p); };
    frame1[1] = marco(QString(), SSTab3);
    Frame26 = marco(QString(), frame1[1]);
    filasBalance(Frame26, rango({{300, 308}, {310, 311}, {313, 315}}), nueva);
    coloca(Frame26, 1080, 120, 6615, 4755);
    Frame34 = marco(QString(), frame1[1]);
    filasBalance(Frame34, rango({{316, 317}, {325, 330}}), nueva);
    coloca(Frame34, 1020, 180, 6615, 4695);
    Frame34->hide();
    VScroll1 = new QScrollBar(Qt::Vertical, frame1[1]);
    VScroll1->setObjectName(QStringLiteral("VScroll1"));
    VScroll1->setRange(1, 1);
    VScroll1->setValue(1);
    coloca(VScroll1, 7800, 120, 255, 4755);
    frame1[1]->setMinimumSize(ui::twipsToPixels(8200), ui::twipsToPixels(5000));
    return frame1[1];
}

QWidget *Frm869::construyePasivo()
{
    const auto nueva = [this](int n, QWidget *p) { return nuevaCasilla(n, p); };
    frame1[6] = marco(QString(), SSTab3);
    Frame35 = marco(QString(), frame1[6]);
    filasBalance(Frame35, rango({{331, 333}, {335, 342}}), nueva);
    coloca(Frame35, 1080, 180, 6800, 4365);
    Frame36 = marco(QString(), frame1[6]);
    filasBalance(Frame36, rango({{344, 350}, {352, 356}, {358, 358}}), nueva);
    coloca(Frame36, 720, 180, 6800, 4545);
    Frame36->hide();
    VScroll2 = new QScrollBar(Qt::Vertical, frame1[6]);
    VScroll2->setObjectName(QStringLiteral("VScroll2"));
    VScroll2->setRange(1, 1);
    VScroll2->setValue(1);
    coloca(VScroll2, 7980, 120, 255, 4755);
    frame1[6]->setMinimumSize(ui::twipsToPixels(8400), ui::twipsToPixels(5000));
    return frame1[6];
}

QWidget *Frm869::construyeGanancias()
{
    frame1[7] = marco(QString(), SSTab3);
    auto *g = new QGridLayout(frame1[7]);
    g->setVerticalSpacing(1);
    const std::vector<int> casillas =
        rango({{461, 464}, {466, 473}, {475, 478}, {480, 481}, {483, 487}, {489, 490}, {492, 493}});
    const size_t mitad = (casillas.size() + 1) / 2;
    const auto nueva = [this](int n, QWidget *p) { return nuevaCasilla(n, p); };
    columnaCasillas(frame1[7], g, {casillas.begin(), casillas.begin() + long(mitad)}, 0, nueva);
    columnaCasillas(frame1[7], g, {casillas.begin() + long(mitad), casillas.end()}, 2, nueva);
    return frame1[7];
}

QWidget *Frm869::construyeBalanceComprobacion()
{
    Frame31 = marco(QString(), SSTab3);
    auto *v = new QVBoxLayout(Frame31);
    v->addWidget(new QLabel(QStringLiteral("BALANCE DE COMPROBACION HISTORICO AL 31/12/2004"), Frame31));
    grdBalanceAPP = new ui::QueryGrid(Frame31);
    grdBalanceAPP->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->addWidget(grdBalanceAPP, 1);
    auto *h = new QHBoxLayout;
    cmdArchivo = new QPushButton(QStringLiteral("Generar &Archivo"), Frame31);
    cmdDetalleBalance = new QPushButton(QStringLiteral("&Detalle"), Frame31);
    CmdEliminar = new QPushButton(QStringLiteral("&Eliminar"), Frame31);
    CmdImportar = new QPushButton(QStringLiteral("&Importar"), Frame31);
    for (QPushButton *b : {cmdArchivo, cmdDetalleBalance, CmdEliminar, CmdImportar}) {
        b->setAutoDefault(false);
        h->addWidget(b);
    }
    h->addStretch();
    v->addLayout(h);
    dtaBalanceAPP = new OrigenDatos(grdBalanceAPP, this);
    return Frame31;
}

// ---- Income tax, credits, debt (SSTab1 tabs 2 to 4) -------------------------------------------

QWidget *Frm869::construyeRenta()
{
    frame1[2] = marco(QString(), SSTab1);
    auto *v = new QVBoxLayout(frame1[2]);
    auto *g = new QGridLayout;
    const auto nueva = [this](int n, QWidget *p) { return nuevaCasilla(n, p); };
    columnaCasillas(frame1[2], g, {100, 101, 103, 105, 106, 107}, 0, nueva);
    columnaCasillas(frame1[2], g, {108, 150, 110, 111, 113}, 2, nueva);
    v->addLayout(g);

    FrameArrastre2004 = marco(QStringLiteral("Seleccionar sistema de arrastre de pérdidas del ejercicio 2004"),
                              frame1[2]);
    auto *a = new QGridLayout(FrameArrastre2004);
    OptArrastre2004 = new OpcionPar(FrameArrastre2004, QStringLiteral("A"), QStringLiteral("B"));
    a->addWidget(OptArrastre2004->boton(0), 0, 0);
    a->addWidget(OptArrastre2004->boton(1), 0, 1);
    const char *const titulos[] = {"Saldo de pérdidas al 31/12/2003 :", "Total saldo :", "Casilla 884 :"};
    CajaTexto **campos[] = {&TxtArrastre2003, &TxtTotalSaldo, &TxtCasilla884};
    const char *const nombres[] = {"TxtArrastre2003", "TxtTotalSaldo", "TxtCasilla884"};
    for (int i = 0; i < 3; ++i) {
        a->addWidget(new QLabel(QString::fromUtf8(titulos[i]), FrameArrastre2004), i + 1, 0);
        auto *c = new CajaTexto(FrameArrastre2004);
        c->setObjectName(QString::fromLatin1(nombres[i]));
        c->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        c->setReadOnly(true);
        ui::setBackColor(c, ui::buttonFaceColor());
        a->addWidget(c, i + 1, 1);
        *campos[i] = c;
    }
    v->addWidget(FrameArrastre2004);
    v->addStretch();
    return frame1[2];
}

QWidget *Frm869::construyeCreditos()
{
    frame1[3] = marco(QString(), SSTab1);
    auto *g = new QGridLayout(frame1[3]);
    const auto nueva = [this](int n, QWidget *p) { return nuevaCasilla(n, p); };
    columnaCasillas(frame1[3], g, {123, 125, 126, 127, 128, 129, 134, 136, 504}, 0, nueva);
    g->setRowStretch(9, 1);
    return frame1[3];
}

QWidget *Frm869::construyeDeuda()
{
    frame1[4] = marco(QString(), SSTab1);
    auto *h = new QHBoxLayout(frame1[4]);
    auto *g = new QGridLayout;
    const auto nueva = [this](int n, QWidget *p) { return nuevaCasilla(n, p); };
    columnaCasillas(frame1[4], g, {137, 138, 139, 505, 140, 141, 144, 145, 146, 180}, 0, nueva);
    columnaCasillas(frame1[4], g, {565, 161, 163, 164, 165, 181}, 2, nueva);
    g->setRowStretch(10, 1);
    h->addLayout(g);
    FormaDePagoKRV1 = new KRVFormaDePago(core::gdbDatos, frame1[4]);
    FormaDePagoKRV1->setObjectName(QStringLiteral("FormaDePagoKRV1"));
    auto *p = new QVBoxLayout;
    p->addWidget(FormaDePagoKRV1);
    p->addStretch();
    h->addLayout(p);
    return frame1[4];
}

// ---- Complementary information (SSTab1 tab 5) -------------------------------------------------

QWidget *Frm869::construyeComplementaria()
{
    SSTab4 = new ui::TabbedDialog(SSTab1);
    SSTab4->setObjectName(QStringLiteral("SSTab4"));
    SSTab4->addTab(construyeInfoGeneral(), QStringLiteral("Información Genera&l"));

    SSTab4->addTab(construyeListaDetalle(grdDistribucion, cmdDistribucion,
                                         {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"),
                                          QStringLiteral("&Eliminar"), QStringLiteral("&Importar")}),
                   QStringLiteral("Retención 4.1% - Distribución de Utilidades"));
    dtaDistribucionUtilidades = new OrigenDatos(grdDistribucion, this);

    Frame2 = marco(QString(), SSTab4);
    {
        auto *v = new QVBoxLayout(Frame2);
        QWidget *lista = construyeListaDetalle(
            grdPerdidaTributaria, cmdPerdida,
            {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")});
        lista->setParent(Frame2);
        v->addWidget(lista);
        dtaPerdidaTributaria = new OrigenDatos(grdPerdidaTributaria, this);
    }
    SSTab4->addTab(paginaDe(Frame2, SSTab4), QStringLiteral("Pérdida tributaria compensable de ejercicios an&teriores"));

    QWidget *gastos = construyeListaDetalle(
        grdGastos, cmdNoDomic, {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")});
    {
        auto *g = new QGridLayout;
        g->addWidget(new QLabel(QStringLiteral("Total no sujeto a Retención :"), gastos), 0, 0);
        txtTotalNoSujeto = new CajaTexto(gastos);
        g->addWidget(txtTotalNoSujeto, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Total sujeto a Retención :"), gastos), 1, 0);
        txtTotalSujeto = new CajaTexto(gastos);
        g->addWidget(txtTotalSujeto, 1, 1);
        for (CajaTexto *t : {txtTotalNoSujeto, txtTotalSujeto}) {
            t->setReadOnly(true);
            t->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            ui::setBackColor(t, ui::buttonFaceColor());
        }
        txtTotalNoSujeto->setObjectName(QStringLiteral("txtTotalNoSujeto"));
        txtTotalSujeto->setObjectName(QStringLiteral("txtTotalSujeto"));
        static_cast<QVBoxLayout *>(gastos->layout())->addLayout(g);
    }
    SSTab4->addTab(gastos, QStringLiteral("Gastos Realizados con No domiciliados  deduc. R. Bruta"));
    dtaNoDomiciliados = new OrigenDatos(grdGastos, this);

    QWidget *vehiculos = construyeListaDetalle(
        grdVehiculos, cmdVehiculos, {QStringLiteral("&Nuevo"), QStringLiteral("&Modificar"), QStringLiteral("&Eliminar")});
    {
        auto *g = new QGridLayout;
        g->addWidget(new QLabel(QStringLiteral("Ingresos Netos Anuales del Ejercicio Anterior :"), vehiculos), 0, 0);
        g->addWidget(nuevaCasilla(876, vehiculos), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Total de vehículos asignados a actividades de dirección, representación "
                                               "y administración :"),
                                vehiculos),
                     1, 0);
        g->addWidget(nuevaCasilla(877, vehiculos), 1, 1);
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

    Frame5 = marco(QStringLiteral("Monto de ingresos anuales no considerados"), pagina);
    {
        auto *v = new QGridLayout(Frame5);
        v->addWidget(new QLabel(QStringLiteral("¿ Ha sido ud. parte de una asociación, entidad o contrato de "
                                               "colaboración empresarial ?"),
                                Frame5),
                     0, 0, 1, 3);
        OptIngAnual = new OpcionPar(Frame5, QStringLiteral("No"), QStringLiteral("Si"));
        v->addWidget(OptIngAnual->boton(1), 1, 0);
        v->addWidget(OptIngAnual->boton(0), 1, 1);
        v->addWidget(new QLabel(QStringLiteral("215"), Frame5), 2, 0);
        v->addWidget(nuevaCasilla(215, Frame5), 2, 1);
    }
    g->addWidget(Frame5, 0, 0);

    Frame6 = marco(QStringLiteral("Datos del contador"), pagina);
    {
        auto *v = new QGridLayout(Frame6);
        v->addWidget(new QLabel(QStringLiteral("Apellidos :"), Frame6), 0, 0);
        TxtNombreA = new CajaTexto(Frame6);
        TxtNombreA->setObjectName(QStringLiteral("TxtNombreA"));
        v->addWidget(TxtNombreA, 0, 1);
        v->addWidget(new QLabel(QStringLiteral("Nombres :"), Frame6), 1, 0);
        TxtNombreN = new CajaTexto(Frame6);
        TxtNombreN->setObjectName(QStringLiteral("TxtNombreN"));
        v->addWidget(TxtNombreN, 1, 1);
        v->addWidget(new QLabel(QStringLiteral("RUC 208 :"), Frame6), 2, 0);
        v->addWidget(nuevaCasilla(208, Frame6), 2, 1);
        v->addWidget(new QLabel(QStringLiteral("Código de zona de la colegiatura o registro :"), Frame6), 3, 0);
        CmbZona = new ComboBloqueable(Frame6);
        CmbZona->setObjectName(QStringLiteral("CmbZona"));
        v->addWidget(CmbZona, 3, 1);
        nuevaCasilla(209, Frame6)->hide();
        v->addWidget(new QLabel(QStringLiteral("211 / 212 :"), Frame6), 4, 0);
        auto *h = new QHBoxLayout;
        h->addWidget(nuevaCasilla(211, Frame6));
        h->addWidget(nuevaCasilla(212, Frame6));
        v->addLayout(h, 4, 1);
        for (CajaTexto *t : {TxtNombreA, TxtNombreN})
            t->setLimite(15);
    }
    g->addWidget(Frame6, 0, 1);

    Frame7 = marco(QStringLiteral("Datos del representante legal"), pagina);
    {
        auto *v = new QGridLayout(Frame7);
        v->addWidget(new QLabel(QStringLiteral("Apellidos :"), Frame7), 0, 0);
        txtApellidoRL = new CajaTexto(Frame7);
        txtApellidoRL->setObjectName(QStringLiteral("txtApellidoRL"));
        v->addWidget(txtApellidoRL, 0, 1);
        v->addWidget(new QLabel(QStringLiteral("Nombres :"), Frame7), 1, 0);
        txtNombreRL = new CajaTexto(Frame7);
        txtNombreRL->setObjectName(QStringLiteral("txtNombreRL"));
        v->addWidget(txtNombreRL, 1, 1);
        v->addWidget(new QLabel(QStringLiteral("Documento :"), Frame7), 2, 0);
        cboTipDocRepLegal = new ComboBloqueable(Frame7);
        cboTipDocRepLegal->setObjectName(QStringLiteral("cboTipDocRepLegal"));
        v->addWidget(cboTipDocRepLegal, 2, 1);
        nuevaCasilla(225, Frame7)->hide();
        v->addWidget(new QLabel(QStringLiteral("Número :"), Frame7), 3, 0);
        v->addWidget(nuevaCasilla(226, Frame7), 3, 1);
        lblocul = new QLabel(QStringLiteral("lblocul"), Frame7);
        lblocul->setObjectName(QStringLiteral("lblocul"));
        lblocul->hide();
        for (CajaTexto *t : {txtApellidoRL, txtNombreRL})
            t->setLimite(15);
    }
    g->addWidget(Frame7, 1, 1);

    Frame25 = marco(QStringLiteral("Inversión en la amazonía"), pagina);
    {
        auto *v = new QGridLayout(Frame25);
        int fila = 0;
        for (int n : {230, 231, 232, 234, 235}) {
            v->addWidget(new QLabel(QString::number(n), Frame25), fila, 0);
            v->addWidget(nuevaCasilla(n, Frame25), fila++, 1);
        }
    }
    g->addWidget(Frame25, 1, 0);
    g->setRowStretch(2, 1);
    return pagina;
}

QWidget *Frm869::construyeSocios()
{
    frame1[8] = marco(QString(), SSTab4);
    QWidget *f = frame1[8];
    const int alto = 420, arriba = 300;
    auto *t1 = new QLabel(QStringLiteral("Tipo"), f);
    coloca(t1, 120, 60, 1800, 240);
    auto *t2 = new QLabel(QStringLiteral("Apellidos y nombres"), f);
    coloca(t2, 1980, 60, 2040, 240);

    // Partner type and name of each row, then the five attribute frames clipped by FraSoc00.
    ComboBloqueable **tipos[] = {&cboTipoSocio240, &cboTipoSocio241, &cboTipoSocio242, &cboTipoSocio243,
                                 &cboTipoSocio244};
    for (int k = 0; k < 5; ++k) {
        auto *c = new ComboBloqueable(f);
        c->setObjectName(QStringLiteral("cboTipoSocio%1").arg(240 + k));
        coloca(c, 120, 360 + arriba + k * alto, 1800, 315);
        *tipos[k] = c;
        nuevaCasilla(240 + k, f)->hide();
        auto *nombre = new CajaTexto(f);
        nombre->setObjectName(QStringLiteral("TxtAccion_%1").arg(10 + k));
        coloca(nombre, 1980, 360 + arriba + k * alto, 2040, 315);
        TxtAccion[10 + k] = nombre;
    }

    FraSoc00 = new QWidget(f);
    FraSoc00->setObjectName(QStringLiteral("FraSoc00"));
    coloca(FraSoc00, 4080, 360, 4770, 2535);
    const auto fraSoc = [&](const char *nombre, int left, int width) {
        auto *w = new QWidget(FraSoc00);
        w->setObjectName(QString::fromLatin1(nombre));
        coloca(w, left, 0, width, 2475);
        return w;
    };
    fraSoc01 = fraSoc("fraSoc01", 0, 3195);
    fraSoc02 = fraSoc("fraSoc02", 3120, 1635);
    fraSoc03 = fraSoc("fraSoc03", 4740, 3855);
    fraSoc04 = fraSoc("fraSoc04", 3870, 1035);
    fraSoc05 = fraSoc("fraSoc05", 4870, 1635);
    fraSoc04->hide();
    fraSoc05->hide();
    coloca(new QLabel(QStringLiteral("Documento de identidad"), fraSoc01), 60, 60, 3000, 240);
    coloca(new QLabel(QStringLiteral("Fecha de nacimiento"), fraSoc02), 60, 60, 1500, 240);
    coloca(new QLabel(QStringLiteral("País de residencia"), fraSoc03), 60, 60, 3700, 240);
    coloca(new QLabel(QStringLiteral("% Capital"), fraSoc04), 60, 60, 950, 240);
    coloca(new QLabel(QStringLiteral("Fecha de ingreso"), fraSoc05), 60, 60, 1500, 240);

    ComboBloqueable **documentos[] = {&CmbTipDoc245, &CmbTipDoc246, &CmbTipDoc247, &CmbTipDoc248, &CmbTipDoc249};
    ComboBloqueable **paises[] = {&cboPais260, &cboPais261, &cboPais262, &cboPais263, &cboPais264};
    for (int k = 0; k < 5; ++k) {
        const int top = arriba + k * alto;
        auto *doc = new ComboBloqueable(fraSoc01);
        doc->setObjectName(QStringLiteral("CmbTipDoc%1").arg(245 + k));
        coloca(doc, 60, top, 1500, 315);
        *documentos[k] = doc;
        nuevaCasilla(245 + k, fraSoc01)->hide();
        coloca(nuevaCasilla(250 + k, fraSoc01), 1620, top, 1500, 315);

        MaskEdBox[1 + k] = new ui::MaskedDateBox(fraSoc02);
        MaskEdBox[1 + k]->setObjectName(QStringLiteral("MaskEdBox%1").arg(1 + k));
        coloca(MaskEdBox[1 + k], 60, top, 1500, 315);

        auto *pais = new ComboBloqueable(fraSoc03);
        pais->setObjectName(QStringLiteral("cboPais%1").arg(260 + k));
        coloca(pais, 60, top, 1800, 315);
        *paises[k] = pais;
        nuevaCasilla(260 + k, fraSoc03)->hide();
        txtPais[k] = new CajaTexto(fraSoc03);
        txtPais[k]->setObjectName(QStringLiteral("txtPais_%1").arg(k));
        txtPais[k]->setEnabled(false);
        ui::setBackColor(txtPais[k], ui::buttonFaceColor());
        coloca(txtPais[k], 1920, top, 1875, 315);

        coloca(nuevaCasilla(265 + k, fraSoc04), 60, top, 900, 315);

        MaskEdBox[6 + k] = new ui::MaskedDateBox(fraSoc05);
        MaskEdBox[6 + k]->setObjectName(QStringLiteral("MaskEdBox%1").arg(6 + k));
        coloca(MaskEdBox[6 + k], 60, top, 1500, 315);
    }

    HScrollSocios = new QScrollBar(Qt::Horizontal, f);
    HScrollSocios->setObjectName(QStringLiteral("HScrollSocios"));
    HScrollSocios->setRange(1, 4);
    HScrollSocios->setValue(1);
    HScrollSocios->setSingleStep(1);
    HScrollSocios->setPageStep(1);
    coloca(HScrollSocios, 4080, 2940, 4770, 255);
    f->setMinimumSize(ui::twipsToPixels(9000), ui::twipsToPixels(3300));
    return f;
}

// ---- Start attributes ------------------------------------------------------------------------

void Frm869::atributosIniciales()
{
    // Computed boxes: read-only, grey.
    for (int n : {100, 101, 106, 107, 110, 111, 138, 139, 146, 157, 158, 159, 160, 161, 165, 330, 342, 356, 358,
                  430, 442, 456, 458, 463, 466, 467, 470, 471, 484, 485, 487, 489, 492, 493, 504, 505, 565}) {
        box(n)->setBloqueada(true);
        ui::setBackColor(box(n), ui::buttonFaceColor());
    }
    for (int n : {330, 356, 430, 456})
        ui::setBackColor(box(n), QColor(192, 192, 192));
    for (int n : {157, 158, 159, 160})
        ui::setBackColor(box(n), ui::scrollBarColor());
    // Assistant boxes: cyan; the detail ones take no typing.
    for (int n : {301, 303, 304, 335, 337}) {
        box(n)->setBloqueada(true);
        ui::setBackColor(box(n), QColor(0, 255, 255));
    }
    for (int n : {103, 105, 108, 128, 317, 328, 417, 428})
        ui::setBackColor(box(n), QColor(0, 255, 255));
    // Disabled until an answer or another box opens them.
    for (int n : {155, 156, 215, 230, 231, 232, 234, 235}) {
        box(n)->setEnabled(false);
        ui::setBackColor(box(n), n <= 156 ? ui::scrollBarColor() : ui::buttonFaceColor());
    }
    box(137)->setLimite(1);
    box(137)->setAlignment(Qt::AlignCenter);
    for (int n = 250; n <= 254; ++n)
        box(n)->setLimite(11);
    for (int n : {211, 212, 226, 250, 251, 252, 253, 254})
        box(n)->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // The fields the answers open start closed, their labels disabled.
    for (QWidget *w : std::initializer_list<QWidget *>{TxtBaseLegal, TxtNumOrdenF3847, TxtNumOrdenF3859, MkePeriodo})
        closeField(w);
    for (QWidget *w : std::initializer_list<QWidget *>{lblBaseLegal, Label1[15], lblNumOrdenF3859, Label1[9]})
        w->setEnabled(false);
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
