/*
 * Registers one factory per assistant under its class name with core::RegistraFormulario; each
 * factory creates a new form with the widget it is given as parent. The string and the class built
 * must agree, since the name is the only key registered for it.
 */
#include "assistants/RegistroAsistentes.h"

#include "assistants/FrmAnexo103.h"
#include "assistants/FrmAnexo105.h"
#include "assistants/FrmAnexo108.h"
#include "assistants/FrmAnexo128.h"
#include "assistants/FrmAnexo317A.h"
#include "assistants/FrmAnexo328B.h"
#include "assistants/FrmImportar.h"
#include "core/ui/AbreFormulario.h"

namespace asistentes {

void RegistraAsistentes()
{
    core::RegistraFormulario(QStringLiteral("FrmAnexo103"), [](QWidget *p) { return new FrmAnexo103(p); });
    core::RegistraFormulario(QStringLiteral("FrmAnexo105"), [](QWidget *p) { return new FrmAnexo105(p); });
    core::RegistraFormulario(QStringLiteral("FrmAnexo108"), [](QWidget *p) { return new FrmAnexo108(p); });
    core::RegistraFormulario(QStringLiteral("FrmAnexo128"), [](QWidget *p) { return new FrmAnexo128(p); });
    core::RegistraFormulario(QStringLiteral("FrmAnexo317A"), [](QWidget *p) { return new FrmAnexo317A(p); });
    core::RegistraFormulario(QStringLiteral("FrmAnexo328B"), [](QWidget *p) { return new FrmAnexo328B(p); });
    // The import dialog is registered the same way as the box assistants.
    core::RegistraFormulario(QStringLiteral("FrmImportar"), [](QWidget *p) { return new FrmImportar(p); });
}

} // namespace asistentes
