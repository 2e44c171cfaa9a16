#include "platform/ui/Modal.h"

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
    if (interceptor())
        return interceptor()(dialog);
    return dialog->exec();
}

void setModalInterceptor(ModalInterceptor i)
{
    interceptor() = std::move(i);
}

} // namespace ui
