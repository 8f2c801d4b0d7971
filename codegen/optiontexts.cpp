// SPDX-License-Identifier: MIT
#include "optiontexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <limits>

namespace tagwell {

namespace {

// Turns typed Break number text into a 16-bit number or a reason for refusing it, and words those
// reasons for the user. Both public readers go through readBreakNumber(), which parses and rounds
// in 64 bits, and then through fitsIn16Bits(), so they agree on what is a number and what is in
// range. They part on negative values: convertBreakNumber() returns them like any other, while
// acceptBreakNumber() marks them Negative. refusalMessage() turns such a verdict into its
// translated text.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QStringView trimBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.sliced(begin, end - begin);
}

// A Break number as read, before the 16-bit range is applied; a value beyond the range is held at
// beyondRange (or its negative).
struct Reading
{
    bool isNumber;
    qint64 value;
};

// Anything past this bound is out of range whatever follows, so the digits never overflow.
constexpr qint64 beyondRange = 100000;

// One digit on either side of the point is enough, so "5." and ".5" are numbers. An empty text, a
// lone sign or point, a blank after the sign and anything left over after the digits are not.
Reading readBreakNumber(QStringView text)
{
    QStringView rest = trimBlanks(text);
    bool negative = false;
    if (!rest.isEmpty() && (rest.front() == u'+' || rest.front() == u'-')) {
        negative = rest.front() == u'-';
        rest = rest.sliced(1);
    }

    qint64 whole = 0;
    qsizetype i = 0;
    qsizetype wholeDigits = 0;
    // The cap holds once reached: 100000 * 10 plus a digit is cut back to 100000, however many
    // digits follow.
    for (; i < rest.size() && isDigit(rest[i]); ++i, ++wholeDigits)
        whole = std::min(whole * 10 + (rest[i].unicode() - u'0'), beyondRange);

    QStringView fraction;
    if (i < rest.size() && rest[i] == u'.') {
        const qsizetype start = ++i;
        while (i < rest.size() && isDigit(rest[i]))
            ++i;
        fraction = rest.sliced(start, i - start);
    }
    if (i != rest.size() || wholeDigits + fraction.size() == 0)
        return { false, 0 };

    // Half to even, decided on the digits themselves so that no binary rounding creeps in.
    if (!fraction.isEmpty()) {
        const char16_t first = fraction.front().unicode();
        const bool beyondHalf = std::any_of(fraction.begin() + 1, fraction.end(),
                                            [](QChar c) { return c != u'0'; });
        // Rounding works on the size without its sign: 2.5 stays 2, 2.51 becomes 3, 3.5 becomes 4,
        // and -0.5 ends as plain 0, which is not negative.
        if (first > u'5' || (first == u'5' && (beyondHalf || whole % 2 == 1)))
            whole = std::min(whole + 1, beyondRange);
    }

    return { true, negative ? -whole : whole };
}

// Applied after rounding, so 32767.4 fits but 32767.5, rounded to 32768, does not.
bool fitsIn16Bits(qint64 value)
{
    return value >= std::numeric_limits<qint16>::min()
            && value <= std::numeric_limits<qint16>::max();
}

} // namespace

std::optional<qint16> convertBreakNumber(QStringView text)
{
    const Reading reading = readBreakNumber(text);
    if (!reading.isNumber || !fitsIn16Bits(reading.value))
        return std::nullopt;
    return static_cast<qint16>(reading.value);
}

BreakNumberReading acceptBreakNumber(QStringView text)
{
    const Reading reading = readBreakNumber(text);
    if (!reading.isNumber)
        return { BreakNumberVerdict::NotANumber, 0 };
    if (!fitsIn16Bits(reading.value))
        return { BreakNumberVerdict::OutOfRange, 0 };
    const auto value = static_cast<qint16>(reading.value);
    // A negative number keeps its value beside the verdict; the other two refusals carry 0.
    return { value < 0 ? BreakNumberVerdict::Negative : BreakNumberVerdict::Accepted, value };
}

QString negativeBreakNumberMessage()
{
    //: Refuses a Break number (Options window and tagwell-print --break)
    return QCoreApplication::translate("tagwell", "You cannot choose a negative number");
}

QString invalidBreakNumberMessage()
{
    return QCoreApplication::translate("tagwell",
                                       "The break number must be a number, such as 0 or 4");
}

QString outOfRangeBreakNumberMessage()
{
    //: %1 is the largest Break number, 32767
    return QCoreApplication::translate("tagwell", "The break number must be from 0 to %1.")
            .arg(std::numeric_limits<qint16>::max());
}

QString refusalMessage(BreakNumberVerdict verdict)
{
    switch (verdict) {
    case BreakNumberVerdict::Negative:
        return negativeBreakNumberMessage();
    case BreakNumberVerdict::NotANumber:
        return invalidBreakNumberMessage();
    case BreakNumberVerdict::OutOfRange:
        return outOfRangeBreakNumberMessage();
    // Nothing to explain, so the result is the empty string below.
    case BreakNumberVerdict::Accepted:
        break;
    }
    return QString();
}

} // namespace tagwell
