#include "registers/RegistroRegistros.h"

#include "core/ui/AbreFormulario.h"
#include "registers/ImportadorTexto.h"
#include "registers/frmAsisCasillasEF.h"
#include "registers/frmAsisCasillasEFIng.h"
#include "registers/frmRetDistribucionUtil.h"

namespace registros {

void RegistraFormulariosRegistros()
{
    core::RegistraFormulario(QStringLiteral("frmRetDistribucionUtil"),
                             [](QWidget *parent) { return new frmRetDistribucionUtil(parent); });
    core::RegistraFormulario(QStringLiteral("frmAsisCasillasEF"),
                             [](QWidget *parent) { return new frmAsisCasillasEF(parent); });
    core::RegistraFormulario(QStringLiteral("frmAsisCasillasEFIng"),
                             [](QWidget *parent) { return new frmAsisCasillasEFIng(parent); });
    core::RegistraFormulario(QStringLiteral("frmImportarU41"), [](QWidget *parent) {
        return new ImportadorTexto(ImportadorTexto::Variante::Retenciones, parent);
    });
    core::RegistraFormulario(QStringLiteral("frmImportarCasEF"), [](QWidget *parent) {
        return new ImportadorTexto(ImportadorTexto::Variante::Casilla, parent);
    });
}

} // namespace registros
