#include "core/ui/MDIFrm.h"

#include "core/data/Configuracion.h"
#include "core/data/Globales.h"
#include "core/ui/Inicio.h"
#include "core/ui/Ventanas.h"
#include "platform/components/KRVStatBar.h"
#include "platform/db/Database.h"
#include "platform/files/Files.h"
#include "platform/ui/Help.h"
#include "platform/ui/Hourglass.h"

#include <QCloseEvent>
#include <QMdiArea>

namespace core {

namespace {
MDIFrm *principal = nullptr;
}

MDIFrm::MDIFrm(QWidget *parent)
    : QMainWindow(parent), m_area(new QMdiArea(this)), m_barra(new KRVStatBar(this))
{
    setObjectName(QStringLiteral("MDIFrm"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("971 Declaración Pago Anual Impuesto a la Renta 3ra. Categoría 2004 e ITF - v 1.0"));
    m_barra->setObjectName(QStringLiteral("BarradeEstadoKRV1"));
    setCentralWidget(m_area);
    setStatusBar(m_barra);
    principal = this;
}

MDIFrm::~MDIFrm()
{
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
    PosicionaFormulario(this, -60, -60, 7320, 9720);
    // No minimise or maximise box, only the close box. Set before the first
    // show: changing the flags of a shown window hides it.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    show();
    ui::Hourglass reloj;
    if (!LeeConfiguracion())
        return false;
    if (!AbreBaseDatos())
        return false;
    ui::setHelpFile(files::resolvePath(gsRutaSistema + QStringLiteral("0971/tarvin.hlp")));
    ActualizaBarraEstado(QString(), QString(), gsPeriodo, gsFormulario);
    return true;
}

void MDIFrm::mnuSalir_Click()
{
    if (gdbDatos)
        gdbDatos->Close();
    close();
}

void MDIFrm::closeEvent(QCloseEvent *event)
{
    int Cancel = 0;
    MDIForm_Unload(Cancel);
    if (Cancel)
        event->ignore();
    else
        event->accept();
}

void MDIFrm::MDIForm_Unload(int &)
{
    if (m_descargado)
        return;
    m_descargado = true;
    FinPrograma();
}

} // namespace core
