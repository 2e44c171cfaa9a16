/*
 * Implements the amount field: its constructor installs paste blocking and a key handler that runs
 * alEnter on Enter and then hands every key to filtro, and its focus handlers switch the text and
 * typing limit between the edit and display patterns.
 */
#include "assistants/CampoMonto.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "declaration/calc/FormulasImporte.h"
#include "platform/ui/EnviaTecla.h"
#include "platform/ui/KeyFilter.h"
#include "platform/ui/PasteGuard.h"
#include "platform/vb/Runtime.h"

#include <QFocusEvent>

namespace {

bool enBlanco(const QString &texto)
{
    return core::Trim(texto).isEmpty();
}

// A message box or a menu taking the focus for a moment is no move between fields.
bool esMovimiento(const QFocusEvent *event)
{
    return event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason;
}

} // namespace

CampoMonto::CampoMonto(QWidget *parent) : CampoMonto(Formato{}, parent) {}

CampoMonto::CampoMonto(const Formato &formato, QWidget *parent) : CajaTexto(parent), m_formato(formato)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setLimite(m_formato.limiteMuestra);
    alEnter = [] { ui::EnviaTecla(QStringLiteral("TAB")); };
    // Without the utility component every key maps to 0 and is dropped.
    filtro = [](int tecla) { return core::goUtil ? core::goUtil->FiltraTeclaNumero(tecla, false, 0, 0) : 0; };
    ui::PasteGuard::install(this);
    ui::KeyFilter::install(this, [this](int tecla) {
        if (tecla == 13 && alEnter)
            alEnter();
        return filtro ? filtro(tecla) : tecla;
    });
}

qint64 CampoMonto::Valor(const QString &texto)
{
    return declaracion::importe::De(texto);
}

QString CampoMonto::textoEdicion(const QString &texto) const
{
    // Blank or space-only text is returned as it stands and never goes through vb::Format.
    return enBlanco(texto) ? texto : vb::Format(texto, m_formato.edicion);
}

QString CampoMonto::textoMuestra(const QString &texto) const
{
    return enBlanco(texto) ? texto : vb::Format(texto, m_formato.muestra);
}

void CampoMonto::focusInEvent(QFocusEvent *event)
{
    CajaTexto::focusInEvent(event);
    if (!esMovimiento(event) || bloqueada())
        return;
    setLimite(m_formato.limiteEdicion);
    // With the default format, "1,234,567" becomes "1234567" under a 10-character limit; leaving
    // turns it back under limit 13.
    setText(textoEdicion(text()));
}

void CampoMonto::focusOutEvent(QFocusEvent *event)
{
    CajaTexto::focusOutEvent(event);
    if (!esMovimiento(event) || bloqueada())
        return;
    setLimite(m_formato.limiteMuestra);
    setText(textoMuestra(text()));
}
