/*
 * Wraps the geographic-code picker in a dialog with Aceptar and Cancelar. Form_Cargar reads the
 * zone and the current code from globals into the picker. Aceptar copies the picker's code back to
 * gsUbigeo and closes with 1, unless that code is empty. Cancelar closes with 0 and leaves
 * gsUbigeo as it was.
 */
#include "core/ui/frmUbigeo.h"

#include "core/data/DatosCompartidos.h"
#include "core/data/Globales.h"
#include "platform/components/KRVUbigeo.h"
#include "platform/ui/Message.h"
#include "platform/ui/Twips.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {

frmUbigeo::frmUbigeo(QWidget *parent)
    : DialogoFijo(parent), m_picker(new KRVUbigeo(gdbDatos)),
      m_botones{new QPushButton(QStringLiteral("&Aceptar")), new QPushButton(QStringLiteral("&Cancelar"))}
{
    setObjectName(QStringLiteral("frmUbigeo"));
    setStyleSheet(QStringLiteral("core--frmUbigeo { background-color: #c0c0c0; }"));
    setAttribute(Qt::WA_StyledBackground);
    m_picker->setObjectName(QStringLiteral("UbigeoKRV1"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_picker, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    for (size_t i = 0; i < m_botones.size(); ++i) {
        m_botones[i]->setObjectName(QStringLiteral("cmdAccion_%1").arg(i));
        botones->addWidget(m_botones[i]);
        connect(m_botones[i], &QPushButton::clicked, this, [this, i] { cmdAccion_Click(int(i)); });
    }
    botones->addStretch();
    layout->addLayout(botones);
    // 5400 by 3795 twips, about 360 by 253 pixels at 15 twips per pixel.
    resize(ui::twipsToPixels(5400), ui::twipsToPixels(3795));
}

void frmUbigeo::Form_Cargar()
{
    // Only zones "1" and "2" restrict the picker; zone 1 marks the first position of the mask and
    // zone 2 the second. Other values leave the picker's defaults.
    if (gsZonaUbigeo == QLatin1String("1") || gsZonaUbigeo == QLatin1String("2")) {
        const QString mascara = gsZonaUbigeo == QLatin1String("1") ? QStringLiteral("1000000000")
                                                                   : QStringLiteral("0100000000");
        m_picker->setSelamazonia(QStringLiteral("A"));
        m_picker->setSelfrontera(QStringLiteral("A"));
        m_picker->setRegionamazonia(mascara);
        m_picker->setZonafrontera(mascara);
    }
    // An empty current code leaves the picker on its own initial selection.
    if (!gsUbigeo.isEmpty())
        m_picker->setCodigoubigeo(gsUbigeo);
}

void frmUbigeo::cmdAccion_Click(int Index)
{
    if (Index == 0) {
        gsUbigeo = m_picker->codigoubigeo();
        // gsUbigeo has already been overwritten with the empty code when the refusal is shown, and
        // the dialog stays open.
        if (gsUbigeo.isEmpty()) {
            ui::MsgBox(MensajeError(39), ui::vbCritical, windowTitle());
            return;
        }
        done(1);
    } else {
        done(0);
    }
}

} // namespace core
