// Building the declaration form: the frame of tabs, the identification pages and the buttons.
// The box pages are built in Frm869ConstruyeCasillas.cpp. Controls are created parent first,
// in tab order, so that the focus chain follows the order of creation.

#include "declaration/form/Frm869.h"

#include "core/data/Globales.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/OrigenDatos.h"
#include "platform/components/KRVFormaDePago.h"
#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/FormFont.h"
#include "platform/ui/Help.h"
#include "platform/ui/OpcionPar.h"
#include "platform/ui/TabbedDialog.h"
#include "platform/ui/Twips.h"
#include "declaration/form/Maquetacion.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include "platform/ui/QueryGrid.h"
#include <QVBoxLayout>

namespace {

using maqueta::marco;
using maqueta::parrafo;

// The room a question of one column of the identification pages wraps in.
int columna()
{
    // Half the width of 9615 twips, less 36 pixels: if twipsToPixels gives 641 pixels, a question
    // wraps at 641 / 2 - 36 = 284.
    return ui::twipsToPixels(9615) / 2 - 36;
}

// Creates a text box with its object name and length limit. Mouse tracking is on, so mouse moves
// are reported even when no button is held.
CajaTexto *campo(QWidget *parent, const char *nombre, int limite)
{
    auto *c = new CajaTexto(parent);
    c->setObjectName(QString::fromLatin1(nombre));
    c->setLimite(limite);
    c->setMouseTracking(true);
    return c;
}

// A combo list that can be found by its object name.
ComboBloqueable *lista(QWidget *parent, const char *nombre)
{
    auto *c = new ComboBloqueable(parent);
    c->setObjectName(QString::fromLatin1(nombre));
    return c;
}

QPushButton *boton(const QString &texto, QWidget *parent)
{
    auto *b = new QPushButton(texto, parent);
    // Enter belongs to the key handlers: no button takes it by having the focus.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// The two buttons of a pair in a row, "Si" (index 1) first as on the original's form.
QHBoxLayout *filaOpciones(OpcionPar *par, int primero = 1)
{
    // With primero 1, the button of index 1 comes first, so in the "No"/"Si" pairs "Si" shows on
    // the left. OptZona passes 0, so "Zona 1" comes before "Zona 2".
    auto *fila = new QHBoxLayout;
    fila->addWidget(par->boton(primero));
    fila->addWidget(par->boton(1 - primero));
    // The stretch keeps both buttons packed at the left of the row.
    fila->addStretch();
    return fila;
}

} // namespace

// Builds the whole form in one pass: the pages in tab order, then the footer, the help contexts
// and the object names. atributosIniciales and the connect calls come last, after every control
// they reach has been created.
void Frm869::construye()
{
    // Modal, so the rest of the application waits while the declaration is open.
    setModal(true);
    setMouseTracking(true);
    // 1037 is the form's own help context, the last stop of the F1 lookup below.
    setHelpContext(this, 1037);

    auto *principal = new QVBoxLayout(this);
    principal->setContentsMargins(3, 3, 3, 3);
    principal->setSpacing(1);

    SSTab1 = new ui::TabbedDialog(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // Tab captions may take two lines, which the longer captions below use.
    SSTab1->setCaptionLines(2);
    // Stretch 1 gives the tabs all the height the footer leaves.
    principal->addWidget(SSTab1, 1);

    // Pages are added as they are built, so each page's controls follow in the focus chain.
    SSTab1->addTab(construyeIdentificacion(), QStringLiteral("&Identificac."));
    SSTab1->addTab(construyeEstadosFinancieros(), QStringLiteral("  Estados  &Financieros"));
    SSTab1->addTab(paginaDe(construyeRenta(), SSTab1), QStringLiteral(" Impuest&o a  la  Renta"));
    SSTab1->addTab(paginaDe(construyeCreditos(), SSTab1), QStringLiteral("Créd. contra Imp. &Renta"));
    SSTab1->addTab(paginaDe(construyeDeuda(), SSTab1), QStringLiteral("Determinac. de la De&uda"));
    SSTab1->addTab(construyeComplementaria(), QStringLiteral("Información C&omplement."));
    // SSTab5 is a nested tab set on the seventh page; no page is added to it here.
    SSTab5 = new ui::TabbedDialog(SSTab1);
    SSTab5->setObjectName(QStringLiteral("SSTab5"));
    SSTab1->addTab(SSTab5, QStringLiteral("Información Adicional"));
    SSTab1->addTab(paginaDe(construyeITF(), SSTab1), QStringLiteral("Imp. Transac. Financieras"));

    // The two help lines, and the buttons beside them.
    auto *pie = new QHBoxLayout;
    // The footer sits under the tabs: the help lines take the spare width, and the buttons keep
    // their own size.
    principal->addLayout(pie);
    auto *lineas = new QVBoxLayout;
    lineas->setSpacing(0);
    pie->addLayout(lineas, 1);
    TxtAyuda = campo(this, "TxtAyuda", 0);
    TxtAyuda1 = campo(this, "TxtAyuda1", 0);
    for (CajaTexto *ayuda : {TxtAyuda, TxtAyuda1}) {
        ayuda->setReadOnly(true);
        // Read-only and not focusable, so Tab never stops on the help lines; each is one line of
        // text plus 4 pixels high.
        ayuda->setFocusPolicy(Qt::NoFocus);
        ayuda->setFrame(false);
        ayuda->setFixedHeight(ayuda->fontMetrics().height() + 4);
        lineas->addWidget(ayuda);
    }

    auto *botones = new QHBoxLayout;
    // The exit button is the member CmdCancelar, though its caption is Salir.
    CmdGrabar = boton(QStringLiteral("&Grabar"), this);
    CmdValidar = boton(QStringLiteral("&Validar"), this);
    CmdCancelar = boton(QStringLiteral("&Salir"), this);
    CmdGrabar->setObjectName(QStringLiteral("CmdGrabar"));
    CmdValidar->setObjectName(QStringLiteral("CmdValidar"));
    CmdCancelar->setObjectName(QStringLiteral("CmdCancelar"));
    botones->addWidget(CmdGrabar);
    botones->addWidget(CmdValidar);
    botones->addWidget(CmdCancelar);
    pie->addLayout(botones);

    // These are the contexts the F1 lookup finds when no control inside a tab set has one of its
    // own.
    setHelpContext(SSTab1, 1037);
    setHelpContext(SSTab2, 1037);
    setHelpContext(SSTab3, 1032);
    setHelpContext(SSTab4, 1038);

    auto *ayuda = new QShortcut(QKeySequence(Qt::Key_F1), this);
    ayuda->setContext(Qt::WindowShortcut);
    // F1 walks up from the focused control, or from the form when nothing has the focus, and opens
    // the first non-zero context. From a box on the Datos generales page with no context on itself
    // or its frames, the walk reaches SSTab2 and shows 1037. It stops at the form, so parents
    // outside it are never asked.
    connect(ayuda, &QShortcut::activated, this, [this] {
        for (QWidget *w = focusWidget() ? focusWidget() : this; w; w = w->parentWidget()) {
            if (helpContext(w) != 0) {
                ui::showHelp(helpContext(w));
                return;
            }
            if (w == this)
                return;
        }
    });

    // Frames by the original's names, as the help and the layout checks find them.
    for (auto &[i, f] : frame1)
        f->setObjectName(QStringLiteral("frame1_%1").arg(i));
    // Each listed frame is named exactly as its member.
    const std::pair<QWidget *, const char *> marcos[] = {
        {Frame2, "Frame2"},   {Frame4, "Frame4"},   {Frame5, "Frame5"},   {Frame6, "Frame6"},
        {Frame7, "Frame7"},   {Frame8, "Frame8"},   {Frame11, "Frame11"}, {Frame12, "Frame12"},
        {Frame14, "Frame14"}, {Frame15, "Frame15"}, {Frame17, "Frame17"}, {Frame18, "Frame18"},
        {Frame19, "Frame19"}, {Frame20, "Frame20"}, {Frame21, "Frame21"}, {Frame22, "Frame22"},
        {Frame25, "Frame25"}, {Frame26, "Frame26"}, {Frame27, "Frame27"}, {Frame28, "Frame28"},
        {Frame29, "Frame29"}, {Frame30, "Frame30"}, {Frame31, "Frame31"}, {Frame34, "Frame34"},
        {Frame35, "Frame35"}, {Frame36, "Frame36"}, {fraPatrim, "fraPatrim"}, {fraNOrden, "fraNOrden"},
        {FrameArrastre2004, "FrameArrastre2004"}, {fraActivosFijos, "fraActivosFijos"},
    };
    for (const auto &[w, nombre] : marcos)
        w->setObjectName(QString::fromLatin1(nombre));

    // Runs after the object names are set and before any handler is connected.
    atributosIniciales();
    // conectaCasillas walks TxtValor, so it must follow the building of every page that creates
    // amount boxes.
    conectaCasillas();
    conectaPestanas();
    conectaIdentificacion();
}

// ---- Identification (SSTab1 tab 0) -----------------------------------------------------------

QWidget *Frm869::construyeIdentificacion()
{
    // The identification tab is itself a tab set of three pages, nested inside SSTab1.
    SSTab2 = new ui::TabbedDialog(SSTab1);
    SSTab2->setObjectName(QStringLiteral("SSTab2"));
    SSTab2->addTab(construyeDatosGenerales(), QStringLiteral("&Datos generales"));
    SSTab2->addTab(construyeExoneracion(), QStringLiteral("E&xoneración, convenios, otros"));
    SSTab2->addTab(construyeAmazonia(), QStringLiteral("Régimen de la &Amazonía y Frontera"));
    return SSTab2;
}

namespace {

// The grid shared by the identification frames, with 2 pixels between rows.
QGridLayout *compacta(QWidget *frame)
{
    QGridLayout *g = maqueta::rejilla(frame);
    g->setVerticalSpacing(2);
    return g;
}

} // namespace

QWidget *Frm869::construyeDatosGenerales()
{
    auto *pagina = new QWidget(SSTab2);
    pagina->setMouseTracking(true);
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);

    // Row 0 holds the RUC and the name, row 1 the telephone; column 3 stretches so the name box
    // takes the spare width.
    Frame11 = marco(QStringLiteral("Datos básicos del contribuyente"), pagina);
    {
        QGridLayout *g = compacta(Frame11);
        g->addWidget(maqueta::etiqueta(QStringLiteral("RUC :"), Frame11), 0, 0);
        CmbRuc = lista(Frame11, "CmbRuc");
        // The RUC alone shows (the name beside it); its list opens wider (AnchoCombo).
        CmbRuc->setCara(ui::ListaDesplegable::primeros(11));
        CmbRuc->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        CmbRuc->setMinimumContentsLength(20);
        // Shares a cell with CmbRuc. For a new declaration, pCargaIdent enables and shows the list
        // and hides this box; for a stored one, it hides the list and writes the RUC here.
        TxtNumRuc = campo(Frame11, "TxtNumRuc", 11);
        TxtRazon = campo(Frame11, "TxtRazon", 0);
        auto *ruc = new QHBoxLayout;
        ruc->addWidget(CmbRuc);
        ruc->addWidget(TxtNumRuc);
        g->addLayout(ruc, 0, 1);
        g->addWidget(maqueta::etiqueta(QStringLiteral("Razón Social :"), Frame11), 0, 2);
        g->addWidget(TxtRazon, 0, 3);
        g->addWidget(maqueta::etiqueta(QStringLiteral("Teléfono :"), Frame11), 1, 0);
        TxtTelefono = campo(Frame11, "TxtTelefono", 8);
        // Fixed to the width of eight 9s plus 12 pixels, enough for an 8-digit number.
        TxtTelefono->setFixedWidth(ui::anchoTextoFijo(TxtTelefono, QStringLiteral("99999999")) + 12);
        g->addWidget(TxtTelefono, 1, 1, Qt::AlignLeft);
        g->setColumnStretch(3, 1);
    }

    Frame17 = marco(QStringLiteral("Rectificatoria"), pagina);
    {
        QGridLayout *g = compacta(Frame17);
        g->addWidget(parrafo(QStringLiteral("¿La presente declaración rectifica o sustituye a otra?"), Frame17, columna()),
                     0, 0);
        // Index 0 is the first text ("No") and index 1 the second ("Si"); pCargaIdent selects them
        // from the stored answers "0" and "1".
        OptRectifica = new OpcionPar(Frame17, QStringLiteral("No"), QStringLiteral("Si"));
        g->addLayout(filaOpciones(OptRectifica), 1, 0);
        g->addWidget(maqueta::etiqueta(QStringLiteral("Ingrese el concepto que rectifica:"), Frame17), 2, 0);
        ChkRenta = new QCheckBox(QStringLiteral("Renta 3ra. categoría"), Frame17);
        ChkITF = new QCheckBox(QStringLiteral("ITF"), Frame17);
        auto *chk = new QHBoxLayout;
        chk->addWidget(ChkRenta);
        chk->addWidget(ChkITF);
        chk->addStretch();
        g->addLayout(chk, 3, 0);
    }

    // Holds the ITF question; pCargaIdent loads its answer from sResp878.
    Frame27 = marco(QStringLiteral("ITF por regularizar -  Inc. g) Articulo 9 Ley Nro. 28194"), pagina);
    {
        QGridLayout *g = compacta(Frame27);
        g->addWidget(parrafo(QStringLiteral("¿ Ha efectuado el pago de mas del 15% de sus obligaciones sin utilizar "
                                            "dinero en efectivo o Medios de Pago ?"),
                             Frame27, columna()),
                     0, 0);
        OptITF = new OpcionPar(Frame27, QStringLiteral("No"), QStringLiteral("Si"));
        g->addLayout(filaOpciones(OptITF), 1, 0);
        // The row stretch keeps the question and its answer at the top when Frame17 beside it is
        // taller.
        g->setRowStretch(2, 1);
    }

    // The order number: a fixed 004 label, an 8-digit box, a dash and a 2-digit box.
    fraNOrden = marco(QStringLiteral("Número de orden"), pagina);
    {
        auto *h = new QHBoxLayout(fraNOrden);
        h->setContentsMargins(4, 2, 4, 2);
        h->addWidget(maqueta::etiqueta(QStringLiteral("004"), fraNOrden));
        TxtNumOrdenE[0] = campo(fraNOrden, "TxtNumOrdenE_0", 8);
        TxtNumOrdenE[0]->setFixedWidth(ui::anchoTextoFijo(TxtNumOrdenE[0], QStringLiteral("99999999")) + 12);
        h->addWidget(TxtNumOrdenE[0]);
        h->addWidget(maqueta::etiqueta(QStringLiteral("-"), fraNOrden));
        TxtNumOrdenE[1] = campo(fraNOrden, "TxtNumOrdenE_1", 2);
        TxtNumOrdenE[1]->setFixedWidth(ui::anchoTextoFijo(TxtNumOrdenE[1], QStringLiteral("99")) + 12);
        h->addWidget(TxtNumOrdenE[1]);
    }
    auto *arriba = new QHBoxLayout;
    // Frame11 takes the spare width; fraNOrden keeps its own.
    arriba->addWidget(Frame11, 1);
    arriba->addWidget(fraNOrden);
    v->addLayout(arriba);
    auto *fila = new QHBoxLayout;
    fila->addWidget(Frame17, 1);
    fila->addWidget(Frame27, 1);
    v->addLayout(fila);

    fraPatrim = marco(QStringLiteral("Información Adicional"), pagina);
    {
        // Four boxes a row, the total after the last.
        QGridLayout *g = compacta(fraPatrim);
        int i = 0;
        // The 14 boxes 840 to 853 go in pairs of number label and amount, at row i / 4 and columns
        // (i % 4) * 2 and the next one. Box 845 (i = 5) lands in row 1, columns 2 and 3; box 853
        // (i = 13) lands in row 3, columns 2 and 3.
        for (int n = 840; n <= 853; ++n, ++i) {
            g->addWidget(maqueta::numero(n, fraPatrim), i / 4, (i % 4) * 2);
            g->addWidget(nuevoImporte(n, fraPatrim), i / 4, (i % 4) * 2 + 1);
        }
        auto *total = maqueta::etiqueta(QStringLiteral("Total :"), fraPatrim);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Row 3 has only two boxes, so the total takes the fourth pair's place in columns 6 and 7.
        g->addWidget(total, 3, 6);
        TxtTotalPatGen = campo(fraPatrim, "TxtTotalPatGen", 0);
        TxtTotalPatGen->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TxtTotalPatGen->setFixedWidth(maqueta::anchoImporte(TxtTotalPatGen));
        g->addWidget(TxtTotalPatGen, 3, 7);
        // Column 8 stretches so the boxes stay packed at the left.
        g->setColumnStretch(8, 1);
    }
    v->addWidget(fraPatrim);
    v->addStretch();
    return pagina;
}

QWidget *Frm869::construyeExoneracion()
{
    auto *pagina = new QWidget(SSTab2);
    pagina->setMouseTracking(true);
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);

    Frame8 = marco(QStringLiteral("Condición de domicilio"), pagina);
    {
        auto *g = new QHBoxLayout(Frame8);
        g->setContentsMargins(4, 2, 4, 2);
        OptDomiciliado = new OpcionPar(Frame8, QStringLiteral("No Domiciliado"), QStringLiteral("Domiciliado"));
        g->addLayout(filaOpciones(OptDomiciliado));
    }
    Frame12 = marco(QStringLiteral("Exoneración"), pagina);
    {
        QGridLayout *g = compacta(Frame12);
        lblTipoCont = parrafo(QStringLiteral("¿Está exonerado totalmente del Impuesto a la Renta por alguna norma legal?"),
                              Frame12, columna());
        g->addWidget(lblTipoCont, 0, 0, 1, 2);
        OptTipoCont = new OpcionPar(Frame12, QStringLiteral("No"), QStringLiteral("Si"));
        g->addLayout(filaOpciones(OptTipoCont), 1, 0, 1, 2);
        lblBaseLegal = maqueta::etiqueta(QStringLiteral("Base Legal :"), Frame12);
        g->addWidget(lblBaseLegal, 2, 0);
        TxtBaseLegal = campo(Frame12, "TxtBaseLegal", 15);
        g->addWidget(TxtBaseLegal, 2, 1);
        // Wraps 110 pixels narrower than a column so the order number box fits beside it in column
        // 1; pCargaIdent disables both on reset.
        Label1[15] = parrafo(QStringLiteral("Número de orden del formulario con el que comunicó la Exoneración :"),
                             Frame12, columna() - 110);
        g->addWidget(Label1[15], 3, 0);
        TxtNumOrdenF3847 = campo(Frame12, "TxtNumOrdenF3847", 8);
        g->addWidget(TxtNumOrdenF3847, 3, 1);
        g->setColumnStretch(0, 1);
    }
    Frame14 = marco(QStringLiteral("Convenio de Estabilidad"), pagina);
    {
        QGridLayout *g = compacta(Frame14);
        lblConvEstab = parrafo(QStringLiteral("¿Ha suscrito alguno de los siguientes convenios?"), Frame14, columna());
        g->addWidget(lblConvEstab, 0, 0, 1, 2);
        const char *const convenios[] = {"Convenio de estabilidad jurídica", "Convenio de estabilidad tributaria",
                                         "Contrato de licencia o de servicios", "Convenio con el Estado"};
        // The four agreements fill rows 1 to 4, the answer pair goes in row 5 and the order number
        // in row 6.
        int fila = 1;
        for (const char *c : convenios) {
            lblConvenio[fila - 1] = maqueta::etiqueta(QString::fromUtf8(c), Frame14);
            g->addWidget(lblConvenio[fila - 1], fila, 0, 1, 2);
            ++fila;
        }
        OptConvEstab = new OpcionPar(Frame14, QStringLiteral("No"), QStringLiteral("Si"));
        g->addLayout(filaOpciones(OptConvEstab), fila++, 0, 1, 2);
        lblNumOrdenF3859 = parrafo(QStringLiteral("Número de orden del formulario con el que comunica el Convenio :"),
                                   Frame14, columna() - 110);
        g->addWidget(lblNumOrdenF3859, fila, 0);
        TxtNumOrdenF3859 = campo(Frame14, "TxtNumOrdenF3859", 8);
        g->addWidget(TxtNumOrdenF3859, fila, 1);
        g->setColumnStretch(0, 1);
    }
    Frame15 = marco(QStringLiteral("Promoción del Sector Agrario"), pagina);
    {
        QGridLayout *g = compacta(Frame15);
        lblAgraria = parrafo(QStringLiteral("¿Está acogido a la Ley Nro. 27360 - Ley que aprueba las normas de "
                                            "promoción del Sector Agrario?"),
                             Frame15, columna());
        g->addWidget(lblAgraria, 0, 0, 1, 2);
        OptAgraria = new OpcionPar(Frame15, QStringLiteral("No"), QStringLiteral("Si"));
        g->addLayout(filaOpciones(OptAgraria), 1, 0, 1, 2);
        // Wraps 90 pixels narrower so the date box fits beside it. pCargaIdent disables this label
        // and MkePeriodo, with the button-face color, on reset and when OptRectifica loads "0"
        // while OptAgraria is unanswered.
        Label1[9] = parrafo(QStringLiteral("Registre la fecha de presentación del formulario de acogimiento (dd/mm/aaaa) :"),
                            Frame15, columna() - 90);
        g->addWidget(Label1[9], 2, 0);
        MkePeriodo = new ui::MaskedDateBox(Frame15);
        MkePeriodo->setObjectName(QStringLiteral("MkePeriodo"));
        g->addWidget(MkePeriodo, 2, 1);
        g->setColumnStretch(0, 1);
    }
    Frame4 = marco(QStringLiteral("Balance de Comprobación"), pagina);
    {
        QGridLayout *g = compacta(Frame4);
        g->addWidget(parrafo(QStringLiteral("¿Es Principal Contribuyente al 31/12/2004 con ingresos gravados de 500 UIT "
                                            "ó más y obligado a declarar Balance de Comprobación según Resolución de "
                                            "Superintendencia que aprueba el presente formulario?"),
                             Frame4, columna()),
                     0, 0);
        OptActEco = new OpcionPar(Frame4, QStringLiteral("No"), QStringLiteral("Si"));
        g->addLayout(filaOpciones(OptActEco), 1, 0);
    }
    // Two columns whose frames fill the page's height.
    auto *izquierda = new QVBoxLayout;
    // Two independent columns of equal stretch; the closing stretches keep each column's frames at
    // the top.
    izquierda->addWidget(Frame12);
    izquierda->addWidget(Frame14);
    izquierda->addStretch();
    auto *derecha = new QVBoxLayout;
    derecha->addWidget(Frame8);
    derecha->addWidget(Frame15);
    derecha->addWidget(Frame4);
    derecha->addStretch();
    auto *h = new QHBoxLayout;
    h->addLayout(izquierda, 1);
    h->addLayout(derecha, 1);
    v->addLayout(h);
    return pagina;
}

QWidget *Frm869::construyeAmazonia()
{
    auto *pagina = new QWidget(SSTab2);
    pagina->setMouseTracking(true);
    auto *v = new QVBoxLayout(pagina);
    v->setContentsMargins(2, 2, 2, 2);
    v->setSpacing(2);

    Frame19 = marco(QStringLiteral("Acogimiento a la Ley de la Amazonía"), pagina);
    {
        QGridLayout *g = compacta(Frame19);
        lblLeyAmazonia = parrafo(QStringLiteral("¿Realiza principalmente las actividades agropecuaria, acuicultura, pesca, "
                                                "turismo, o actividades manufactureras vinculadas al procesamiento, "
                                                "transformación y comercialización de productos primarios provenientes de "
                                                "estas actividades, o a la transformación o extracción forestal?"),
                                 Frame19, columna());
        g->addWidget(lblLeyAmazonia, 0, 0);
        // For a new declaration, pCargaIdent selects index 0 here and in OptUbicAmazonia and runs
        // both click handlers.
        OptLeyAmazonia = new OpcionPar(Frame19, QStringLiteral("No"), QStringLiteral("Si"));
        g->addLayout(filaOpciones(OptLeyAmazonia), 1, 0);
        g->setRowStretch(2, 1);
    }
    Frame21 = marco(QStringLiteral("Contribuyentes ubicados en la Amazonía"), pagina);
    {
        QGridLayout *g = compacta(Frame21);
        lblUbicAmazonia = parrafo(QStringLiteral("¿Se dedica a la actividad de comercio y ha reinvertido no menos del 30% "
                                                 "de su renta neta en obras de infraestructura y/o adquisición de bienes "
                                                 "de capital orientadas a incrementar el nivel de producción?"),
                                  Frame21, columna());
        g->addWidget(lblUbicAmazonia, 0, 0);
        OptUbicAmazonia = new OpcionPar(Frame21, QStringLiteral("No"), QStringLiteral("Si"));
        g->addLayout(filaOpciones(OptUbicAmazonia), 1, 0);
        g->setRowStretch(2, 1);
    }
    auto *h = new QHBoxLayout;
    h->addWidget(Frame19, 1);
    h->addWidget(Frame21, 1);
    v->addLayout(h);

    // Three frames side by side, each a third of the page wide.
    const int tercio = ui::twipsToPixels(9615) / 3 - 30;
    Frame20 = marco(QStringLiteral("Régimen de Amazonía"), pagina);
    auto *r = new QHBoxLayout(Frame20);
    r->setContentsMargins(4, 2, 4, 2);
    r->setSpacing(4);
    Frame28 = marco(QStringLiteral("Domicilio Fiscal"), Frame20);
    {
        QGridLayout *g = compacta(Frame28);
        lblDomFiscal = parrafo(QStringLiteral("¿Su domicilio fiscal se encuentra ubicado en la Amazonía y coincide con "
                                              "el lugar donde tiene su administración y contabilidad?"),
                               Frame28, tercio);
        g->addWidget(lblDomFiscal, 0, 0, 1, 2);
        OptDomFiscal = new OpcionPar(Frame28, QStringLiteral("No"), QStringLiteral("Si"));
        g->addLayout(filaOpciones(OptDomFiscal), 1, 0, 1, 2);
        lblZona = parrafo(QStringLiteral("Señale la Zona a la que corresponde la ubicación de su domicilio"), Frame28,
                          tercio);
        g->addWidget(lblZona, 2, 0, 1, 2);
        // A stored answer of 0 or 1 enables CmdZona1 in pCargaIdent.
        OptZona = new OpcionPar(Frame28, QStringLiteral("Zona 1"), QStringLiteral("Zona 2"));
        g->addLayout(filaOpciones(OptZona, 0), 3, 0, 1, 2);
        Frame29 = marco(QString(), Frame28);
        auto *u = new QHBoxLayout(Frame29);
        u->setContentsMargins(1, 1, 1, 1);
        TxtUbigeo = campo(Frame29, "TxtUbigeo", 0);
        // Read-only, so the geographic code is shown here but never typed.
        TxtUbigeo->setReadOnly(true);
        u->addWidget(TxtUbigeo);
        g->addWidget(Frame29, 4, 0);
        CmdZona1 = boton(QStringLiteral("Ubigeo"), Frame28);
        CmdZona1->setObjectName(QStringLiteral("CmdZona1"));
        g->addWidget(CmdZona1, 4, 1);
        g->setRowStretch(5, 1);
    }
    r->addWidget(Frame28, 1);
    Frame22 = marco(QStringLiteral("Registros Públicos"), Frame20);
    {
        QGridLayout *g = compacta(Frame22);
        const char *const titulos[] = {"Oficina Registral", "Tomo o Ficha", "Folio", "Asiento"};
        // Addresses of the four members, so the loop assigns each new box to its field; the three
        // arrays go by the same index.
        CajaTexto **campos[] = {&TxtOfReg, &TxtFicha, &TxtFolio, &TxtAsiento};
        const char *const nombres[] = {"TxtOfReg", "TxtFicha", "TxtFolio", "TxtAsiento"};
        for (int i = 0; i < 4; ++i) {
            lblRegistro[i] = maqueta::etiqueta(QString::fromUtf8(titulos[i]), Frame22);
            g->addWidget(lblRegistro[i], i, 0);
            *campos[i] = campo(Frame22, nombres[i], 15);
            g->addWidget(*campos[i], i, 1);
        }
        g->setRowStretch(4, 1);
    }
    r->addWidget(Frame22, 1);
    fraActivosFijos = marco(QStringLiteral("Activos Fijos"), Frame20);
    {
        QGridLayout *g = compacta(fraActivosFijos);
        lblActivos[0] = parrafo(QStringLiteral("Monto de activos fijos al 31/12/2004 ubicados en la Amazonía :"),
                                fraActivosFijos, tercio);
        g->addWidget(lblActivos[0], 0, 0);
        // Up to 12 digits, right-aligned, at the width of an amount box.
        TxtActFijAmazonia = campo(fraActivosFijos, "TxtActFijAmazonia", 12);
        TxtActFijAmazonia->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        TxtActFijAmazonia->setFixedWidth(maqueta::anchoImporte(TxtActFijAmazonia));
        g->addWidget(TxtActFijAmazonia, 1, 0, Qt::AlignRight);
        lblActivos[1] = parrafo(QStringLiteral("Recuerde que en la amazonía debe encontrarse como minimo el 70% de sus "
                                               "activos fijos. Dentro de este porcentaje, debe encontrarse la totalidad "
                                               "de los medios de producción"),
                                fraActivosFijos, tercio);
        g->addWidget(lblActivos[1], 2, 0);
        g->setRowStretch(3, 1);
    }
    r->addWidget(fraActivosFijos, 1);
    v->addWidget(Frame20);
    v->addStretch();
    return pagina;
}

// ---- ITF (SSTab1 tab 7) ------------------------------------------------------------------------

QWidget *Frm869::construyeITF()
{
    // Frame18 is the page itself, and it is returned to be wrapped by paginaDe.
    Frame18 = marco(QString(), SSTab1);
    auto *v = new QVBoxLayout(Frame18);
    Frame30 = marco(QStringLiteral("Impuesto a las Transacciones Financieras"), Frame18);
    auto *g = new QGridLayout(Frame30);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    // Boxes 155 to 160 in one column, starting at row 0 and column 0 of Frame30.
    columnaImportes(g, {155, 156, 157, 158, 159, 160}, 0, 0, Frame30);
    g->setColumnStretch(0, 1);
    v->addWidget(Frame30);
    v->addStretch();
    return Frame18;
}

// ---- Detail lists ----------------------------------------------------------------------------

QWidget *Frm869::construyeListaDetalle(ui::QueryGrid *&grilla, std::map<int, QPushButton *> &botones,
                                       const QStringList &captions)
{
    // Builds a page for SSTab4: a read-only grid with single whole-row selection, above a row of
    // buttons. grilla and botones are out-parameters; the buttons are keyed by caption index from
    // 0 and never take Enter by default.
    auto *pagina = new QWidget(SSTab4);
    auto *v = new QVBoxLayout(pagina);
    grilla = new ui::QueryGrid(pagina);
    grilla->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grilla->setSelectionBehavior(QAbstractItemView::SelectRows);
    grilla->setSelectionMode(QAbstractItemView::SingleSelection);
    v->addWidget(grilla, 1);
    auto *h = new QHBoxLayout;
    for (int i = 0; i < captions.size(); ++i) {
        // An entry already under the same key in botones is replaced by the new button.
        botones[i] = boton(captions.at(i), pagina);
        h->addWidget(botones[i]);
    }
    h->addStretch();
    v->addLayout(h);
    return pagina;
}
