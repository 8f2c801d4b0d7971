// SPDX-License-Identifier: MIT
// Fuzzes the name sort, from texts and from bytes, against a plain comparison sort. The first byte
// chooses how the rest makes names: as bytes separated by '/', decoded as the listing decodes them,
// or as a string of pieces (one byte each) chosen among letters that fold alike, so that names
// equal but for case, and letters outside the BMP, come often.

#include "filename.h"
#include "namesort.h"

#include "nameorder.h"
#include "require.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

using namespace tagwell;

namespace {

// Piece 0 ends a name. The pieces hold only what a decoded name can: U+DCFF stands for a byte that
// is not UTF-8, and there is no other lone surrogate (after a lone high surrogate, the sort and
// QString::compare() would differ, as the sort folds code points and compare() may set a whole code
// point against a code unit).
const QStringList pieces{
    QStringLiteral("/"),          QStringLiteral("a"),          QStringLiteral("A"),
    QStringLiteral("b"),          QStringLiteral("B"),          QStringLiteral("s"),
    QStringLiteral("S"),          QStringLiteral("\u00DF"),     QStringLiteral("\u1E9E"),
    QStringLiteral("\u03C3"),     QStringLiteral("\u03C2"),     QStringLiteral("\u03A3"),
    QStringLiteral("\u00E9"),     QStringLiteral("\u00C9"),     QStringLiteral("i"),
    QStringLiteral("I"),          QStringLiteral("\u0130"),     QStringLiteral("\u0131"),
    QStringLiteral("k"),          QStringLiteral("\u212A"),     QStringLiteral("\u01C4"),
    QStringLiteral("\u01C5"),     QStringLiteral("\u01C6"),     QStringLiteral("\U00010400"),
    QStringLiteral("\U00010428"), QStringLiteral("\U0001E900"), QStringLiteral("\U0001E922"),
    QStringLiteral("\uFF21"),     QStringLiteral("\uFF41"),     QStringLiteral("_"),
    QStringLiteral("~"),          QStringLiteral("0"),          QStringLiteral("9"),
    QStringLiteral(".gif"),       QStringLiteral(".GIF"),       QStringLiteral("\uFFFD"),
    QString(QChar(0xDCFF)),       QStringLiteral("\u0345")
};

QStringList namesFromPieces(const uint8_t *data, size_t size)
{
    QStringList names{ QString() };
    for (size_t i = 0; i < size; ++i) {
        const qsizetype piece = data[i] % pieces.size();
        if (piece == 0)
            names.append(QString());
        else
            names.last() += pieces[piece];
    }
    return names;
}

QStringList namesFromBytes(const uint8_t *data, size_t size)
{
    QStringList names;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QByteArray &name : bytes.split('/'))
        names.append(decodeFileName(name));
    return names;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    QStringList names =
            data[0] % 2 ? namesFromPieces(data + 1, size - 1) : namesFromBytes(data + 1, size - 1);
    // From the names' bytes, as the listing sorts them: the texts they decode to, in order.
    QByteArray bytes;
    std::vector<qsizetype> starts{ 0 };
    QStringList decoded;
    for (const QString &name : std::as_const(names)) {
        const QByteArray nameBytes = fileNameBytes(name);
        bytes += nameBytes;
        starts.push_back(bytes.size());
        decoded.append(decodeFileName(nameBytes));
    }
    const NameList sorted = sortedNames(bytes, starts);
    require(QStringList(sorted.begin(), sorted.end()) == referenceNameOrder(decoded));
    const QStringList expected = referenceNameOrder(names);
    sortByName(names);
    require(names == expected);
    return 0;
}
