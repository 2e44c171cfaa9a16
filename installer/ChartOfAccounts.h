#pragma once
// The chart of accounts F971BALCUEN: code, description and kind ("1" price-level
// adjustment, "2" classes 1 to 5, "3" classes 6 and 7, "4" result, "5" off-book).

#include <QString>
#include <vector>

namespace installer {

struct Cuenta {
    const char *codigo;
    const char *descrip;   // UTF-8
    const char *indica;
};

// In ascending text order of the code, as the rows are written.
const std::vector<Cuenta> &planDeCuentas();

} // namespace installer
