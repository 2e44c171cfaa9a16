#pragma once
// A drop-down list of fixed-layout items whose closed face shows only the item's code (its
// first characters, trimmed) while the open list shows the whole lines.

#include "platform/ui/ListaDesplegable.h"

namespace ui {

class ComboCodigo : public ListaDesplegable {
    Q_OBJECT
public:
    ComboCodigo(int largoCodigo, QWidget *parent = nullptr);
};

} // namespace ui
