// SPDX-License-Identifier: MIT
#include "tagstream.h"

#include "filename.h"
#include "tagform.h"

#include <utility>

namespace tagwell {

namespace {

constexpr qsizetype prefetchDistance = 8;

} // namespace

BlockWriter::BlockWriter(BlockSink sink, qsizetype blockSize)
    : m_sink(std::move(sink)), m_blockSize(qMax<qsizetype>(blockSize, 1))
{
    m_block.reserve(m_blockSize);
}

void BlockWriter::hand(QByteArrayView block)
{
    if (!m_failed && !block.isEmpty() && !m_sink(block))
        m_failed = true;
}

void BlockWriter::write(QByteArrayView bytes)
{
    while (!m_failed && !bytes.isEmpty()) {
        if (m_block.isEmpty() && bytes.size() >= m_blockSize) {
            // A whole block straight from the caller's bytes, without copying them.
            hand(bytes.first(m_blockSize));
            bytes = bytes.sliced(m_blockSize);
            continue;
        }
        const qsizetype part = qMin(bytes.size(), m_blockSize - m_block.size());
        m_block.append(bytes.first(part));
        bytes = bytes.sliced(part);
        if (m_block.size() == m_blockSize) {
            hand(m_block);
            m_block.resize(0); // keeps the room, unlike clear()
        }
    }
}

void BlockWriter::writeEncodedFileName(QStringView name)
{
    if (m_failed)
        return;
    if (maxEncodedUtf8PerCodeUnit * name.size() <= m_blockSize - m_block.size()) {
        appendEncodedFileNameUtf8(m_block, name);
        if (m_block.size() == m_blockSize) {
            hand(m_block);
            m_block.resize(0);
        }
        return;
    }
    // Near the end of a block the name may not fit: encoded apart, it is cut where the block ends.
    m_scratch.resize(0);
    appendEncodedFileNameUtf8(m_scratch, name);
    write(m_scratch);
}

bool BlockWriter::finish()
{
    hand(m_block);
    m_block.clear();
    return !m_failed;
}

void writeTags(BlockWriter &out, const QStringList &names, QByteArrayView fileLocation,
               qint16 breakNumber)
{
    using namespace tagform;
    const qsizetype step = breakStep(breakNumber);
    qsizetype nextBreak = step;
    for (qsizetype i = 0; i < names.size() && !out.failed(); ++i) {
#if defined(__GNUC__) || defined(__clang__)
        // The sort left the names' texts scattered through memory; fetching a few names ahead
        // overlaps the waits for them, which otherwise take most of the time here.
        if (i + prefetchDistance < names.size())
            __builtin_prefetch(names[i + prefetchDistance].constData());
#endif
        out.write(QByteArrayView(opening, openingSize));
        out.write(fileLocation);
        out.writeEncodedFileName(names[i]);
        if (i == nextBreak) {
            out.write(QByteArrayView(breakTail, breakTailSize));
            nextBreak += step + 1;
        } else {
            out.write(QByteArrayView(plainTail, plainTailSize));
        }
    }
}

} // namespace tagwell
