#pragma once
// A caught error as the messages of the lists show it: its number, its
// description, and the standard text of its number.

#include <QString>
#include <exception>

namespace core {

struct ErrorEjecucion {
    int numero = 0;
    QString descripcion;      // the text that came with the error
    QString textoEstandar;    // the standard text of the number ("" for an unknown one)
};

// Engine errors and runtime errors keep their numbers; any other failure is
// number 0 with its own text.
ErrorEjecucion ErrorDe(const std::exception &e);

} // namespace core
