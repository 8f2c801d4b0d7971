// SPDX-License-Identifier: MIT
#pragma once

// Whether a text's units all lie below a bound, the test that decides whether text can be held or
// written one byte a character. Shared by the code generator and the code box, which otherwise
// depend on nothing of each other; header only.

#include <QLatin1StringView>
#include <QStringView>

#include <type_traits>

namespace tagwell::textscan {

// Whether every unit is below `limit`, a power of two: then a unit at or above it sets a bit
// that no unit below it has. Whole tag lists pass through here, so the units are folded 32 at a
// time, which the compiler turns into vector instructions, and only the end goes one by one.
template<typename Unit>
[[nodiscard]] constexpr bool allBelow(const Unit *units, qsizetype n, unsigned limit)
{
    using U = std::make_unsigned_t<Unit>;
    constexpr qsizetype step = 32;
    qsizetype i = 0;
    for (; i + step <= n; i += step) {
        U any = 0;
        for (qsizetype j = 0; j < step; ++j)
            any |= U(units[i + j]);
        if (any >= limit)
            return false;
    }
    for (; i < n; ++i) {
        if (U(units[i]) >= limit)
            return false;
    }
    return true;
}

[[nodiscard]] inline bool isAscii(QStringView text)
{
    return allBelow(text.utf16(), text.size(), 0x80);
}

[[nodiscard]] inline bool isAscii(QLatin1StringView text)
{
    return allBelow(text.data(), text.size(), 0x80);
}

[[nodiscard]] inline bool isLatin1(QStringView text)
{
    return allBelow(text.utf16(), text.size(), 0x100);
}

} // namespace tagwell::textscan
