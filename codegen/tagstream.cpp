// SPDX-License-Identifier: MIT
#include "tagstream.h"

#include "filename.h"
#include "tagform.h"

#include <utility>

namespace tagwell {

// Cuts the run of tags into blocks for a sink that may refuse one. writeTags() feeds the pieces of
// each tag to the BlockWriter, which gathers them in m_block and hands it on as soon as it is
// full, so between calls it holds less than m_blockSize bytes. A refusal sets m_failed for good,
// and later writes do nothing. The caller has to end with finish(), or the last partial block is
// never sent.
BlockWriter::BlockWriter(BlockSink sink, qsizetype blockSize)
    : m_sink(std::move(sink)), m_blockSize(qMax<qsizetype>(blockSize, 1))
{
    // The size is at least 1 by now; with 0, write() would take no bytes per round and never end.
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
        // Only while nothing is gathered, since earlier bytes must reach the sink first.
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
    // Tested before appending, as m_block must not outgrow m_blockSize.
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

void writeTags(BlockWriter &out, const NameList &names, QByteArrayView fileLocation,
               qint16 breakNumber)
{
    using namespace tagform;
    const qsizetype step = breakStep(breakNumber);
    qsizetype nextBreak = step;
    QString scratch;
    for (qsizetype i = 0; i < names.size() && !out.failed(); ++i) {
        out.write(QByteArrayView(opening, openingSize));
        out.write(fileLocation);
        out.writeEncodedFileName(names.text(i, scratch));
        // Break number 3 gives step 2, so breaks follow images 2, 5 and 8, counted from 0.
        if (i == nextBreak) {
            out.write(QByteArrayView(breakTail, breakTailSize));
            nextBreak += step + 1;
        } else {
            out.write(QByteArrayView(plainTail, plainTailSize));
        }
    }
}

} // namespace tagwell
