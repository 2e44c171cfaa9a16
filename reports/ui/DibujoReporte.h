#pragma once
// How one item of a report file is drawn, on a page picture or on the printer
// alike: texts in Courier New at their size and weight with their top at X, Y;
// frames as four lines one pixel wide; vertical texts one character under the
// other, 190 twips apart.

namespace print { class Surface; }

namespace reportes {

struct Elemento;

void DibujaElemento(print::Surface &superficie, const Elemento &e);

} // namespace reportes
