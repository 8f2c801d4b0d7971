// SPDX-License-Identifier: MIT
// Fuzzes the Break number conversion and the accept test with arbitrary UTF-8 text, against a
// reading that works on the digits as text: the whole part as an exact integer, the fraction
// compared with one half as a string of digits.

#include "optiontexts.h"

#include "require.h"

#include <QString>

using namespace tagwell;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool allDigits(QStringView text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The number the text reads as, before the 16-bit range is applied (a whole part of more than
// five digits as 100000), or nothing when the text is not a number.
std::optional<qint64> referenceNumber(QStringView text)
{
    while (!text.isEmpty() && isBlank(text.front()))
        text = text.sliced(1);
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.sliced(1);
    }
    const qsizetype point = text.indexOf(u'.');
    QStringView whole = point < 0 ? text : text.first(point);
    QStringView fraction = point < 0 ? QStringView() : text.sliced(point + 1);
    if (whole.size() + fraction.size() == 0 || !allDigits(whole) || !allDigits(fraction))
        return std::nullopt;

    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.sliced(1);
    if (whole.size() > 5) // past every 16-bit value, whatever the fraction
        return negative ? -100000 : 100000;
    qint64 value = whole.isEmpty() ? 0 : whole.toString().toLongLong();

    // Without trailing zeros, digit strings order as the fractions they write: "5" is exactly one
    // half, a string after it more than a half, one before it less.
    while (!fraction.isEmpty() && fraction.back() == u'0')
        fraction.chop(1);
    const int againstHalf = fraction.compare(u"5");
    if (againstHalf > 0 || (againstHalf == 0 && value % 2 == 1))
        ++value;

    return negative ? -value : value;
}

bool inRange(qint64 value)
{
    return value >= -32768 && value <= 32767;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<qint16> value = convertBreakNumber(text);
    const std::optional<qint64> number = referenceNumber(text);
    require(value.has_value() == (number && inRange(*number)));
    require(!value || *value == *number);

    // Blanks around the text change nothing.
    require(convertBreakNumber(QStringLiteral(" \t") + text + QStringLiteral("\t ")) == value);

    const BreakNumberReading reading = acceptBreakNumber(text);
    require(reading.value == value.value_or(0));
    require(reading.verdict
            == (!number              ? BreakNumberVerdict::NotANumber
                        : !value     ? BreakNumberVerdict::OutOfRange
                        : *value < 0 ? BreakNumberVerdict::Negative
                                     : BreakNumberVerdict::Accepted));
    require(reading.verdict == BreakNumberVerdict::Accepted
            || !refusalMessage(reading.verdict).isEmpty());
    return 0;
}
