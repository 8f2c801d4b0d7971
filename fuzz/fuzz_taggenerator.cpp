// SPDX-License-Identifier: MIT
// Fuzzes the tag generator and the name encoding. The input holds a Break number (two bytes),
// then the File location up to a NUL, then file names separated by '/' as raw bytes, decoded as
// the listing decodes them.

#include "filename.h"
#include "taggenerator.h"

#include "require.h"

#include <QByteArray>
#include <QList>
#include <QString>

using namespace tagwell;

namespace {

// The name's bytes back from its encoded form in a tag, up to the closing quote, whose position
// it reports; fails on anything an encoded name may not hold.
QByteArray decodeUntilQuote(QStringView run, qsizetype &at)
{
    const qsizetype quote = run.indexOf(u'"', at);
    require(quote >= 0);
    const std::optional<QByteArray> bytes = decodeTagSource(run.sliced(at, quote - at));
    require(bytes.has_value());
    at = quote;
    return *bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const auto breakNumber = qint16(data[0] | (data[1] << 8));
    const QByteArray rest(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    const qsizetype nul = rest.indexOf('\0');
    const QString location = QString::fromUtf8(nul < 0 ? rest : rest.first(nul));
    QList<QByteArray> nameBytes;
    QStringList names;
    if (nul >= 0) {
        for (const QByteArray &bytes : rest.sliced(nul + 1).split('/')) {
            // Names come from the file system, which gives no NUL and never an empty name.
            if (bytes.isEmpty() || bytes.contains('\0'))
                continue;
            nameBytes.append(bytes);
            names.append(decodeFileName(bytes));
        }
    }

    const QString run = generateTags(NameList(names), location, breakNumber);

    qsizetype at = 0;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QStringView opening = u"<IMG SRC=\"";
        require(QStringView(run).sliced(at).startsWith(opening));
        at += opening.size();
        require(QStringView(run).sliced(at).startsWith(location));
        at += location.size();
        // The source is exactly the File location followed by the name's own bytes.
        require(decodeUntilQuote(run, at) == nameBytes[i]);
        require(QStringView(run).sliced(at, 1) == u"\"");
        ++at;

        const bool breakImage = breakNumber < 0 || (breakNumber > 0 && (i + 1) % breakNumber == 0);
        const QStringView tail = breakImage ? QStringView(u" > <BR> ") : QStringView(u" > ");
        require(QStringView(run).sliced(at).startsWith(tail));
        at += tail.size();
    }
    require(at == run.size());
    return 0;
}
