// SPDX-License-Identifier: MIT
// Fuzzes the Break number conversion and the accept test with arbitrary UTF-8 text.

#include "optiontexts.h"

#include "require.h"

#include <QString>

#include <cmath>
#include <string>

using namespace tagwell;

namespace {

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<qint16> value = convertBreakNumber(text);

    // Blanks around the text change nothing.
    require(convertBreakNumber(QStringLiteral(" \t") + text + QStringLiteral("\t ")) == value);

    const BreakNumberReading reading = acceptBreakNumber(text);
    require(reading.value == value.value_or(0));
    const BreakNumberVerdict verdict = reading.verdict;
    require(verdict
            == (!value               ? BreakNumberVerdict::NotANumber
                        : *value < 0 ? BreakNumberVerdict::Negative
                                     : BreakNumberVerdict::Accepted));
    if (!value)
        return 0;

    // What converts is a plain decimal, within half a unit of the value it reads as.
    QString trimmed = text;
    while (!trimmed.isEmpty() && isBlank(trimmed.front()))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && isBlank(trimmed.back()))
        trimmed.chop(1);
    for (const QChar c : trimmed)
        require((c >= u'0' && c <= u'9') || c == u'.' || c == u'+' || c == u'-');
    require(*value >= -32768 && *value <= 32767);
    const std::string decimal = trimmed.toStdString();
    const long double read = std::strtold(decimal.c_str(), nullptr);
    require(std::fabs(read - *value) <= 0.5L + 1e-9L);
    return 0;
}
