// tarvin: the declaration program.

#include "assistants/RegistroAsistentes.h"
#include "core/ui/Inicio.h"
#include "declaration/form/RegistroDeclaracion.h"
#include "platform/instance/SingleInstance.h"
#include "registers/RegistroRegistros.h"
#include "reports/ui/RegistroReportes.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    ui::useOwnRuntimeFolder();
    QApplication app(argc, argv);
    // Each subsystem's dialogs join the opener before anything can open them.
    declaracion::RegistraFormulariosDeclaracion();
    asistentes::RegistraAsistentes();
    registros::RegistraFormulariosRegistros();
    reportes::RegistraFormulariosReportes();
    if (!core::Main())
        return 1;
    return app.exec();
}
