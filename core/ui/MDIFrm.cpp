/*
 * Builds and runs the main window. The constructor fills an MDI area with a grey background panel
 * and a framed picture scaled to the viewport, a status bar, four menus and a ten-button toolbar.
 * Every menu item and toolbar button goes through ejecuta, so a thrown error becomes an error box
 * and the window stays open. Most commands first clear the declarant's name on the status bar and
 * set shared globals, then open a fresh modal dialog. Moving the pointer over the background or
 * some toolbar areas also clears that name. Closing runs the end-of-program routine once.
 */
#include "core/ui/MDIFrm.h"

#include "core/data/Configuracion.h"
#include "core/data/ErrorEjecucion.h"
#include "core/data/Globales.h"
#include "core/ui/AbreFormulario.h"
#include "core/ui/Dibujos.h"
#include "core/ui/FrmConsFac.h"
#include "core/ui/FrmConsultas.h"
#include "core/ui/FrmContAbrir.h"
#include "core/ui/FrmContAbrirEnv.h"
#include "core/ui/Inicio.h"
#include "core/ui/Ventanas.h"
#include "core/ui/frmAcercade.h"
#include "platform/components/KRVStatBar.h"
#include "platform/db/Database.h"
#include "platform/files/Files.h"
#include "platform/ui/Help.h"
#include "platform/ui/Hourglass.h"
#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Twips.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <memory>

namespace core {

namespace {
// Set by the constructor and cleared by the destructor; instance() returns it.
MDIFrm *principal = nullptr;

// Each command shows a fresh instance of its dialog and releases it when it closes.
template <class Dialogo, class Prepara>
void muestraNuevo(QWidget *padre, Prepara prepara)
{
    // The unique_ptr deletes the dialog when showModal returns or throws.
    auto dialogo = std::make_unique<Dialogo>(padre);
    // prepara runs before the dialog is shown, so fields such as iOpcion are already set when it
    // opens.
    prepara(*dialogo);
    ui::showModal(dialogo.get());
}

template <class Dialogo>
void muestraNuevo(QWidget *padre)
{
    muestraNuevo<Dialogo>(padre, [](Dialogo &) {});
}

// Toolbar captions, buttons 1 to 10; 6, 8 and 9 have none and do nothing.
const char *const kCaptions[10] = {"Nueva", "Modificar", "Eliminar", "Imprimir", "Salir", "", "Num. Orden", "", "",
                                   "Ayuda"};
} // namespace

MDIFrm::MDIFrm(QWidget *parent)
    : QMainWindow(parent), m_area(new QMdiArea(this)), m_barra(new KRVStatBar(this))
{
    setObjectName(QStringLiteral("MDIFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("971 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2004 e ITF - v 1.0"));
    setWindowIcon(IconoPrograma());
    m_barra->setObjectName(QStringLiteral("BarradeEstadoKRV1"));
    m_barra->setFixedHeight(ui::twipsToPixels(360));
    setCentralWidget(m_area);
    setStatusBar(m_barra);
    creaMenus();
    creaBarra();
    creaFondo();
    // Moving the pointer over the background clears the declarant's name.
    setMouseTracking(true);
    // Registered last, once menus, toolbar and background exist.
    principal = this;
}

void MDIFrm::creaMenus()
{
    struct Item {
        const char *texto;
        void (MDIFrm::*accion)();
    };
    auto menu = [this](const char *titulo, std::initializer_list<Item> items) {
        QMenu *m = menuBar()->addMenu(QString::fromUtf8(titulo));
        for (const Item &i : items) {
            // An entry with a null action becomes a separator; its text is ignored.
            if (!i.accion)
                m->addSeparator();
            else
                connect(m->addAction(QString::fromUtf8(i.texto)), &QAction::triggered, this,
                        [this, a = i.accion] { ejecuta(a); });
        }
    };
    menu("&Declaraciones", {{"&Nueva", &MDIFrm::mnuNueva_Click},
                            {"&Modificar", &MDIFrm::mnuModificar_Click},
                            {"&Eliminar", &MDIFrm::mnuEliminar_Click},
                            {"-", nullptr},
                            {"&Imprimir", &MDIFrm::mnuImprimir_Click},
                            {"-", nullptr},
                            {"&Salir", &MDIFrm::mnuSalir_Click}});
    menu("Declaraciones &Enviadas", {{"&Registrar número de orden", &MDIFrm::mnuRegistrarOrden_Click},
                                     {"&Eliminar", &MDIFrm::mnuEliminarEnviada_Click},
                                     {"-", nullptr},
                                     {"&Imprimir", &MDIFrm::mnuImprimirEnviada_Click}});
    menu("&Consultas", {{"&Número Indice Base 1994", &MDIFrm::mnuNumeroIndice_Click},
                        {"&Bancos", &MDIFrm::mnuBancos_Click},
                        {"&Paises", &MDIFrm::mnuPaises_Click},
                        {"&UIT", &MDIFrm::mnuUIT_Click}});
    menu("&Ayuda", {{"&Contenido", &MDIFrm::mnuContenido_Click},
                    {"-", nullptr},
                    {"Acerca &de KRV", &MDIFrm::mnuAcercade_Click}});
}

void MDIFrm::creaBarra()
{
    // The toolbar height is 360 twips plus 4 pixels, which is 28 pixels at 15 twips per pixel.
    m_barraHerramientas = addToolBar(QStringLiteral("tlbMenu"));
    m_barraHerramientas->setObjectName(QStringLiteral("tlbMenu"));
    m_barraHerramientas->setMovable(false);
    m_barraHerramientas->setFloatable(false);
    m_barraHerramientas->setIconSize(QSize(16, 16));
    m_barraHerramientas->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_barraHerramientas->setContextMenuPolicy(Qt::PreventContextMenu);
    m_barraHerramientas->setFixedHeight(ui::twipsToPixels(360) + 4);
    m_barraHerramientas->setMouseTracking(true);
    m_barraHerramientas->installEventFilter(this);
    for (int i = 0; i < 10; ++i) {
        // Toolbar icons and captions are numbered from 1, so slot i holds button i + 1.
        QAction *a = m_barraHerramientas->addAction(IconoBarra(i + 1), QString::fromLatin1(kCaptions[i]));
        a->setObjectName(QStringLiteral("tlbMenu_%1").arg(i + 1));
        m_botones[size_t(i)] = a;
        connect(a, &QAction::triggered, this, [this, i] {
            ejecuta([this, i] { tlbMenu_ButtonClick(i + 1); });
        });
        // The buttons take the moves over them: the toolbar's rule is tested here too.
        QWidget *boton = m_barraHerramientas->widgetForAction(a);
        // Each button also gets the filter, because moves over a button reach the button and not
        // the toolbar. Buttons with a caption are sized to the text width plus the 16-pixel icon
        // plus 14: a caption 40 pixels wide gives a 70-pixel button.
        boton->setMouseTracking(true);
        boton->installEventFilter(this);
        // Compact buttons, so that all ten fit the window's width.
        if (kCaptions[i][0] == 0)
            boton->setFixedWidth(ui::twipsToPixels(360));
        else
            boton->setFixedWidth(boton->fontMetrics().horizontalAdvance(a->text()) + 16 + 14);
    }
}

void MDIFrm::creaFondo()
{
    // Picture2: light grey, holding the stretched background picture with its border.
    m_picture2 = new QWidget(m_area->viewport());
    m_picture2->setObjectName(QStringLiteral("Picture2"));
    m_picture2->setAutoFillBackground(true);
    QPalette gris = m_picture2->palette();
    gris.setColor(QPalette::Window, QColor(0xe0, 0xe0, 0xe0));
    m_picture2->setPalette(gris);
    m_imgFondo = new QLabel(m_picture2);
    m_imgFondo->setObjectName(QStringLiteral("imgFondo"));
    m_imgFondo->setFrameShape(QFrame::Box);
    m_imgFondo->setScaledContents(true);
    // The viewport, both background widgets and the window itself all report moves here; the
    // viewport also reports its resizes.
    for (QWidget *w : {static_cast<QWidget *>(m_area->viewport()), m_picture2, static_cast<QWidget *>(m_imgFondo),
                       static_cast<QWidget *>(this)}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

QToolButton *MDIFrm::Boton(int indice) const
{
    // Out-of-range indices give nullptr; callers in this file pass only 1 to 10.
    if (indice < 1 || indice > 10)
        return nullptr;
    return qobject_cast<QToolButton *>(m_barraHerramientas->widgetForAction(m_botones[size_t(indice - 1)]));
}

bool MDIFrm::sobreBotonQueConserva(int x) const
{
    // Over buttons 1, 2, 3, 4, 6 and 8 the name is kept. Over the other buttons or the gaps
    // between them it is cleared.
    for (int indice : {1, 2, 3, 4, 6, 8}) {
        const QRect r = Boton(indice)->geometry();
        // A button at left 100 with width 50 counts for x from 100 through 150.
        if (x >= r.left() && x <= r.left() + r.width())
            return true;
    }
    return false;
}

bool MDIFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Each resize stretches the grey panel over the whole viewport and rebuilds the picture for
    // the new size.
    if (event->type() == QEvent::Resize && watched == m_area->viewport()) {
        const QRect todo = m_area->viewport()->rect();
        m_picture2->setGeometry(todo);
        // The picture sits 8 pixels inside the panel on every side.
        m_imgFondo->setGeometry(todo.adjusted(8, 8, -8, -8));
        m_imgFondo->setPixmap(Fondo(m_imgFondo->size()));
    } else if (event->type() == QEvent::MouseMove) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w == m_barraHerramientas || (w && w->parentWidget() == m_barraHerramientas)) {
            // Positions arrive in the watched widget's own coordinates, so they are mapped to
            // toolbar coordinates before being compared with button geometries.
            const QPoint enBarra = w->mapTo(m_barraHerramientas, static_cast<QMouseEvent *>(event)->position().toPoint());
            if (!sobreBotonQueConserva(enBarra.x()))
                borraNombre();
        } else if (w == m_area->viewport() || w == m_picture2 || w == m_imgFondo) {
            borraNombre();
        } else if (w == this) {
            // Moves over a child reach the window too, when the child lets them through.
            if (!childAt(static_cast<QMouseEvent *>(event)->position().toPoint()))
                borraNombre();
        }
    }
    // The event is never consumed here; it always continues to the base class.
    return QMainWindow::eventFilter(watched, event);
}

void MDIFrm::ejecuta(const std::function<void()> &comando)
{
    // A failure of a dialog is shown, never left to end the program.
    try {
        comando();
    } catch (const std::exception &e) {
        // The box shows the error number, then the description on the next line.
        const ErrorEjecucion error = ErrorDe(e);
        ui::MsgBox(QString::number(error.numero) + QChar(10) + error.descripcion, ui::vbOKOnly | ui::vbCritical,
                   QStringLiteral("Error"));
    }
}

void MDIFrm::ejecuta(void (MDIFrm::*comando)())
{
    // Lets menu entries store a member pointer and still pass through the same error handling.
    ejecuta([this, comando] { (this->*comando)(); });
}

void MDIFrm::borraNombre()
{
    m_barra->setRazonsocial(QString());
}

void MDIFrm::tlbMenu_ButtonClick(int indice)
{
    switch (indice) {
    case 1: mnuNueva_Click(); break;
    case 2: mnuModificar_Click(); break;
    case 3: mnuEliminar_Click(); break;
    case 4: mnuImprimir_Click(); break;
    case 5: mnuSalir_Click(); break;
    case 7: mnuRegistrarOrden_Click(); break;
    case 10: MostrarHelp(); break;
    default: break; // 6, 8 and 9 do nothing
    }
}

void MDIFrm::mnuNueva_Click()
{
    borraNombre();
    // Nueva sets option 0 and opens the declaration directly, with no list dialog.
    giOpcionMenu = 0;
    AbreDeclaracion(0, {});
}

void MDIFrm::mnuModificar_Click()
{
    borraNombre();
    giOpcionMenu = 1;
    // iOpcion 1 is set on the fresh instance before it is shown.
    muestraNuevo<FrmContAbrir>(this, [](FrmContAbrir &f) { f.iOpcion = 1; });
}

void MDIFrm::mnuEliminar_Click()
{
    borraNombre();
    // Eliminar sets iOpcion 3 on the instance and leaves giOpcionMenu as it was.
    muestraNuevo<FrmContAbrir>(this, [](FrmContAbrir &f) { f.iOpcion = 3; });
}

void MDIFrm::mnuImprimir_Click()
{
    borraNombre();
    // gbHistorico false selects the stored declarations; the sent-declarations print sets it to
    // true.
    gbHistorico = false;
    AbreImpresion(false);
}

void MDIFrm::mnuRegistrarOrden_Click()
{
    borraNombre();
    giOpcionMenu = 1;
    muestraNuevo<FrmContAbrirEnv>(this);
}

void MDIFrm::mnuEliminarEnviada_Click()
{
    borraNombre();
    giOpcionMenu = 3;
    // The same dialog serves registration (giOpcionMenu 1) and deletion (3) of sent declarations.
    muestraNuevo<FrmContAbrirEnv>(this);
}

void MDIFrm::mnuImprimirEnviada_Click()
{
    borraNombre();
    gbHistorico = true;
    AbreImpresion(true);
}

void MDIFrm::mnuNumeroIndice_Click()
{
    borraNombre();
    muestraNuevo<FrmConsFac>(this);
}

void MDIFrm::mnuBancos_Click()
{
    borraNombre();
    giOpcionMenu = 1;
    // Bancos, Paises and UIT share FrmConsultas and differ only by giOpcionMenu 1, 2 and 3.
    muestraNuevo<FrmConsultas>(this);
}

void MDIFrm::mnuPaises_Click()
{
    borraNombre();
    giOpcionMenu = 2;
    muestraNuevo<FrmConsultas>(this);
}

void MDIFrm::mnuUIT_Click()
{
    borraNombre();
    giOpcionMenu = 3;
    muestraNuevo<FrmConsultas>(this);
}

void MDIFrm::mnuContenido_Click()
{
    MostrarHelp();
}

void MDIFrm::MostrarHelp()
{
    borraNombre();
    ui::showHelpContents();
}

void MDIFrm::mnuAcercade_Click()
{
    muestraNuevo<frmAcercade>(this);
}

MDIFrm::~MDIFrm()
{
    // Cleared only if it still points here, so a later main window stays registered.
    if (principal == this)
        principal = nullptr;
}

MDIFrm *MDIFrm::instance()
{
    return principal;
}

bool MDIFrm::MDIForm_Load()
{
    gsFormulario = QStringLiteral("0971");
    gsPeriodo = QStringLiteral("2004");
    // Position and size are in twips: a width of 9720 gives 648 pixels at 15 twips per pixel.
    PosicionaFormulario(this, -60, -60, 7320, 9720);
    // No minimise or maximise box, only the close box. Set before the first
    // show: changing the flags of a shown window hides it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    // The window is shown before the settings and the database are read, so the hourglass and any
    // error box appear over it.
    show();
    ui::Hourglass reloj;
    if (!LeeConfiguracion())
        return false;
    // Short-circuit: UnaCopiaPorBase runs only after the database has opened.
    if (!AbreBaseDatos() || !UnaCopiaPorBase())
        return false;
    // The help path is built from the system path read with the settings, so it must follow
    // LeeConfiguracion.
    ui::setHelpFile(files::resolvePath(gsRutaSistema + QStringLiteral("0971/tarvin.hlp")));
    ActualizaBarraEstado(QString(), QString(), gsPeriodo, gsFormulario);
    return true;
}

void MDIFrm::mnuSalir_Click()
{
    // The database is closed before close(), which leads on to closeEvent and the end of the
    // program.
    if (gdbDatos)
        gdbDatos->Close();
    close();
}

void MDIFrm::closeEvent(QCloseEvent *event)
{
    // The close is ignored only if Cancel comes back nonzero.
    int Cancel = 0;
    MDIForm_Unload(Cancel);
    if (Cancel)
        event->ignore();
    else
        event->accept();
}

void MDIFrm::MDIForm_Unload(int &)
{
    // m_descargado makes FinPrograma run only once, even if closeEvent arrives again.
    if (m_descargado)
        return;
    m_descargado = true;
    FinPrograma();
}

} // namespace core
