// SPDX-License-Identifier: MIT
#pragma once

// The run of image tags written as UTF-8 in blocks of a fixed size, for output that may be far
// larger than memory: however long the File location and however many the names, no more than
// one block is held at a time.

#include "namelist.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

#include <functional>

namespace tagwell {

// Takes one block; gives false when it could not, which stops the writing.
using BlockSink = std::function<bool(QByteArrayView block)>;

inline constexpr qsizetype defaultBlockSize = 64 * 1024;

// Gathers bytes into blocks and hands each full block to the sink. Every block but the last is
// exactly blockSize bytes. Once the sink has refused a block, nothing more is handed to it.
class BlockWriter
{
public:
    explicit BlockWriter(BlockSink sink, qsizetype blockSize = defaultBlockSize);

    void write(QByteArrayView bytes);
    // The URL form of a file name (appendEncodedFileNameUtf8()).
    void writeEncodedFileName(QStringView name);
    // Hands over what is gathered, as the last block. Gives false if any block was refused.
    [[nodiscard]] bool finish();

    [[nodiscard]] bool failed() const { return m_failed; }

private:
    void hand(QByteArrayView block);

    BlockSink m_sink;
    qsizetype m_blockSize;
    QByteArray m_block;
    QByteArray m_scratch;
    bool m_failed = false;
};

// Writes what generateTags() gives for the same names and Break number, in UTF-8, with the File
// location as the bytes given (so a location that is not UTF-8 is written byte for byte). Stops at
// the first refused block.
void writeTags(BlockWriter &out, const NameList &names, QByteArrayView fileLocation,
               qint16 breakNumber);

} // namespace tagwell
