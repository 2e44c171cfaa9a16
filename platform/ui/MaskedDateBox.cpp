#include "platform/ui/MaskedDateBox.h"

namespace ui {

MaskedDateBox::MaskedDateBox(QWidget *parent) : QLineEdit(parent)
{
    // "0" takes a digit without requiring one, so a partly typed date keeps its prompts.
    setInputMask(QStringLiteral("00/00/0000;_"));
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void MaskedDateBox::setText(const QString &text)
{
    QLineEdit::setText(text);
}

} // namespace ui
