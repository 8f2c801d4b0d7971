// SPDX-License-Identifier: MIT
#pragma once

// The fixed parts of an image tag, shared by the generator that builds the run as text and the
// one that streams it as UTF-8, so that both write the same tags.

#include <QtGlobal>

namespace tagwell::tagform {

inline constexpr char opening[] = "<IMG SRC=\"";
inline constexpr char plainTail[] = "\" > ";
inline constexpr char breakTail[] = "\" > <BR> ";

inline constexpr qsizetype openingSize = sizeof(opening) - 1;
inline constexpr qsizetype plainTailSize = sizeof(plainTail) - 1;
inline constexpr qsizetype breakTailSize = sizeof(breakTail) - 1;

// The step between breaks, which is also the index of the first break image; -1 never matches.
[[nodiscard]] constexpr qsizetype breakStep(qint16 breakNumber)
{
    return breakNumber > 0 ? breakNumber - 1 : breakNumber == 0 ? -1 : 0;
}

} // namespace tagwell::tagform
