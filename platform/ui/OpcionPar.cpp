/*
 * Makes one radio button per caption inside an exclusive QButtonGroup, with each button's id equal
 * to its caption index. A button switching on calls alElegir with its index, and the selection is
 * read back from the group. Clearing turns exclusivity off while the buttons' signals are blocked.
 */
#include "platform/ui/OpcionPar.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <memory>

OpcionPar::OpcionPar(QWidget *parent, const QString &caption0, const QString &caption1)
    : OpcionPar(parent, QStringList{caption0, caption1})
{
}

OpcionPar::OpcionPar(QWidget *parent, const QStringList &captions) : QObject(parent), m_grupo(new QButtonGroup(this))
{
    for (int i = 0; i < captions.size(); ++i) {
        auto *b = new QRadioButton(captions.at(i), parent);
        m_botones.push_back(b);
        m_grupo->addButton(b, i);
        // Switching buttons also makes the old button emit toggled(false); skipping it means one
        // change runs the handler once.
        connect(b, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && alElegir)
                alElegir(i);
        });
    }
}

int OpcionPar::seleccion() const
{
    return m_grupo->checkedId();
}

void OpcionPar::selecciona(int index)
{
    if (index >= 0 && index < cantidad())
        m_botones[size_t(index)]->setChecked(true);
}

void OpcionPar::limpia()
{
    std::vector<std::unique_ptr<QSignalBlocker>> bloqueos;
    // Each blocker lasts until the vector leaves scope, so no toggled reaches alElegir while the
    // buttons clear.
    for (QRadioButton *b : m_botones)
        bloqueos.push_back(std::make_unique<QSignalBlocker>(b));
    // An exclusive group refuses to leave no button checked.
    m_grupo->setExclusive(false);
    for (QRadioButton *b : m_botones)
        b->setChecked(false);
    m_grupo->setExclusive(true);
}

bool OpcionPar::habilitado(int index) const
{
    return boton(index)->isEnabled();
}

void OpcionPar::setHabilitado(int index, bool habilitado)
{
    boton(index)->setEnabled(habilitado);
}
