#pragma once
// The pointer back to the normal arrow, whatever busy pointers are in effect: a failed check
// hands the form back to the user.

#include <QGuiApplication>

namespace declaracion {

inline void PunteroNormal()
{
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

} // namespace declaracion
