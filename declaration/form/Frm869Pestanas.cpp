// The frame of the declaration form: tab entry, paging, default help lines, activation and
// the form-level events.

#include "declaration/form/Frm869.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "core/ui/Ventanas.h"
#include "declaration/form/ComboBloqueable.h"
#include "declaration/form/OrigenDatos.h"
#include "declaration/store/Almacen.h"
#include "declaration/store/MuestraFallo.h"
#include "platform/db/Sql.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/OpcionPar.h"
#include "platform/ui/QueryGrid.h"
#include "platform/ui/TabbedDialog.h"
#include "platform/ui/Twips.h"
#include "registers/ListaNoDomiciliados.h"
#include "platform/vb/Runtime.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

namespace {

// Runs the pending events the given number of times, so that queued tab switches, visibility
// changes and repaints land before the next step of an entry.
void eventosPendientes(int veces = 1)
{
    for (int i = 0; i < veces; ++i)
        QCoreApplication::processEvents();
}

// Tab entry's focus moves skip a control that cannot take the focus now.
void enfoca(QWidget *control, const QWidget *form)
{
    if (control && control->isEnabled() && control->isVisibleTo(form))
        control->setFocus(Qt::OtherFocusReason);
}

// Caps how deeply the SSTab1 and SSTab4 entries may nest. They reach each other: SSTab1's page 5
// focuses SSTab4's bar, and SSTab4's page 3 runs SSTab1's entry. Each entry counts itself in
// m_profundidadEntrada.
constexpr int kMaxEntradas = 8; // nested tab entries (A -> SSTab4 -> C -> A) end well before this

} // namespace

// ---- Wiring ----------------------------------------------------------------------------------

void Frm869::conectaPestanas()
{
    // All four strips are wired the same way: the focus reaching the bar and tabChosen both lead
    // to the strip's entry method.
    for (ui::TabbedDialog *tabs : {SSTab1, SSTab2, SSTab3, SSTab4}) {
        QTabBar *barra = tabs->tabBar();
        // A click on a tab gives its bar the focus, which runs the entry logic.
        barra->setFocusPolicy(Qt::StrongFocus);
        barra->installEventFilter(this);
        // Every way the user takes to another tab enters it, as the focus reaching the strip does:
        // a click while the strip has the focus already, the arrow keys, the access keys, Ctrl+Tab.
        connect(tabs, &ui::TabbedDialog::tabChosen, this, [this, tabs] { encolaEntrada(tabs); });
    }
    // A page change in SSTab4 also runs SSTab4_Click. That re-enters SSTab1's entry and, for a
    // historical declaration, reloads the non-domiciled page.
    connect(SSTab4, &QTabWidget::currentChanged, this, [this] { SSTab4_Click(); });

    connect(VScroll1, &QScrollBar::valueChanged, this, [this] { VScroll1_Change(); });
    connect(VScroll2, &QScrollBar::valueChanged, this, [this] { VScroll2_Change(); });
    connect(HScrollSocios, &QScrollBar::valueChanged, this, [this] { HScrollSocios_Change(); });

    // Mouse moves over these frames reach eventFilter, which restores the default help lines.
    for (auto &[i, f] : frame1)
        f->installEventFilter(this);
    Frame17->installEventFilter(this);

    connect(CmdGrabar, &QPushButton::clicked, this, [this] { CmdGrabar_Click(); });
    connect(CmdValidar, &QPushButton::clicked, this, [this] { CmdValidar_Click(); });
    connect(CmdCancelar, &QPushButton::clicked, this, [this] { CmdCancelar_Click(); });

    // Index -1, reached when the list is emptied or a failed check clears the choice, runs no
    // choice handler. Without this, CmbRuc_Click would run for a cleared choice.
    connect(CmbRuc, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            CmbRuc_Click();
    });
    connect(TxtRazon, &QLineEdit::textChanged, this, [this] { TxtRazon_Change(); });
    connect(TxtUbigeo, &QLineEdit::textChanged, this, [this] { TxtUbigeo_Change(); });
}

// Maps a watched object to the strip whose bar it is. It gives nullptr for frames and boxes, so
// their focus events start no entry.
QTabWidget *Frm869::pestanasDeBarra(const QObject *barra) const
{
    for (QTabWidget *tabs : {SSTab1, SSTab2, SSTab3, SSTab4})
        if (tabs->tabBar() == barra)
            return tabs;
    return nullptr;
}

// Keeps one pending flag per strip (1 to 4), so several requests in one event turn, such as a
// click's FocusIn plus tabChosen, run the entry once. Any widget other than SSTab1 to SSTab3
// counts as 4.
void Frm869::encolaEntrada(QTabWidget *tabs)
{
    const int i = tabs == SSTab1 ? 1 : tabs == SSTab2 ? 2 : tabs == SSTab3 ? 3 : 4;
    if (m_entradaPendiente[i])
        return;
    m_entradaPendiente[i] = true;
    // After the press that gave the focus has switched the tab.
    QTimer::singleShot(0, this, [this, tabs, i] {
        m_entradaPendiente[i] = false;
        ejecutaEntrada(tabs);
    });
}

void Frm869::ejecutaEntrada(QTabWidget *tabs)
{
    if (tabs == SSTab1)
        SSTab1_GotFocus();
    else if (tabs == SSTab2)
        SSTab2_GotFocus();
    else if (tabs == SSTab3)
        SSTab3_GotFocus();
    else if (tabs == SSTab4)
        SSTab4_GotFocus();
}

// Only FocusIn on a tab bar and MouseMove over Frame17 or a group box are handled here. Every
// event still goes on to filtroCasillas.
bool Frm869::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        if (QTabWidget *tabs = pestanasDeBarra(watched)) {
            const auto razon = static_cast<QFocusEvent *>(event)->reason();
            // A click or an access key: after it has turned the page.
            if (razon == Qt::MouseFocusReason || razon == Qt::ShortcutFocusReason)
                encolaEntrada(tabs);
            else if (razon != Qt::ActiveWindowFocusReason && razon != Qt::PopupFocusReason)
                ejecutaEntrada(tabs);
        }
        break;
    case QEvent::MouseMove:
        if (watched == Frame17 || qobject_cast<QGroupBox *>(watched))
            Form_MouseMove();
        break;
    default:
        break;
    }
    return filtroCasillas(watched, event);
}

// ---- A. Tab entry ------------------------------------------------------------------------------

QString Frm869::rucDeclarante(bool textoEntero) const
{
    // A new declaration (iAccion 0) takes the RUC from the first 11 characters of the list's text,
    // e.g. "20123456789" out of "20123456789       NAME". Otherwise it comes from TxtNumRuc, cut
    // to 11 characters unless textoEntero is set.
    if (iAccion == 0)
        return core::Trim(vb::Left(CmbRuc->currentText(), 11));
    return core::Trim(textoEntero ? TxtNumRuc->text() : vb::Left(TxtNumRuc->text(), 11));
}

void Frm869::SSTab1_GotFocus()
{
    // The Salida guard lowers the depth on every return, including the early one after a failed
    // ValidaContForm1.
    if (m_profundidadEntrada >= kMaxEntradas)
        return;
    ++m_profundidadEntrada;
    struct Salida {
        int &p;
        ~Salida() { --p; }
    } salida{m_profundidadEntrada};

    // The busy pointer for the entry; a failed gate ends it too.
    const ui::Hourglass ocupado;
    // Clears both default buttons, so Enter on another page presses neither. SSTab4's page 3 sets
    // cmdNoDomic's again.
    cmdPerdida[0]->setDefault(false);
    cmdNoDomic[0]->setDefault(false);
    const QString ruc = rucDeclarante();

    const int t = SSTab1->currentIndex();
    if (t == 0) {
        frame1[1]->setVisible(true);
        frame1[2]->setVisible(true);
        frame1[4]->setVisible(true);
        iTabActual = 0;
        setHelpContext(SSTab1, 1037);
    } else if (t >= 1 && t <= 6) {
        // The income-tax pages are checked only for an original declaration, or for a
        // rectification whose income-tax scope is ticked. Otherwise pages 1 to 6 open without
        // ValidaContForm1.
        const bool declaraRenta =
            OptRectifica->seleccionado(0) || (OptRectifica->seleccionado(1) && ChkRenta->isChecked());
        if (declaraRenta && !ValidaContForm1())
            return; // the check has shown its message and moved back
        switch (t) {
        case 1:
            iTabActual = 1;
            eventosPendientes();
            setHelpContext(SSTab1, 1032);
            eventosPendientes();
            for (int i : {1, 6, 7}) {
                frame1[i]->setVisible(false);
                frame1[i]->setVisible(true);
            }
            // Focuses the first box of whichever balance page VScroll1 has shown: Frame26 holds
            // 300, Frame34 holds 316.
            if (!Frame26->isHidden())
                enfoca(box(300), this);
            else if (!Frame34->isHidden())
                enfoca(box(316), this);
            setHelpContext(SSTab1, 1032);
            // The balance grid is bound to the whole TMPF971BALANCE table, with no declarant
            // filter.
            EnlazaGrilla(dtaBalanceAPP, QStringLiteral("SELECT * FROM TMPF971BALANCE "));
            break;
        case 2:
            frame1[2]->setVisible(true);
            iTabActual = 2;
            enfoca(box(103), this);
            setHelpContext(SSTab1, 1031);
            break;
        case 3:
            iTabActual = 3;
            if (!frame1[3]->isHidden() && boxEnabled(123))
                enfoca(box(123), this);
            setHelpContext(SSTab1, 1029);
            break;
        case 4:
            iTabActual = 4;
            // Focuses the first open box among 137, 141, 144 and 145. With 137 closed, 141 gets
            // the focus.
            for (int n : {137, 141, 144, 145}) {
                if (boxEnabled(n)) {
                    enfoca(box(n), this);
                    break;
                }
            }
            // A closed 137 is emptied for a current declaration. A historical one keeps its stored
            // value.
            if (!boxEnabled(137) && !bHistorico)
                setBoxText(137, QString());
            setHelpContext(SSTab1, 1030);
            break;
        case 5: {
            iTabActual = 5;
            setHelpContext(SSTab1, 1038);
            // The setFocus reaches eventFilter with OtherFocusReason, so SSTab4's entry runs here,
            // nested and counted by the depth cap, before TxtNombreA takes the focus below.
            enfoca(SSTab4->tabBar(), this);
            // The key selects the declarant's rows (document type 6) of the session's period and
            // form. Every value is escaped before it is joined in.
            const QString clave = QStringLiteral("WHERE TIP_DOC_D=6 and DOC_ID_D = '") + db::sqlEscape(ruc)
                                  + QStringLiteral("' AND ") + QStringLiteral("PERIODO = '")
                                  + db::sqlEscape(core::gsPeriodo) + QStringLiteral("' AND FORMULARIO = '")
                                  + db::sqlEscape(core::gsFormulario) + QStringLiteral("'");
            EnlazaGrilla(dtaDistribucionUtilidades,
                         QStringLiteral("SELECT * FROM TMPF971REDUIT ") + clave);
            EnlazaGrilla(dtaVehiculos, QStringLiteral("SELECT * FROM TMPF971VEHIC ") + clave);
            enfoca(TxtNombreA, this);
            break;
        }
        default:
            break;
        }
    } else if (t == 7) {
        setHelpContext(SSTab1, 1040);
    }
}

void Frm869::SSTab2_GotFocus()
{
    // SSTab2's entry only sets its help context.
    setHelpContext(SSTab2, 1037);
}

// ---- B. Financial statements -------------------------------------------------------------------

void Frm869::SSTab3_GotFocus()
{
    // Records the page in iTabActual and focuses the first box of whichever half of that page is
    // visible. For page 0, box 300 gets the focus only when it is enabled.
    switch (SSTab3->currentIndex()) {
    case 0:
        iTabActual = 0;
        if (!Frame26->isHidden()) {
            if (boxEnabled(300))
                enfoca(box(300), this);
        } else if (!Frame34->isHidden()) {
            enfoca(box(316), this);
        }
        break;
    case 1:
        iTabActual = 1;
        if (!Frame35->isHidden())
            enfoca(box(331), this);
        else if (!Frame36->isHidden())
            enfoca(box(344), this);
        break;
    case 2:
        iTabActual = 2;
        enfoca(box(461), this);
        break;
    default:
        break;
    }
    setHelpContext(SSTab3, 1032);
}

// ---- C. Complementary information --------------------------------------------------------------

QString Frm869::sqlNoDomiciliados() const
{
    // A historical declaration reads the H table and also filters on its correlative. Both join
    // PARAM list 976 to get the country name, cut to 30 characters.
    const QString tabla = bHistorico ? QStringLiteral(" FROM HF971NODOMIC AS A, PARAM AS B ")
                                     : QStringLiteral(" FROM F971NODOMIC AS A, PARAM AS B ");
    const QString correl = bHistorico ? QStringLiteral(" AND CORREL='") + db::sqlEscape(sCorrel) + QStringLiteral("'")
                                      : QString();
    return QStringLiteral("SELECT A.Beneficiario, A.cod_pais, A.direccion, A.tipo_doc, A.nro_doc,")
           + QStringLiteral(" A.No_retencion, A.retencion, A.mto_retenido, MID(B.FUNCION,1,30) AS PAIS") + tabla
           + QStringLiteral(" WHERE DOC_ID_D='") + db::sqlEscape(rucDeclarante()) + QStringLiteral("'")
           + QStringLiteral(" AND TIP_DOC_D=6") + QStringLiteral(" AND PERIODO='") + db::sqlEscape(core::gsPeriodo)
           + QStringLiteral("'") + QStringLiteral(" AND FORMULARIO='") + db::sqlEscape(core::gsFormulario)
           + QStringLiteral("'") + QStringLiteral(" AND SEMANA=0") + correl
           + QStringLiteral(" AND B.NUMERO='976' AND B.ARGUMENTO = cod_pais ") + QStringLiteral(" ORDER BY A.Beneficiario");
}

void Frm869::SSTab4_GotFocus()
{
    if (m_profundidadEntrada >= kMaxEntradas)
        return;
    ++m_profundidadEntrada;
    struct Salida {
        int &p;
        ~Salida() { --p; }
    } salida{m_profundidadEntrada};

    cmdPerdida[0]->setDefault(false);
    cmdNoDomic[0]->setDefault(false);
    // Pages 2 and any unnamed page return at once and leave iTabActual as it was.
    switch (SSTab4->currentIndex()) {
    case 0:
        iTabActual = 0;
        enfoca(TxtNombreA, this);
        setHelpContext(SSTab4, 1038);
        return;
    case 1:
        iTabActual = 1;
        setHelpContext(SSTab4, 1041);
        return;
    case 4:
        iTabActual = 4;
        setHelpContext(SSTab4, 1042);
        return;
    case 5:
        iTabActual = 5;
        enfoca(cboTipoSocio240, this);
        return;
    case 3:
        break;
    default:
        return;
    }
    // SSTab1's entry, with its check, runs only when arriving from another page. Once iTabActual
    // is 3, a repeated focus on the same page skips it.
    if (iTabActual != 3)
        SSTab1_GotFocus();
    iTabActual = 3;
    EnlazaGrilla(dtaNoDomiciliados, sqlNoDomiciliados());
    totalesNoDomiciliados();
    // The pending events are processed before and after making the add button the default, so it
    // is set only after the binding and totals have settled.
    eventosPendientes(2);
    cmdNoDomic[0]->setDefault(true); // Enter adds a beneficiary
    eventosPendientes();
    setHelpContext(SSTab4, 1036);
}

void Frm869::SSTab4_Click()
{
    // Five rounds of events let the page change finish before SSTab1's entry and the historical
    // reload run.
    eventosPendientes(5);
    SSTab1_GotFocus();
    if (bHistorico)
        CargaNoDomiciliados();
}

// Binds the same pages as SSTab4_GotFocus (0 and 3) but never runs SSTab1's entry, so no depth is
// counted. Other pages do nothing.
void Frm869::CargaNoDomiciliados()
{
    switch (SSTab4->currentIndex()) {
    case 0:
        iTabActual = 0;
        enfoca(TxtNombreA, this);
        setHelpContext(SSTab4, 1038);
        break;
    case 3:
        iTabActual = 3;
        EnlazaGrilla(dtaNoDomiciliados, sqlNoDomiciliados());
        totalesNoDomiciliados();
        cmdNoDomic[0]->setDefault(true);
        setHelpContext(SSTab4, 1036);
        break;
    default:
        break;
    }
}

// ---- G. Grids -----------------------------------------------------------------------------------

void Frm869::totalesNoDomiciliados()
{
    // Also for an empty list, whose binding moves no cell.
    try {
        m_noDomiciliados->CalculaTotales();
    } catch (...) {
        // Any failure is shown rather than thrown, so the totals never break the entry that asked
        // for them.
        declaracion::MuestraFallo(std::current_exception());
    }
}

void Frm869::EnlazaGrilla(OrigenDatos *origen, const QString &sql)
{
    // The query is also left in the shared gsSQL, which therefore holds the last grid query bound.
    core::gsSQL = sql;
    origen->RecordSource = core::gsSQL;
    origen->DatabaseName = core::gsRutaBD;
    // One read gives the rows and their count; the original refreshed several times to learn it.
    try {
        origen->Refresh();
    } catch (...) {
        // Run from a tab's entry: a failing query must not cross its event. The grid keeps its rows.
        declaracion::MuestraFallo(std::current_exception());
    }
    // The grid is repainted even after a failed read, showing the rows it kept.
    origen->grilla()->viewport()->update();
}

// ---- D. Paging ----------------------------------------------------------------------------------

namespace {

// A balance-sheet page: at 1 its first frame, else its second one, moved to the first one's place.
void paginaBalance(const QScrollBar *barra, QWidget *primera, QWidget *segunda)
{
    // Only value 1 shows the first frame. Any other value shows the second at 1080 by 120 twips;
    // e.g. VScroll1 at 2 shows Frame34 there.
    const bool enPrimera = barra->value() == 1;
    primera->setVisible(enPrimera);
    segunda->setVisible(!enPrimera);
    if (!enPrimera)
        segunda->move(ui::twipsToPixels(1080), ui::twipsToPixels(120));
}

} // namespace

void Frm869::VScroll1_Change()
{
    paginaBalance(VScroll1, Frame26, Frame34);
}

void Frm869::VScroll2_Change()
{
    paginaBalance(VScroll2, Frame35, Frame36);
}

void Frm869::HScrollSocios_Change()
{
    // By page: the frames shown and their left edges in twips; the others named are hidden,
    // and a frame not named keeps its place.
    struct Pagina {
        std::vector<std::pair<QWidget *, int>> mostrados;
        std::vector<QWidget *> ocultos;
    };
    // For example, value 3 places fraSoc03 at 0, fraSoc04 at 3870 and fraSoc05 at 4870 twips, and
    // hides fraSoc01 and fraSoc02. Only the left edge moves; each frame keeps its top.
    const Pagina paginas[] = {
        {{{fraSoc01, 0}, {fraSoc02, 3120}, {fraSoc03, 4740}}, {fraSoc04, fraSoc05}},
        {{{fraSoc02, 0}, {fraSoc03, 1635}}, {fraSoc01, fraSoc04, fraSoc05}},
        {{{fraSoc03, 0}, {fraSoc04, 3870}, {fraSoc05, 4870}}, {fraSoc01, fraSoc02}},
        {{{fraSoc04, 0}, {fraSoc05, 1000}}, {fraSoc01, fraSoc02, fraSoc03}},
    };
    const int valor = HScrollSocios->value();
    // A value outside 1 to 4 leaves every frame as it is.
    if (valor < 1 || valor > 4)
        return;
    const Pagina &pagina = paginas[valor - 1];
    for (QWidget *w : pagina.ocultos)
        w->setVisible(false);
    for (const auto &[w, left] : pagina.mostrados) {
        w->move(ui::twipsToPixels(left), w->y());
        w->setVisible(true);
    }
}

// ---- E. Default help lines ----------------------------------------------------------------------

void Frm869::Form_MouseMove()
{
    ayudaPorDefecto();
}

// ---- F. Activation and the form's events --------------------------------------------------------

void Frm869::Form_Activate()
{
    // Without unsaved changes, the status bar shows the stored declarant. A historical declaration
    // on the first page starts at the first order number.
    if (!AlgunCambio) {
        if (bHistorico && iTabActual == 0)
            enfoca(TxtNumOrdenE[0], this);
        core::ActualizaBarraEstado(sRuc, sRazon, core::gsPeriodo, core::gsFormulario);
    }
    eventosPendientes();
    // The focus goes where each action starts: the declarant list for a new declaration, the phone
    // for action 1.
    if (iAccion == 0)
        enfoca(CmbRuc, this);
    else if (iAccion == 1)
        enfoca(TxtTelefono, this);
    // The geographic code is copied back from the shared value on each activation.
    TxtUbigeo->setText(core::gsUbigeo);
    // SSTab1's tab 6 is hidden again on each activation.
    SSTab1->setTabVisible(6, false);
    eventosPendientes(3);
}

void Frm869::Form_Click()
{
    // A new declaration shows no declarant in the status bar, action 1 shows the stored one, and
    // any other action leaves the bar unchanged.
    if (iAccion == 0)
        core::ActualizaBarraEstado(QString(), QString(), core::gsPeriodo, core::gsFormulario);
    else if (iAccion == 1)
        core::ActualizaBarraEstado(sRuc, sRazon, core::gsPeriodo, core::gsFormulario);
}

void Frm869::Form_Unload()
{
    // Only action 1 re-enables the visible FrmContAbrir windows, matched by class or by object
    // name.
    if (iAccion != 1)
        return;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if ((w->inherits("FrmContAbrir") || w->objectName() == QLatin1String("FrmContAbrir")) && !w->isHidden())
            w->setEnabled(true);
    }
}

void Frm869::setVisible(bool visible)
{
    // The first show runs the store's Load. A failure rejects on the next event turn rather than
    // inside setVisible. Later calls pass straight through.
    if (visible && !m_cargado) {
        m_cargado = true;
        // The Load runs before the form shows. A failed one has shown its error: the form
        // closes without showing.
        if (!almacen().Form_Load()) {
            QTimer::singleShot(0, this, [this] { done(QDialog::Rejected); });
            return;
        }
        QDialog::setVisible(true);
        // The activation is queued so that it runs after the dialog has been shown.
        QTimer::singleShot(0, this, [this] { Form_Activate(); });
        return;
    }
    QDialog::setVisible(visible);
}

void Frm869::done(int r)
{
    // Every close that goes through done runs Form_Unload first.
    Form_Unload();
    QDialog::done(r);
}

void Frm869::reject()
{
    // Esc does not close the form: only its buttons do.
}

void Frm869::closeEvent(QCloseEvent *event)
{
    // The window's close box leaves as Salir does.
    event->ignore();
    // The close is ignored here. Whether the form closes is left to CmdCancelar_Click.
    CmdCancelar_Click();
}

void Frm869::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over the form's own surface restore the default help lines, as the filtered frames do.
    Form_MouseMove();
    QDialog::mouseMoveEvent(event);
}

void Frm869::mousePressEvent(QMouseEvent *event)
{
    // A press on the form's surface refreshes the status bar before the dialog handles it.
    Form_Click();
    QDialog::mousePressEvent(event);
}

