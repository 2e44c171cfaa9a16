#pragma once
// Character codes as the key handlers of the declaration form test them (code page 1252).

#include "platform/vb/Runtime.h"

namespace teclas {

constexpr int kBackspace = 8;
constexpr int kEnter = 13;
constexpr int kCtrlV = 22;

inline bool esDigito(int k)
{
    return k >= '0' && k <= '9';
}

inline bool esLetra(int k)
{
    return (k >= 'A' && k <= 'Z') || (k >= 'a' && k <= 'z');
}

// The upper case of a character of the code page; other codes unchanged.
inline int mayuscula(int k)
{
    if (k <= 0 || k > 255)
        return k;
    return vb::Asc(vb::Chr(k).toUpper());
}

} // namespace teclas
