// SPDX-License-Identifier: MIT
#include "taggenerator.h"

#include "imagelisting.h"

namespace tagwell {

namespace {

constexpr QStringView tagOpening = u"<IMG SRC=\"";
constexpr QStringView plainTail = u"\" > ";
constexpr QStringView breakTail = u"\" > <BR> ";

constexpr QStringView hexDigits = u"0123456789ABCDEF";

// How a character of a file name is written, or an empty view when it stands as it is.
// `scratch` holds a percent form built on the fly.
QStringView encodedForm(QStringView name, qsizetype i, char16_t (&scratch)[3])
{
    const QChar c = name[i];
    int byte = escapedByte(name, i);
    if (byte < 0) {
        switch (c.unicode()) {
        case u'&':
            return u"&amp;";
        case u'%':
        case u'"':
        case u'#':
        case u'?':
        case u':':
        case u'\\':
            byte = c.unicode();
            break;
        default:
            if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
                return {};
            byte = c.unicode();
        }
    }
    scratch[0] = u'%';
    scratch[1] = hexDigits[byte >> 4].unicode();
    scratch[2] = hexDigits[byte & 0xF].unicode();
    return QStringView(scratch, 3);
}

qsizetype encodedLength(QStringView name)
{
    qsizetype length = 0;
    char16_t scratch[3];
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QStringView form = encodedForm(name, i, scratch);
        length += form.isEmpty() ? 1 : form.size();
    }
    return length;
}

void appendEncoded(QString &out, QStringView name)
{
    char16_t scratch[3];
    qsizetype plainStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QStringView form = encodedForm(name, i, scratch);
        if (form.isEmpty())
            continue;
        out.append(name.sliced(plainStart, i - plainStart));
        out.append(form);
        plainStart = i + 1;
    }
    out.append(name.sliced(plainStart));
}

} // namespace

QString encodeFileName(QStringView name)
{
    QString out;
    out.reserve(encodedLength(name));
    appendEncoded(out, name);
    return out;
}

QString generateTags(const QStringList &names, QStringView fileLocation, qint16 breakNumber)
{
    // The step between breaks and the first break image; -1 never matches an index.
    const qsizetype step = breakNumber > 0 ? breakNumber - 1 : breakNumber == 0 ? -1 : 0;
    const qsizetype breaks = step < 0 ? 0 : names.size() / (step + 1);

    qsizetype total = names.size() * (tagOpening.size() + fileLocation.size() + plainTail.size())
            + breaks * (breakTail.size() - plainTail.size());
    for (const QString &name : names)
        total += encodedLength(name);

    QString out;
    out.reserve(total);
    qsizetype nextBreak = step;
    for (qsizetype i = 0; i < names.size(); ++i) {
        out.append(tagOpening);
        out.append(fileLocation);
        appendEncoded(out, names[i]);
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
