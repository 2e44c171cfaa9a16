// The box-detail import's line parser and rules on arbitrary files: the whole-file checks, the
// first eight trimmed fields, the record rules with the consolidated type, the store and the
// error report, with the promises RevisaImportacion checks.

#include "fuzz/RevisaImportacion.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    revisa::Fuzz(QStringLiteral("303"), data, size);
    return 0;
}
