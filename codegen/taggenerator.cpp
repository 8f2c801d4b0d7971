// SPDX-License-Identifier: MIT
#include "taggenerator.h"

#include "filename.h"

namespace tagwell {

namespace {

constexpr QStringView tagOpening = u"<IMG SRC=\"";
constexpr QStringView plainTail = u"\" > ";
constexpr QStringView breakTail = u"\" > <BR> ";

// The step between breaks, which is also the index of the first break image; -1 never matches.
qsizetype breakStep(qint16 breakNumber)
{
    return breakNumber > 0 ? breakNumber - 1 : breakNumber == 0 ? -1 : 0;
}

} // namespace

qint64 generatedLength(const QStringList &names, QStringView fileLocation, qint16 breakNumber)
{
    const qint64 step = breakStep(breakNumber);
    const qint64 breaks = step < 0 ? 0 : names.size() / (step + 1);
    qint64 total =
            qint64(names.size()) * (tagOpening.size() + fileLocation.size() + plainTail.size())
            + breaks * (breakTail.size() - plainTail.size());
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
            out.append(breakTail);
            nextBreak += step + 1;
        } else {
            out.append(plainTail);
        }
    }
    return out;
}

} // namespace tagwell
