#include "core/ui/Inicio.h"

#include "core/data/Globales.h"
#include "core/data/Mensaje.h"
#include "core/ui/MDIFrm.h"
#include "platform/db/Database.h"
#include "platform/ui/FormFont.h"
#include "platform/ui/HostWindow.h"
#include "platform/ui/Message.h"
#include "platform/instance/SingleInstance.h"
#include "platform/util/Utilitarios.h"

#include <QApplication>
#include <memory>

namespace core {

namespace {

std::unique_ptr<ui::SingleInstance> copiaEnEjecucion;   // the user's
std::unique_ptr<ui::SingleInstance> copiaDeLaBase;      // the database's

// Takes the lock; else says whether another copy holds it or why it cannot be had.
bool tomaCopia(ui::SingleInstance &copia)
{
    if (copia.tryAcquire())
        return true;
    if (copia.running())
        ui::MsgBox(QStringLiteral("La Aplicación ya se encuentra en ejecución"), ui::vbInformation, kTituloAplicacion);
    else   // no other copy, but no lock either: why
        ui::MsgBox(QStringLiteral("No se puede comprobar si la aplicación ya se encuentra en ejecución.\n")
                       + copia.failure(),
                   ui::vbCritical, kTituloAplicacion);
    return false;
}

} // namespace

MDIFrm *Main()
{
    // Every window of the program in the font its sizes were made for.
    QApplication::setFont(ui::formFont());
    setFuncionMensaje(ui::MsgBox);
    goUtil = std::make_unique<Utilitarios>(Mensaje);

    if (!ui::hostWindowExists(QStringLiteral("Velquor"))) {
        ui::MsgBox(QStringLiteral("Debe ejecutar este módulo desde el Rerizururu del KRV"), ui::vbCritical,
                   QStringLiteral("Error al ejecutar el módulo"));
        FinPrograma();
        return nullptr;
    }
    copiaEnEjecucion = std::make_unique<ui::SingleInstance>(QStringLiteral("tarvin"));
    if (!tomaCopia(*copiaEnEjecucion)) {
        FinPrograma();
        return nullptr;
    }

    auto *principal = new MDIFrm;
    if (!principal->MDIForm_Load()) {
        delete principal;
        FinPrograma();
        return nullptr;
    }
    return principal;
}

bool UnaCopiaPorBase()
{
    copiaDeLaBase = std::make_unique<ui::SingleInstance>(ui::SingleInstance::OfFile{gsRutaBD});
    return tomaCopia(*copiaDeLaBase);
}

void FinPrograma()
{
    gdbDatos.reset();
    goUtil.reset();
    copiaDeLaBase.reset();
    copiaEnEjecucion.reset();
    QCoreApplication::exit(0);
}

} // namespace core
