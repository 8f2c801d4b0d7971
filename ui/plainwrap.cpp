// SPDX-License-Identifier: MIT
#include "plainwrap.h"

#include "linewrapper.h"
#include "textstore.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <deque>
#include <future>
#include <thread>
#include <vector>

namespace tagwell::ui {

namespace {

// The text layout shapes a paragraph in items of at most this many characters, and kerning and
// ligatures do not reach across them.
constexpr qsizetype itemLength = 4096;
// Text read at a time, and how much on each side of it the line-breaking rules may look at.
constexpr qsizetype blockLength = 1 << 16;
constexpr qsizetype contextLength = 64;
// How close to a character it cannot measure a line may be wrapped: its break opportunities
// and the kerning before it depend on that character.
constexpr qsizetype blockedMargin = 8;

// Widths are in the layout's own fixed point, 1/64 of a pixel, which it truncates to.
int toFixed(qreal value)
{
    return int(value * 64);
}

struct OneLine
{
    explicit OneLine(const QString &text, const QFont &font) : layout(text, font)
    {
        layout.setCacheEnabled(true);
        layout.beginLayout();
        line = layout.createLine();
        line.setLineWidth(1e7);
        layout.endLayout();
    }
    [[nodiscard]] int x(int pos) const { return qRound(line.cursorToX(pos) * 64); }
    [[nodiscard]] qsizetype glyphCount() const
    {
        qsizetype count = 0;
        for (const QGlyphRun &run : layout.glyphRuns())
            count += run.glyphIndexes().size();
        return count;
    }

    QTextLayout layout;
    QTextLine line;
};

} // namespace

PlainWrap::PlainWrap(const QFont &font)
{
    const QFontMetricsF metrics(font);
    m_minimumRightBearing = -std::min(0, toFixed(metrics.minRightBearing()));
    QString printable;
    for (char16_t c = 0x20; c < 0x7f; ++c) {
        if (!metrics.inFont(QChar(c)))
            continue;
        printable.append(QChar(c));
        m_plain[c] = true;
        m_advance[c] = OneLine(QString(QChar(c)), font).x(1);
        m_rightBearing[c] = std::min(0, toFixed(metrics.rightBearing(QChar(c))));
    }
    // Each character against all the others, in both orders, in one line; where that line forms
    // ligatures, pair by pair.
    for (const QChar x : printable) {
        QString pairs;
        for (const QChar y : printable) {
            pairs.append(x);
            pairs.append(y);
        }
        pairs.append(x);
        const OneLine line(pairs, font);
        if (line.glyphCount() == pairs.size()) {
            for (int i = 0; i + 1 < pairs.size(); ++i) {
                const char16_t a = pairs[i].unicode();
                const char16_t b = pairs[i + 1].unicode();
                m_kerning[a][b] = line.x(i + 1) - line.x(i) - m_advance[a];
            }
            continue;
        }
        for (const QChar y : printable) {
            for (const QString &pair : { QString(x) + y, QString(y) + x }) {
                const OneLine two(pair, font);
                const char16_t a = pair[0].unicode();
                const char16_t b = pair[1].unicode();
                if (two.glyphCount() < 2)
                    m_ligates[a][b] = true;
                else
                    m_kerning[a][b] = two.x(1) - m_advance[a];
            }
        }
    }
}

namespace {

// One stretch of a paragraph, read ahead of the wrap on another thread: its characters, the
// advance of each with its kerning, and where lines may break.
struct Block
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype charsFrom = 0;
    QString chars;
    std::vector<int> advances;
    std::vector<char> breaks;
    qsizetype blocked = -1; // the first position the tables cannot measure, if any
};

} // namespace

// Reads the paragraph block by block, a few blocks ahead of the wrap.
class PlainWrap::Reader
{
public:
    Reader(const PlainWrap &wrap, const TextStore &text, qsizetype paragraphStart,
           qsizetype paragraphEnd)
        : m_wrap(wrap),
          m_text(text),
          m_start(paragraphStart),
          m_end(paragraphEnd),
          m_ahead(std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 4))
    { }

    // Whether `pos` can be read, with its line's start at `from`: false where the text stops
    // being measurable.
    bool cover(qsizetype from, qsizetype pos)
    {
        if (pos >= m_end)
            return true;
        if (m_current && pos >= m_current->start && pos < m_current->end - blockedMargin * 2)
            return m_blocked < 0 || pos + 1 < m_blocked - blockedMargin;
        const qsizetype index = (pos - m_start) / blockLength;
        while (m_first + qsizetype(m_ready.size()) <= index + 1 && more()) { }
        while (!m_ready.empty() && m_ready.front().end < from - 1) {
            m_ready.pop_front();
            ++m_first;
        }
        m_current = &m_ready[size_t(index - m_first)];
        return m_blocked < 0 || pos + 1 < m_blocked - blockedMargin;
    }
    [[nodiscard]] char16_t at(qsizetype pos) const
    {
        return m_current->chars.at(pos - m_current->charsFrom).unicode();
    }
    [[nodiscard]] int advance(qsizetype pos) const
    {
        return m_current->advances[size_t(pos - m_current->start)];
    }
    [[nodiscard]] bool breaksBefore(qsizetype pos) const
    {
        return m_current->breaks[size_t(pos - m_current->start)];
    }

private:
    // Takes in the next block, reading on ahead; false at the paragraph's end.
    bool more()
    {
        const qsizetype count = (m_end - m_start + blockLength - 1) / blockLength;
        while (m_launched < count && qsizetype(m_pending.size()) < m_ahead) {
            const qsizetype start = m_start + m_launched * blockLength;
            m_pending.push_back(
                    std::async(std::launch::async, [this, start] { return read(start); }));
            ++m_launched;
        }
        if (m_pending.empty())
            return false;
        m_current = nullptr;
        m_ready.push_back(m_pending.front().get());
        m_pending.pop_front();
        if (m_blocked < 0)
            m_blocked = m_ready.back().blocked;
        return true;
    }

    [[nodiscard]] Block read(qsizetype start) const
    {
        Block block;
        block.start = start;
        block.end = std::min(m_end, start + blockLength);
        block.charsFrom = std::max(m_start, start - contextLength);
        block.chars = m_text.mid(block.charsFrom,
                                 std::min(m_end, block.end + contextLength) - block.charsFrom);
        const QChar *chars = block.chars.constData() - block.charsFrom;
        const qsizetype length = block.end - start;
        block.advances.resize(size_t(length));
        for (qsizetype pos = start; pos < block.end; ++pos) {
            const char16_t before = pos > m_start ? chars[pos - 1].unicode() : u' ';
            const char16_t c = chars[pos].unicode();
            if (!m_wrap.measurable(before, c)) {
                block.blocked = m_wrap.isPlain(c) ? pos - 1 : pos;
                break;
            }
            int a = m_wrap.m_advance[c];
            if (pos + 1 < m_end && (pos + 1 - m_start) % itemLength != 0)
                a += m_wrap.m_kerning[c][chars[pos + 1].unicode() & 0x7f];
            block.advances[size_t(pos - start)] = a;
        }
        block.breaks.assign(size_t(length) + 1, 0);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, block.chars);
        const qsizetype offset = start - block.charsFrom;
        for (qsizetype b = finder.toNextBoundary(); b >= 0; b = finder.toNextBoundary()) {
            if (b >= offset && b - offset <= length)
                block.breaks[size_t(b - offset)] = 1;
        }
        return block;
    }

    const PlainWrap &m_wrap;
    const TextStore &m_text;
    const qsizetype m_start;
    const qsizetype m_end;
    const qsizetype m_ahead;
    std::deque<Block> m_ready;
    qsizetype m_first = 0;
    std::deque<std::future<Block>> m_pending;
    qsizetype m_launched = 0;
    const Block *m_current = nullptr;
    qsizetype m_blocked = -1;
};

PlainWrap::Stop PlainWrap::wrap(const TextStore &text, qsizetype start, qreal lineWidth,
                                const std::function<bool(qsizetype)> &take) const
{
    const qsizetype size = text.size();
    const qsizetype paragraphStart = start > 0 ? text.lastIndexOf(u'\n', 0, start) + 1 : 0;
    const qsizetype lineEnd = text.indexOf(u'\n', start, size);
    const qsizetype paragraphEnd = lineEnd >= 0 ? lineEnd : size;
    const qsizetype next = lineEnd >= 0 ? lineEnd + 1 : size;
    // Items are counted from the paragraph's start, so all of it before the wrap must be
    // measurable too.
    for (qsizetype i = paragraphStart; i < start; ++i) {
        if (!measurable(i > paragraphStart ? text.at(i - 1).unicode() : u' ', text.at(i).unicode()))
            return { false, true, start };
    }

    Reader reader(*this, text, paragraphStart, paragraphEnd);
    const int width = toFixed(lineWidth);
    const auto itemStart = [&](qsizetype pos) {
        return paragraphStart + (pos - paragraphStart) / itemLength * itemLength;
    };
    const auto itemEnd = [&](qsizetype pos) {
        return std::min(paragraphEnd, itemStart(pos) + itemLength);
    };
    const auto advance = [&](qsizetype pos) { return reader.advance(pos); };
    constexpr int notCalculated = 1;
    constexpr qsizetype noGlyph = -1;

    // One line from `from`, as the layout fills it: word by word, or character by character
    // when a word does not fit a line of its own. Returns the next line's start, or -1 when the
    // text stops being measurable.
    const auto layoutLine = [&](qsizetype from, bool anywhere) -> qsizetype {
        qsizetype pos = from;
        int lineWidthSoFar = 0;
        qsizetype lineLength = 0;
        int wordWidth = 0;
        qsizetype wordLength = 0;
        int spaceWidth = 0;
        qsizetype spaceLength = 0;
        int rightBearing = notCalculated;
        bool afterSpace = true;
        qsizetype previousGlyph = noGlyph;

        const auto negativeRightBearing = [&] {
            return rightBearing == notCalculated ? 0 : -rightBearing;
        };
        const auto newWidth = [&] {
            return lineWidthSoFar + wordWidth + spaceWidth + negativeRightBearing();
        };
        const auto checkFullOtherwiseExtend = [&] {
            if (lineLength && newWidth() > width)
                return true;
            lineLength += wordLength + spaceLength;
            lineWidthSoFar += wordWidth + spaceWidth;
            wordWidth = spaceWidth = 0;
            wordLength = spaceLength = 0;
            return false;
        };
        const auto bearingOf = [&](qsizetype glyphAt) {
            return m_rightBearing[text.at(glyphAt).unicode()];
        };
        // The glyph before `pos`, looked up in the glyphs of the item being laid out: at an
        // item's start the layout takes the glyph at the same index in the new item.
        const auto saveCurrentGlyph = [&](qsizetype itemFrom) -> bool {
            previousGlyph = noGlyph;
            if (pos <= paragraphStart)
                return true;
            const qsizetype index = pos - 1 - itemStart(pos - 1);
            const qsizetype length = std::min(itemLength, paragraphEnd - itemFrom);
            if (index >= length)
                return true;
            const qsizetype glyphAt = itemFrom + index;
            if (glyphAt >= pos) {
                for (qsizetype i = pos; i <= glyphAt; ++i) {
                    if (!isPlain(text.at(i).unicode()))
                        return false;
                }
            }
            previousGlyph = glyphAt;
            return true;
        };

        bool found = false;
        while (pos < paragraphEnd && !found) {
            rightBearing = notCalculated;
            const qsizetype currentItem = itemStart(pos);
            const qsizetype end = itemEnd(pos);
            if (!reader.cover(from, pos))
                return -1;
            if (reader.at(pos) == u' ') {
                afterSpace = true;
                while (pos < end && reader.at(pos) == u' ') {
                    spaceWidth += advance(pos);
                    ++spaceLength;
                    ++pos;
                    if (!reader.cover(from, pos))
                        return -1;
                }
                if (spaceWidth > width) {
                    spaceWidth = width;
                    found = true;
                }
                continue;
            }
            afterSpace = false;
            bool atBreak = false;
            if (!saveCurrentGlyph(currentItem))
                return -1;
            do {
                wordWidth += advance(pos);
                ++wordLength;
                ++pos;
                if (!reader.cover(from, pos))
                    return -1;
                if (pos >= paragraphEnd || reader.at(pos) == u' ' || reader.breaksBefore(pos)) {
                    atBreak = true;
                    break;
                }
                if (anywhere)
                    break;
            } while (pos < end);
            if (atBreak || anywhere) {
                if (newWidth() + m_minimumRightBearing > width)
                    rightBearing = bearingOf(pos - 1);
                if (checkFullOtherwiseExtend()) {
                    if (previousGlyph != noGlyph)
                        rightBearing = bearingOf(previousGlyph);
                    found = true;
                    continue;
                }
            }
            if (!saveCurrentGlyph(currentItem))
                return -1;
        }
        if (!found)
            checkFullOtherwiseExtend();
        if (rightBearing == notCalculated && !afterSpace)
            rightBearing = bearingOf(pos - 1);
        lineWidthSoFar += negativeRightBearing();
        if (lineLength == 0) {
            lineLength += wordLength;
            lineWidthSoFar += wordWidth;
        }
        if (!anywhere && lineWidthSoFar > width)
            return -2;
        return from + lineLength + spaceLength;
    };

    // Line starts go out from one restart to the next, so that where the wrap stops short the
    // caller can go on from a restart with nothing handed on after it.
    std::vector<qsizetype> pending{ start };
    const auto flush = [&] {
        for (const qsizetype s : pending) {
            if (!take(s))
                return false;
        }
        pending.clear();
        return true;
    };
    qsizetype lineStart = start;
    while (true) {
        qsizetype nextStart = layoutLine(lineStart, false);
        if (nextStart == -2)
            nextStart = layoutLine(lineStart, true);
        if (nextStart < 0)
            return { false, true, pending.front() };
        if (nextStart >= paragraphEnd)
            break;
        if (isWrapRestart(text, nextStart)) {
            if (!flush())
                return { true, false, nextStart };
        }
        pending.push_back(nextStart);
        lineStart = nextStart;
    }
    if (!flush())
        return { true, false, next };
    return { lineEnd < 0, false, next };
}

} // namespace tagwell::ui
