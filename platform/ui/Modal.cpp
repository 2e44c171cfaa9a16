#include "platform/ui/Modal.h"

#include "platform/ui/NormalPointer.h"

#include <QDialog>

namespace ui {

namespace {
ModalInterceptor &interceptor()
{
    static ModalInterceptor i;
    return i;
}
} // namespace

int showModal(QDialog *dialog)
{
    // The user works in the dialog: no busy pointer held by its opener shows over it.
    const NormalPointer normal;
    if (interceptor())
        return interceptor()(dialog);
    return dialog->exec();
}

void setModalInterceptor(ModalInterceptor i)
{
    interceptor() = std::move(i);
}

} // namespace ui
