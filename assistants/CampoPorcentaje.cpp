/*
 * Gives a CampoMonto the percentage patterns and key filter, and clamps any text above 100 to
 * "100.00" as it changes.
 */
#include "assistants/CampoPorcentaje.h"

#include "core/data/Globales.h"
#include "platform/vb/Runtime.h"

namespace {

const QString kTope = QStringLiteral("100.00");

bool sobreElTope(const QString &texto)
{
    try {
        return vb::Val(texto) > 100;
    } catch (const vb::RuntimeError &) {
        return true; // a number too large to read
    }
}

} // namespace

CampoPorcentaje::CampoPorcentaje(QWidget *parent)
    : CampoMonto({QStringLiteral("###.#0"), 6, QStringLiteral("##0.#0"), 6}, parent)
{
    filtro = [this](int tecla) { return filtraTecla(tecla); };
    // A value above 100 never stays, typed or loaded.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &texto) {
        // Setting "100.00" fires textChanged again, but 100 is not above the top, so it stops
        // there.
        if (!texto.isEmpty() && sobreElTope(texto))
            setText(kTope);
    });
}

int CampoPorcentaje::filtraTecla(int tecla)
{
    tecla = core::goUtil ? core::goUtil->FiltraTeclaNumero(tecla, true, 0, 0) : 0;
    const bool punto = text().contains(u'.');
    if (tecla == '.' && punto)
        return 0;
    // Typing "12" keeps the limit at 3; a point raises it to 6, room for "100.00".
    setLimite(tecla == '.' || punto ? 6 : 3);
    return tecla;
}
