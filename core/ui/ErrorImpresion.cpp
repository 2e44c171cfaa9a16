/*
 * Chooses the text by error number and shows it in a single critical message box; number 55
 * returns before any box appears.
 */
#include "core/ui/ErrorImpresion.h"

#include "platform/ui/Message.h"
#include "platform/vb/Runtime.h"

namespace core {

void MuestraErrorImpresion(int numero, const QString &descripcion, bool conBlanco)
{
    QString texto;
    switch (numero) {
    case 55:
        return;
    case 380:
        texto = QStringLiteral("No Existe Información a Imprimir.Verifique.");
        break;
    case 482:
        texto = QStringLiteral("No existe una impresora seleccionada.Verifique.");
        break;
    case 20545:
        texto = QStringLiteral("La Impresión ha sido Cancelada.");
        break;
    default:
        // Str gives a non-negative number a leading blank, so 1004 shows as "( 1004)" when
        // conBlanco is set and as "(1004)" otherwise.
        texto = QStringLiteral("Error Técnico : (") + (conBlanco ? vb::Str(numero) : QString::number(numero))
                + QStringLiteral(") ") + descripcion;
        break;
    }
    ui::MsgBox(texto, ui::vbCritical, QStringLiteral("Impresión"));
}

} // namespace core
