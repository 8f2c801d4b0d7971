// SPDX-License-Identifier: MIT
#include "plainwrap.h"

#include "linewrapper.h"
#include "textstore.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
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

// The stretch of one paragraph that the wrap reads, with its break opportunities.
class Reader
{
public:
    Reader(const TextStore &text, qsizetype paragraphStart, qsizetype paragraphEnd,
           const std::function<bool(char16_t, char16_t)> &measurable)
        : m_text(text), m_start(paragraphStart), m_end(paragraphEnd), m_measurable(measurable)
    { }

    // Reads from before `from` on; false when `pos` still cannot be read, which is where the
    // text stops being measurable.
    bool cover(qsizetype from, qsizetype pos)
    {
        if (pos >= m_end)
            return true;
        while (!readable(pos)) {
            if (m_blocked >= 0 && pos + 1 >= m_blocked - blockedMargin)
                return false;
            const qsizetype begin = std::max(m_start, from - 1 - contextLength);
            m_length = std::max(blockLength, 2 * (pos - begin) + contextLength);
            fill(begin);
        }
        return true;
    }
    [[nodiscard]] char16_t at(qsizetype pos) const
    {
        return m_buffer.at(pos - m_bufferStart).unicode();
    }
    [[nodiscard]] bool breaksBefore(qsizetype pos) const
    {
        return m_breaks[size_t(pos - m_bufferStart)];
    }

private:
    [[nodiscard]] bool readable(qsizetype pos) const
    {
        return pos + 1 < m_usableEnd || (m_usableEnd == m_end && pos < m_end);
    }
    void fill(qsizetype begin)
    {
        m_bufferStart = begin;
        const qsizetype end = std::min(m_end, begin + m_length + contextLength);
        m_buffer = m_text.mid(begin, end - begin);
        m_usableEnd = end == m_end ? m_end : end - contextLength;
        m_blocked = -1;
        for (qsizetype i = 0; i < m_buffer.size(); ++i) {
            const char16_t before = i > 0 ? m_buffer.at(i - 1).unicode() : u' ';
            if (!m_measurable(before, m_buffer.at(i).unicode())) {
                m_blocked =
                        begin + (i > 0 && m_measurable(u' ', m_buffer.at(i).unicode()) ? i - 1 : i);
                m_usableEnd = std::min(m_usableEnd, std::max(begin, m_blocked - blockedMargin));
                break;
            }
        }
        m_breaks.assign(size_t(m_buffer.size()) + 1, 0);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, m_buffer);
        for (qsizetype b = finder.toNextBoundary(); b >= 0; b = finder.toNextBoundary())
            m_breaks[size_t(b)] = 1;
        // Breaks near the start of the buffer may depend on text before it.
        if (begin > m_start) {
            for (qsizetype i = 0; i < std::min<qsizetype>(contextLength, m_buffer.size()); ++i)
                m_breaks[size_t(i)] = 0;
        }
    }

    const TextStore &m_text;
    const qsizetype m_start;
    const qsizetype m_end;
    const std::function<bool(char16_t, char16_t)> &m_measurable;
    QString m_buffer;
    std::vector<char> m_breaks;
    qsizetype m_bufferStart = 0;
    qsizetype m_usableEnd = 0;
    qsizetype m_length = blockLength;
    qsizetype m_blocked = -1;
};

} // namespace

PlainWrap::Stop PlainWrap::wrap(const TextStore &text, qsizetype start, qreal lineWidth,
                                const std::function<bool(qsizetype)> &take) const
{
    const qsizetype size = text.size();
    const qsizetype paragraphStart = start > 0 ? text.lastIndexOf(u'\n', 0, start) + 1 : 0;
    const qsizetype lineEnd = text.indexOf(u'\n', start, size);
    const qsizetype paragraphEnd = lineEnd >= 0 ? lineEnd : size;
    const qsizetype next = lineEnd >= 0 ? lineEnd + 1 : size;
    const std::function<bool(char16_t, char16_t)> measurable = [this](char16_t before, char16_t c) {
        return isPlain(c) && !(before < 128 && m_ligates[before][c]);
    };
    // Items are counted from the paragraph's start, so all of it before the wrap must be
    // measurable too.
    for (qsizetype i = paragraphStart; i < start; ++i) {
        if (!measurable(i > paragraphStart ? text.at(i - 1).unicode() : u' ', text.at(i).unicode()))
            return { false, true, start };
    }

    Reader reader(text, paragraphStart, paragraphEnd, measurable);
    const int width = toFixed(lineWidth);
    const auto itemStart = [&](qsizetype pos) {
        return paragraphStart + (pos - paragraphStart) / itemLength * itemLength;
    };
    const auto itemEnd = [&](qsizetype pos) {
        return std::min(paragraphEnd, itemStart(pos) + itemLength);
    };
    // A character's advance, with its kerning against the next one in the same item.
    const auto advance = [&](qsizetype pos) {
        const char16_t c = reader.at(pos);
        int a = m_advance[c];
        if (pos + 1 < paragraphEnd && (pos + 1 - paragraphStart) % itemLength != 0)
            a += m_kerning[c][reader.at(pos + 1)];
        return a;
    };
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
