#include "core/ui/DialogoFijo.h"

#include "platform/ui/Help.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QShowEvent>

namespace core {

DialogoFijo::DialogoFijo(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
}

void DialogoFijo::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (m_cargado || event->spontaneous())
        return;
    m_cargado = true;
    Form_Cargar();
    // A fixed border: the size the Load gave, which the window manager offers no way to change.
    if (layout())
        layout()->activate();
    setFixedSize(size());
}

void DialogoFijo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F1 && m_ayuda) {
        event->accept();
        ui::showHelp(m_ayuda);
        return;
    }
    QDialog::keyPressEvent(event);
}

void DialogoFijo::closeEvent(QCloseEvent *event)
{
    // Only the dialog's own buttons close it.
    if (event->spontaneous())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

} // namespace core
