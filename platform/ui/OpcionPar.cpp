#include "platform/ui/OpcionPar.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>

OpcionPar::OpcionPar(QWidget *parent, const QString &caption0, const QString &caption1)
    : QObject(parent), m_grupo(new QButtonGroup(this))
{
    const QString captions[2] = {caption0, caption1};
    for (int i = 0; i < 2; ++i) {
        m_botones[i] = new QRadioButton(captions[i], parent);
        m_grupo->addButton(m_botones[i], i);
        connect(m_botones[i], &QRadioButton::toggled, this, [this, i](bool on) {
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
    if (index == 0 || index == 1)
        m_botones[index]->setChecked(true);
}

void OpcionPar::limpia()
{
    const QSignalBlocker b0(m_botones[0]);
    const QSignalBlocker b1(m_botones[1]);
    // An exclusive group refuses to leave no button checked.
    m_grupo->setExclusive(false);
    m_botones[0]->setChecked(false);
    m_botones[1]->setChecked(false);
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
