// SPDX-License-Identifier: MIT
// Fuzzes the streamed run and its UTF-8 URL form against the text that the one-piece generator
// gives. The input holds a Break number (two bytes), a block size (one byte, 0 for the default
// size), a byte whose lowest bit reads the names as UTF-16 instead of bytes and whose other bits
// name the block that the sink refuses (0: none), then the File location's bytes up to a NUL,
// then the names separated by '/' (as bytes, decoded as the listing decodes them, or as UTF-16
// code units).

#include "filename.h"
#include "taggenerator.h"
#include "tagstream.h"

#include "require.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

using namespace tagwell;

namespace {

QStringList namesFromBytes(QByteArrayView bytes)
{
    QStringList names;
    for (const QByteArray &name : bytes.toByteArray().split('/')) {
        if (!name.isEmpty())
            names.append(decodeFileName(name));
    }
    return names;
}

QStringList namesFromUtf16(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(uchar(bytes[2 * i]) | uchar(bytes[2 * i + 1]) << 8));
    QStringList names;
    for (const QString &name : text.split(u'/')) {
        if (!name.isEmpty())
            names.append(name);
    }
    return names;
}

// The UTF-8 URL form of one name, against the UTF-16 one.
void checkEncodedUtf8(const QString &name)
{
    QByteArray out("x");
    appendEncodedFileNameUtf8(out, name);
    const QByteArrayView written = QByteArrayView(out).sliced(1);
    // The streaming writer reserves this much room for a name in a block.
    require(written.size() <= maxEncodedUtf8PerCodeUnit * name.size());
    const QString encoded = encodeFileName(name);
    // A lone surrogate that no byte is kept in is U+FFFD in both.
    require(written == fileNameBytes(encoded));
    if (QStringView(encoded).isValidUtf16())
        require(written == encoded.toUtf8());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 4)
        return 0;
    const auto breakNumber = qint16(data[0] | (data[1] << 8));
    const qsizetype blockSize = data[2] == 0 ? defaultBlockSize : data[2];
    const bool utf16Names = data[3] & 1;
    const int refusedBlock = data[3] >> 1; // counted from 1
    const QByteArrayView rest(data + 4, qsizetype(size - 4));
    const qsizetype nul = rest.indexOf('\0');
    const QByteArrayView location = nul < 0 ? rest : rest.first(nul);
    const QByteArrayView nameBytes = nul < 0 ? QByteArrayView() : rest.sliced(nul + 1);
    const QStringList names = utf16Names ? namesFromUtf16(nameBytes) : namesFromBytes(nameBytes);
    for (const QString &name : names)
        checkEncodedUtf8(name);

    // The one-piece text with the location as the codec's text, written back as bytes: the
    // location's own bytes, and UTF-8 for the rest.
    // Held as the listing holds them, by their bytes: a lone surrogate that carries no byte is
    // U+FFFD from here on, in both.
    const NameList list(names);
    const QString onePiece = generateTags(list, decodeFileName(location), breakNumber);
    const QByteArray expected = fileNameBytes(onePiece);
    if (QStringView(onePiece).isValidUtf16())
        require(expected == onePiece.toUtf8());

    QList<QByteArray> blocks;
    BlockWriter out(
            [&](QByteArrayView block) {
                blocks.append(block.toByteArray());
                return blocks.size() != refusedBlock;
            },
            blockSize);
    writeTags(out, list, location, breakNumber);
    const bool finished = out.finish();

    QByteArray streamed;
    for (qsizetype i = 0; i < blocks.size(); ++i) {
        require(!blocks[i].isEmpty());
        require(blocks[i].size() <= blockSize);
        require(i + 1 == blocks.size() || blocks[i].size() == blockSize);
        streamed += blocks[i];
    }
    const qsizetype blocksNeeded = (expected.size() + blockSize - 1) / blockSize;
    if (refusedBlock >= 1 && refusedBlock <= blocksNeeded) {
        // Nothing after the refused block, and what came before it was the run's start.
        require(!finished);
        require(blocks.size() == refusedBlock);
        require(expected.startsWith(streamed));
    } else {
        require(finished);
        require(streamed == expected);
    }
    return 0;
}
