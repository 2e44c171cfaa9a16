// The retention import's line parser and rules on arbitrary files: the whole-file checks, the
// cutting into ten trimmed fields, the 21 record rules, the store and the error report, with
// the promises RevisaImportacion checks.

#include "fuzz/RevisaImportacion.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    revisa::Fuzz(QString(), data, size);
    return 0;
}
