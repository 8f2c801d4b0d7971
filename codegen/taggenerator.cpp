// SPDX-License-Identifier: MIT
#include "taggenerator.h"

#include "filename.h"
#include "tagform.h"

#include <algorithm>
#include <type_traits>

namespace tagwell {

namespace {

using namespace tagform;

constexpr QLatin1StringView tagOpening(opening, openingSize);
constexpr QLatin1StringView tagPlainTail(plainTail, plainTailSize);
constexpr QLatin1StringView tagBreakTail(breakTail, breakTailSize);

} // namespace

qint64 generatedLength(const NameList &names, QStringView fileLocation, qint16 breakNumber)
{
    const qint64 step = breakStep(breakNumber);
    const qint64 breaks = step < 0 ? 0 : names.size() / (step + 1);
    qint64 total = qint64(names.size()) * (openingSize + fileLocation.size() + plainTailSize)
            + breaks * (breakTailSize - plainTailSize);
    QString scratch;
    for (qsizetype i = 0; i < names.size(); ++i)
        total += encodedFileNameLength(names.text(i, scratch));
    return total;
}

namespace {

template<typename Out>
Out *writeRun(Out *out, const NameList &names, QStringView fileLocation, qint16 breakNumber)
{
    const qsizetype step = breakStep(breakNumber);
    const auto put = [&out](QStringView part) {
        if constexpr (std::is_same_v<Out, char>) {
            for (const QChar c : part)
                *out++ = char(c.unicode());
        } else {
            std::copy(part.begin(), part.end(), out);
            out += part.size();
        }
    };
    const auto putLatin1 = [&out](QLatin1StringView part) {
        std::copy(part.begin(), part.end(), out);
        out += part.size();
    };
    qsizetype nextBreak = step;
    QString scratch;
    for (qsizetype i = 0; i < names.size(); ++i) {
        putLatin1(tagOpening);
        put(fileLocation);
        if constexpr (std::is_same_v<Out, char>)
            out = writeEncodedFileNameLatin1(out, names.text(i, scratch));
        else
            out = writeEncodedFileName(out, names.text(i, scratch));
        if (i == nextBreak) {
            putLatin1(tagBreakTail);
            nextBreak += step + 1;
        } else {
            putLatin1(tagPlainTail);
        }
    }
    return out;
}

} // namespace

QChar *writeTags(QChar *out, const NameList &names, QStringView fileLocation, qint16 breakNumber)
{
    return writeRun(out, names, fileLocation, breakNumber);
}

bool generatedIsLatin1(const NameList &names, QStringView fileLocation)
{
    if (!QtPrivate::isLatin1(fileLocation))
        return false;
    QString scratch;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!encodedFileNameIsLatin1(names.text(i, scratch)))
            return false;
    }
    return true;
}

char *writeTagsLatin1(char *out, const NameList &names, QStringView fileLocation,
                      qint16 breakNumber)
{
    Q_ASSERT(generatedIsLatin1(names, fileLocation));
    return writeRun(out, names, fileLocation, breakNumber);
}

QString generateTags(const NameList &names, QStringView fileLocation, qint16 breakNumber)
{
    QString out(qsizetype(generatedLength(names, fileLocation, breakNumber)), Qt::Uninitialized);
    [[maybe_unused]] const QChar *end = writeTags(out.data(), names, fileLocation, breakNumber);
    Q_ASSERT(end == out.constData() + out.size());
    return out;
}

} // namespace tagwell
