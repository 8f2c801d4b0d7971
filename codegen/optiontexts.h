// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace tagwell {

// The two user options, held as text exactly as typed; the Break number becomes a number only
// through convertBreakNumber(), each time it is used.
struct OptionTexts
{
    QString fileLocation;
    QString breakNumber;

    // What the Clear button leaves: no File location, no line breaks.
    [[nodiscard]] static OptionTexts cleared() { return { QString(), QStringLiteral("0") }; }

    friend bool operator==(const OptionTexts &, const OptionTexts &) = default;
};

// Reads a Break number: blanks around an optional sign, ASCII digits and an optional fraction,
// rounded half to even on the exact digits. Gives nothing for any other text or a value outside
// the 16-bit range.
[[nodiscard]] std::optional<qint16> convertBreakNumber(QStringView text);

// OutOfRange: a number, but not one of a signed 16-bit integer.
enum class BreakNumberVerdict { Accepted, Negative, NotANumber, OutOfRange };

struct BreakNumberReading
{
    BreakNumberVerdict verdict;
    qint16 value; // the number read; 0 when the text is not one
};

// Whether the Options window may close with this Break number, and the number it holds.
[[nodiscard]] BreakNumberReading acceptBreakNumber(QStringView text);

// Why a Break number was refused, in the user's words.
[[nodiscard]] QString negativeBreakNumberMessage();
[[nodiscard]] QString invalidBreakNumberMessage();
[[nodiscard]] QString outOfRangeBreakNumberMessage();
[[nodiscard]] QString refusalMessage(BreakNumberVerdict verdict);

} // namespace tagwell
