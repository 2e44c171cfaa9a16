/*
 * Binds each detail-register dialog name to a factory that builds the dialog under the given
 * parent widget, so the dialog opener can create it from its name alone. The registration only
 * stores the factories; nothing is built until a name is opened.
 */
#include "registers/RegistroRegistros.h"

#include "core/ui/AbreFormulario.h"
#include "registers/ImportadorTexto.h"
#include "registers/frmAsisCasillasEF.h"
#include "registers/frmAsisCasillasEFIng.h"
#include "registers/frmAsistGastosSujRet.h"
#include "registers/frmDetVehiculos.h"
#include "registers/frmGastosNoDomDet.h"
#include "registers/frmNoDomic.h"
#include "registers/frmRetDistribucionUtil.h"

namespace registros {

void RegistraFormulariosRegistros()
{
    // Each lambda returns a new widget owned by `parent` through Qt's parent-child ownership; the
    // opener decides when the dialog shows and when it goes away.
    core::RegistraFormulario(QStringLiteral("frmRetDistribucionUtil"),
                             [](QWidget *parent) { return new frmRetDistribucionUtil(parent); });
    core::RegistraFormulario(QStringLiteral("frmAsisCasillasEF"),
                             [](QWidget *parent) { return new frmAsisCasillasEF(parent); });
    core::RegistraFormulario(QStringLiteral("frmAsisCasillasEFIng"),
                             [](QWidget *parent) { return new frmAsisCasillasEFIng(parent); });
    core::RegistraFormulario(QStringLiteral("frmDetVehiculos"),
                             [](QWidget *parent) { return new frmDetVehiculos(parent); });
    core::RegistraFormulario(QStringLiteral("frmNoDomic"), [](QWidget *parent) { return new frmNoDomic(parent); });
    core::RegistraFormulario(QStringLiteral("frmAsistGastosSujRet"),
                             [](QWidget *parent) { return new frmAsistGastosSujRet(parent); });
    core::RegistraFormulario(QStringLiteral("frmGastosNoDomDet"),
                             [](QWidget *parent) { return new frmGastosNoDomDet(parent); });
    // Both import names build the same ImportadorTexto class. The Variante chosen here selects
    // whether the retention rules or the box rules drive the import.
    core::RegistraFormulario(QStringLiteral("frmImportarU41"), [](QWidget *parent) {
        return new ImportadorTexto(ImportadorTexto::Variante::Retenciones, parent);
    });
    core::RegistraFormulario(QStringLiteral("frmImportarCasEF"), [](QWidget *parent) {
        return new ImportadorTexto(ImportadorTexto::Variante::Casilla, parent);
    });
}

} // namespace registros
