// SPDX-License-Identifier: MIT
#include "taggenerator.h"

#include "filename.h"
#include "tagform.h"

namespace tagwell {

namespace {

using namespace tagform;

constexpr QLatin1StringView tagOpening(opening, openingSize);
constexpr QLatin1StringView tagPlainTail(plainTail, plainTailSize);
constexpr QLatin1StringView tagBreakTail(breakTail, breakTailSize);

} // namespace

qint64 generatedLength(const QStringList &names, QStringView fileLocation, qint16 breakNumber)
{
    const qint64 step = breakStep(breakNumber);
    const qint64 breaks = step < 0 ? 0 : names.size() / (step + 1);
    qint64 total = qint64(names.size()) * (openingSize + fileLocation.size() + plainTailSize)
            + breaks * (breakTailSize - plainTailSize);
    for (const QString &name : names)
        total += encodedFileNameLength(name);
    return total;
}

QString generateTags(const QStringList &names, QStringView fileLocation, qint16 breakNumber)
{
    const qsizetype step = breakStep(breakNumber);
    QString out;
    out.reserve(generatedLength(names, fileLocation, breakNumber));
    qsizetype nextBreak = step;
    for (qsizetype i = 0; i < names.size(); ++i) {
        out.append(tagOpening);
        out.append(fileLocation);
        appendEncodedFileName(out, names[i]);
        if (i == nextBreak) {
            out.append(tagBreakTail);
            nextBreak += step + 1;
        } else {
            out.append(tagPlainTail);
        }
    }
    return out;
}

} // namespace tagwell
