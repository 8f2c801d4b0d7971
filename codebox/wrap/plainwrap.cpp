// SPDX-License-Identifier: MIT
#include "plainwrap.h"

#include "chartraits.h"
#include "runmetrics.h"
#include "scriptitems.h"
#include "textstore.h"
#include "wraprules.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <QMutexLocker>

#include <algorithm>
#include <deque>
#include <future>
#include <limits>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace tagwell::ui {

namespace {

// Text read at a time, and how much on each side of it the line-breaking rules may look at.
constexpr qsizetype blockLength = 1 << 16;
constexpr qsizetype contextLength = 64;
// How close to a character it cannot measure a line may be wrapped: its break opportunities
// and the kerning before it depend on that character.
constexpr qsizetype blockedMargin = 8;
// Ligatures longer than this are left to the layout, and so are longer stretches of characters
// outside the tables, which are shaped in one piece to be measured.
constexpr qsizetype maxLigatureLength = 16;
constexpr qsizetype maxStretchLength = 128;

// Widths are in the layout's own fixed point, 1/64 of a pixel, which it truncates to.
int toFixed(qreal value)
{
    return int(value * 64);
}

struct OneLine
{
    explicit OneLine(const QString &text, const QFont &font) : layout(text, font)
    {
        // A direction given spares every cursorToX() a look through the whole text for one.
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        line = layout.createLine();
        line.setLineWidth(1e7);
        layout.endLayout();
    }
    [[nodiscard]] int x(int pos) const { return qRound(line.cursorToX(pos) * 64); }
    // Where each glyph starts; cursorToX() would walk the line from its start at every call.
    [[nodiscard]] std::vector<int> glyphStarts() const
    {
        std::vector<int> starts;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (const QPointF &position : run.positions())
                starts.push_back(qRound(position.x() * 64));
        }
        return starts;
    }

    QTextLayout layout;
    QTextLine line;
};

QString joined(std::initializer_list<QStringView> parts)
{
    QString text;
    for (const QStringView part : parts)
        text.append(part);
    return text;
}

} // namespace

PlainWrap::PlainWrap(const QFont &font) : m_font(font), m_runs(std::make_unique<RunCache>(font))
{
    const QFontMetricsF metrics(font);
    m_minimumRightBearing = -std::min(0, toFixed(metrics.minRightBearing()));
    QString printable;
    for (char16_t c = 0x20; c < 0x100; ++c) {
        // Blanks that do not break, and soft hyphens, follow rules of their own.
        if ((c >= 0x7f && c <= 0xa0) || c == 0xad || !metrics.inFont(QChar(c)))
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
        const std::vector<int> starts = OneLine(pairs, font).glyphStarts();
        if (qsizetype(starts.size()) == pairs.size()) {
            for (int i = 0; i + 1 < pairs.size(); ++i) {
                const char16_t a = pairs[i].unicode();
                const char16_t b = pairs[i + 1].unicode();
                m_kerning[a][b] = starts[size_t(i + 1)] - starts[size_t(i)] - m_advance[a];
            }
            continue;
        }
        for (const QChar y : printable) {
            for (const QString &pair : { QString(x) + y, QString(y) + x }) {
                const OneLine two(pair, font);
                const char16_t a = pair[0].unicode();
                const char16_t b = pair[1].unicode();
                if (two.glyphStarts().size() < 2)
                    m_ligates[a][b] = true;
                else
                    m_kerning[a][b] = two.x(1) - m_advance[a];
            }
        }
    }
    for (const QChar x : printable) {
        for (const QChar y : printable) {
            const char16_t a = x.unicode();
            if (m_advance[a] < 0 || m_advance[a] + m_kerning[a][y.unicode()] < 0)
                m_advancesGrow = false;
        }
    }
}

PlainWrap::~PlainWrap() = default;

bool PlainWrap::fitsOneLine(const TextStore &text, qsizetype from, qsizetype to,
                            qreal lineWidth) const
{
    // At most the sum of the advances with every kerning that widens, as a layout may leave
    // out kerning between its items; a pixel to spare for rounding.
    const qint64 width = toFixed(lineWidth) - m_minimumRightBearing - 64;
    qint64 used = 0;
    for (qsizetype i = from; i < to; ++i) {
        const char16_t c = text.at(i).unicode();
        if (!isPlain(c))
            return false;
        used += m_advance[c];
        if (i + 1 < to) {
            const char16_t next = text.at(i + 1).unicode();
            if (next < 256 && m_ligates[c][next])
                return false;
            if (next < 256)
                used += std::max(0, m_kerning[c][next]);
        }
        if (used > width)
            return false;
    }
    return true;
}

std::optional<PlainWrap::Ligature> PlainWrap::ligature(QStringView before, QStringView run,
                                                       QStringView after) const
{
    const QString key = joined({ before, run, u"\x01", after });
    {
        const QMutexLocker locker(&m_ligaturesLock);
        const auto it = m_ligatures.constFind(key);
        if (it != m_ligatures.cend())
            return *it;
    }
    // Laid out with the characters on each side, whose kerning reaches the ligature's glyph; its
    // right bearing is what a line ending in it adds to the line's width.
    const qsizetype offset = before.size();
    const OneLine around(joined({ before, run, after }), m_font);
    const OneLine ending(joined({ before, run }), m_font);
    Ligature measured;
    measured.advanceBefore = before.isEmpty() ? 0 : around.x(1) - around.x(0);
    measured.advance = around.x(int(offset + run.size())) - around.x(int(offset));
    const int end = ending.x(int(offset + run.size()));
    measured.rightBearing = std::min(0, end - qRound(ending.line.naturalTextWidth() * 64));
    const QMutexLocker locker(&m_ligaturesLock);
    m_ligatures.insert(key, measured);
    return measured;
}

namespace {

// One stretch of a paragraph, read ahead of the wrap on another thread: its characters, the
// advance of each with its kerning, and where lines may break. The characters of a cluster after
// its first (of a ligature, or shaped as one) take no advance of their own and join the first.
struct Block
{
    qsizetype start = 0;
    qsizetype end = 0;
    qsizetype charsFrom = 0;
    QString chars;
    std::vector<int> advances;
    std::vector<qint16> bearings;
    std::vector<char> joined;
    std::vector<char> breaks;
    // The glyphs that each character's cluster adds to its item, for characters of a measured
    // stretch; -1 for the others, which the tables tell.
    std::vector<qint8> glyphs;
    // For the characters of a measured stretch, the right bearing that all the glyphs of their
    // cluster share (RunMetrics); empty where none was measured.
    std::vector<qint16> innerBearings;
    // The glyphs of every character read before each position, from the block's start: a line
    // end finds a glyph's index in its item from these without walking the item.
    std::vector<qint32> glyphsBefore;
    qsizetype blocked = -1; // the first position the tables cannot measure, if any
};

// Whether a character the tables do not hold can be measured as part of a stretch: not one that
// runs right to left, a blank or a control, which follow rules of their own.
bool measurable(char32_t c)
{
    if (c < 0xa0 || c == 0xad || c == 0x2028 || c == 0x2029 || c == 0xfffc)
        return false;
    const CharTraits traits = CharTraits::of(c);
    return !traits.isSpace() && !traits.changesDirection() && simplyShaped(traits.script())
            && !traits.isControl();
}

} // namespace

// Reads the paragraph block by block, a few blocks ahead of the wrap.
class PlainWrap::Reader
{
public:
    // Reads from the block of `from` on: the blocks before it are not needed, though items
    // still count from the paragraph's start.
    Reader(const PlainWrap &wrap, const TextStore &text, qsizetype paragraphStart,
           qsizetype paragraphEnd, qsizetype from)
        : m_wrap(wrap),
          m_text(text),
          m_start(paragraphStart),
          m_end(paragraphEnd),
          m_first((from - paragraphStart) / blockLength),
          m_launched(m_first),
          m_items(paragraphStart)
    {
        // The items before the first block read, in pieces.
        const qsizetype firstRead =
                std::max(m_start, m_start + m_first * blockLength - contextLength);
        while (m_items.scanned() < firstRead) {
            const qsizetype from = m_items.scanned();
            const qsizetype to = std::min(firstRead, from + blockLength);
            m_items.scan(m_text.mid(from, to + 1 - from), from);
            if (m_items.scanned() == from)
                break;
        }
    }

    // Whether `pos` can be read, with its line's start at `from`: false where the text stops
    // being measurable.
    bool cover(qsizetype from, qsizetype pos)
    {
        if (pos >= m_end)
            return true;
        if (m_current && pos >= m_current->start && pos < m_current->end - blockedMargin * 2)
            return m_blocked < 0 || pos + 1 < m_blocked - blockedMargin;
        const qsizetype index = (pos - m_start) / blockLength;
        while (m_first + qsizetype(m_ready.size()) <= index + 1 && more()) {
            while (m_ready.size() > 1 && m_ready.front().end < from - 1 - keptBehind) {
                m_ready.pop_front();
                ++m_first;
            }
        }
        while (!m_ready.empty() && m_ready.front().end < from - 1 - keptBehind) {
            m_ready.pop_front();
            ++m_first;
        }
        if (!m_ready.empty())
            m_items.forget(std::min(from - 1, m_ready.front().start));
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
    [[nodiscard]] bool joined(qsizetype pos) const
    {
        return m_current->joined[size_t(pos - m_current->start)];
    }
    [[nodiscard]] bool breaksBefore(qsizetype pos) const
    {
        return m_current->breaks[size_t(pos - m_current->start)];
    }
    [[nodiscard]] qsizetype itemStart(qsizetype pos) const { return findItem(pos).first; }
    // Both, found once.
    [[nodiscard]] std::pair<qsizetype, qsizetype> itemSpan(qsizetype pos) const
    {
        const auto [from, to] = findItem(pos);
        return { from, std::min(m_end, to) };
    }
    [[nodiscard]] qsizetype itemEnd(qsizetype pos) const
    {
        return std::min(m_end, findItem(pos).second);
    }
    // The block read that holds `pos`, if any.
    [[nodiscard]] const Block *blockOf(qsizetype pos) const
    {
        const qsizetype index = (pos - m_start) / blockLength - m_first;
        if (index >= 0 && index < qsizetype(m_ready.size()) && pos < m_ready[size_t(index)].end
            && (m_ready[size_t(index)].blocked < 0 || pos < m_ready[size_t(index)].blocked))
            return &m_ready[size_t(index)];
        return nullptr;
    }
    // The right bearing of the glyph that the character at `pos` ends.
    [[nodiscard]] int bearing(qsizetype pos) const
    {
        if (const Block *block = blockOf(pos))
            return block->bearings[size_t(pos - block->start)];
        const char16_t c = m_text.at(pos).unicode();
        return m_wrap.isPlain(c) ? m_wrap.m_rightBearing[c] : 0;
    }
    // Whether the character at `pos` continues the cluster before it, where a block read tells.
    [[nodiscard]] std::optional<bool> continuesCluster(qsizetype pos) const
    {
        if (const Block *block = blockOf(pos))
            return block->joined[size_t(pos - block->start)] != 0;
        return std::nullopt;
    }
    // How many glyphs the character at `pos` adds to its item, or -1 where that is not known.
    [[nodiscard]] int glyphCount(qsizetype pos) const
    {
        if (const Block *block = blockOf(pos)) {
            const qint8 glyphs = block->glyphs[size_t(pos - block->start)];
            if (glyphs >= 0)
                return glyphs;
            return block->joined[size_t(pos - block->start)] ? 0 : 1;
        }
        return -1;
    }
    // The glyphs of the characters from `from` to `to` (not included); and the character from
    // `at` on, before `to`, whose cluster holds the glyph `index` counted from `at`, and whether
    // that glyph lies inside the cluster rather than first: -1 where there is no such glyph.
    // Nothing where the positions are not all in one block read.
    [[nodiscard]] std::optional<qint64> glyphsBetween(qsizetype from, qsizetype to) const
    {
        const Block *block = blockHolding(from, to);
        if (!block)
            return std::nullopt;
        return block->glyphsBefore[size_t(to - block->start)]
                - block->glyphsBefore[size_t(from - block->start)];
    }
    [[nodiscard]] std::optional<std::pair<qsizetype, bool>> glyphHolder(qsizetype at, qsizetype to,
                                                                        qint64 index) const
    {
        const Block *block = blockHolding(at, to);
        if (!block)
            return std::nullopt;
        const qint32 *const counts = block->glyphsBefore.data();
        const qsizetype first = at - block->start;
        const qsizetype end = to - block->start;
        const qint64 wanted = counts[first] + index;
        const qint32 *const found = std::upper_bound(counts + first + 1, counts + end + 1, wanted);
        if (found == counts + end + 1)
            return std::pair<qsizetype, bool>{ -1, false };
        const qsizetype holder = found - counts - 1;
        return std::pair<qsizetype, bool>{ block->start + holder, counts[holder] != wanted };
    }
    // The right bearing that every glyph of the character's cluster has, if they share one and
    // a block read tells it.
    [[nodiscard]] std::optional<int> innerBearing(qsizetype pos) const
    {
        if (const Block *block = blockOf(pos); block && !block->innerBearings.empty()) {
            const qint16 bearing = block->innerBearings[size_t(pos - block->start)];
            if (bearing <= 0)
                return bearing;
        }
        return std::nullopt;
    }

private:
    // The block read that holds every position from `from` to `to` (not included) and counted
    // their glyphs, if any.
    [[nodiscard]] const Block *blockHolding(qsizetype from, qsizetype to) const
    {
        const Block *block = blockOf(from);
        if (!block || block->glyphsBefore.empty()
            || to > (block->blocked >= 0 ? block->blocked : block->end))
            return nullptr;
        return block;
    }

    // The item at `pos`, asked for again and again as the wrap goes through it.
    [[nodiscard]] std::pair<qsizetype, qsizetype> findItem(qsizetype pos) const
    {
        if (pos >= m_item.first && pos < m_item.second)
            return m_item;
        // A line end looks back at the item before the one being laid out.
        if (pos >= m_otherItem.first && pos < m_otherItem.second) {
            std::swap(m_item, m_otherItem);
            return m_item;
        }
        const auto [from, to] = m_items.itemSpan(pos, -1);
        // Where the next item has not been scanned yet, it starts within an item's length.
        if (to < 0)
            return { from, from + ScriptItems::itemLength };
        m_otherItem = m_item;
        m_item = { from, to };
        return m_item;
    }

    // How far before a line's start blocks are kept: the glyphs of the item it starts in are
    // counted from the item's start.
    static constexpr qsizetype keptBehind = ScriptItems::itemLength;

    // Takes in the next block, reading on ahead; false at the paragraph's end.
    bool more()
    {
        const qsizetype count = (m_end - m_start + blockLength - 1) / blockLength;
        // A paragraph of one block is read where it is wrapped: a thread would cost more.
        static const qsizetype ahead =
                std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, 4);
        const auto policy = count - m_launched > 1 ? std::launch::async : std::launch::deferred;
        while (m_launched < count && qsizetype(m_pending.size()) < ahead) {
            const qsizetype start = m_start + m_launched * blockLength;
            const qsizetype end = std::min(m_end, start + blockLength);
            const qsizetype charsFrom = std::max(m_start, start - contextLength);
            const qsizetype charsTo = std::min(m_end, end + contextLength);
            // Items are found in order, here, and handed to the block's reading.
            QString chars = m_text.mid(charsFrom, charsTo - charsFrom);
            if (m_items.scanned() < charsTo)
                m_items.scan(chars, charsFrom);
            std::vector<ScriptItems::Item> items = m_items.itemsBetween(charsFrom, charsTo);
            const qsizetype unknown = m_items.firstUnknown(charsFrom);
            auto task = [this, start, chars = std::move(chars), items = std::move(items),
                         unknown]() mutable {
                return read(start, std::move(chars), items, unknown);
            };
            try {
                // A copy: a thread that cannot start leaves the task to run here.
                m_pending.push_back(std::async(policy, task));
            } catch (const std::system_error &) {
                // No thread to be had (memory or threads run short): read it here, when needed.
                m_pending.push_back(std::async(std::launch::deferred, std::move(task)));
            }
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

    [[nodiscard]] Block read(qsizetype start, QString chars,
                             const std::vector<ScriptItems::Item> &items, qsizetype unknown) const
    {
        Block block;
        block.start = start;
        block.end = std::min(m_end, start + blockLength);
        block.charsFrom = std::max(m_start, start - contextLength);
        const qsizetype charsTo = std::min(m_end, block.end + contextLength);
        block.chars = std::move(chars);
        const QChar *text = block.chars.constData() - block.charsFrom;
        const qsizetype length = block.end - start;
        block.advances.resize(size_t(length));
        block.bearings.resize(size_t(length));
        block.joined.resize(size_t(length));
        block.glyphs.assign(size_t(length), -1);

        // The item of a position, asked for about the same few items as the reading goes on.
        auto recentItem = items.begin();
        const auto itemOf = [&](qsizetype i) {
            const auto holds = [&](auto it) {
                return it != items.end() && it->start <= i
                        && (it + 1 == items.end() || i < (it + 1)->start);
            };
            if (holds(recentItem))
                return recentItem;
            if (recentItem != items.end() && holds(recentItem + 1))
                return ++recentItem;
            // A stretch's neighbour before it, in the item before the stretch's.
            if (recentItem != items.begin() && holds(recentItem - 1))
                return --recentItem;
            const auto it = std::upper_bound(
                    items.begin(), items.end(), i,
                    [](qsizetype p, const ScriptItems::Item &item) { return p < item.start; });
            recentItem = it == items.begin() ? items.begin() : it - 1;
            return recentItem;
        };
        const auto sameItem = [&](qsizetype i, qsizetype j) { return itemOf(i) == itemOf(j); };
        const auto plainAt = [&](qsizetype i) {
            return i >= block.charsFrom && i < charsTo && m_wrap.isPlain(text[i].unicode());
        };
        // For each character read, whether it forms a ligature with the next: only within an
        // item, which is shaped on its own.
        std::vector<char> links(size_t(charsTo - block.charsFrom), 0);
        bool anyLink = false;
        for (qsizetype i = block.charsFrom; i + 1 < charsTo; ++i) {
            const char16_t a = text[i].unicode();
            const char16_t b = text[i + 1].unicode();
            if (a < 256 && b < 256 && m_wrap.m_ligates[a][b] && sameItem(i, i + 1)) {
                links[size_t(i - block.charsFrom)] = 1;
                anyLink = true;
            }
        }
        const auto ligatesAt = [&](qsizetype i) {
            return i >= block.charsFrom && i < charsTo && links[size_t(i - block.charsFrom)];
        };
        // The ligature that starts at `first`, with the characters on each side in its item;
        // none where it reaches beyond what was read, or across items.
        const auto ligatureFrom = [&](qsizetype first) -> std::optional<Ligature> {
            qsizetype last = first + 1;
            while (ligatesAt(last))
                ++last;
            if (last - first >= maxLigatureLength || (last + 1 >= charsTo && charsTo < m_end)
                || (first > m_start && first - 1 < block.charsFrom) || !sameItem(first, last))
                return std::nullopt;
            const QStringView run(text + first, last + 1 - first);
            const bool before = first > m_start && sameItem(first - 1, first) && plainAt(first - 1);
            const bool after = last + 1 < m_end && sameItem(last + 1, last) && plainAt(last + 1);
            return m_wrap.ligature(before ? QStringView(text + first - 1, 1) : QStringView(), run,
                                   after ? QStringView(text + last + 1, 1) : QStringView());
        };

        // The stretch of characters outside the tables that starts at `first`, measured with
        // its neighbours in its item: none where it cannot be.
        struct Stretch
        {
            qsizetype from = -1;
            qsizetype to = -1;
            bool before = false;
            // Kept alive by the cache; not shared, as every thread reading takes the same ones.
            const RunMetrics *metrics = nullptr;
        } stretch;
        struct Measured
        {
            QString text; // with the characters before and after it
            char32_t letter = 0;
            bool before = false;
            bool after = false;
            qsizetype splitAt = -1;
            std::shared_ptr<const RunMetrics> metrics;
        } last;
        const auto stretchFrom = [&](qsizetype first) -> const Stretch & {
            if (stretch.from == first)
                return stretch;
            stretch = Stretch{};
            stretch.from = first;
            qsizetype to = first;
            while (to < charsTo && !m_wrap.isPlain(text[to].unicode())) {
                char32_t c = text[to].unicode();
                qsizetype width = 1;
                if (QChar::isHighSurrogate(c) && to + 1 < charsTo
                    && text[to + 1].isLowSurrogate()) {
                    c = QChar::surrogateToUcs4(char16_t(c), text[to + 1].unicode());
                    width = 2;
                }
                if (!measurable(c))
                    return stretch;
                to += width;
            }
            stretch.to = to;
            // An item that ends inside the stretch for its length alone splits its shaping: the
            // stretch is measured so split, where that item holds the character before it.
            qsizetype splitAt = -1;
            for (auto it = itemOf(first) + 1; it != items.end() && it->start < to; ++it) {
                if (!it->split)
                    continue;
                if (splitAt > 0 || itemOf(it->start - 1) != itemOf(first))
                    return stretch;
                splitAt = it->start - first;
            }
            if (to - first > maxStretchLength || (to >= charsTo && charsTo < m_end)
                || (first > m_start && first - 1 < block.charsFrom)
                || (unknown >= 0 && unknown <= to))
                return stretch;
            const bool before = first > m_start && sameItem(first - 1, first)
                    && !ligatesAt(first - 1)
                    && !(first - 2 >= block.charsFrom && ligatesAt(first - 2));
            const bool after = to < m_end && sameItem(to - 1, to) && !ligatesAt(to);
            // A letter of the item's script goes first unless the stretch's own first letter
            // (or the one before it) sets that script.
            const auto item = itemOf(first);
            char32_t letter = 0;
            QStringView head(text + first - (before ? 1 : 0), to - first + (before ? 1 : 0));
            int firstScript = QChar::Script_Common;
            for (qsizetype i = 0; i < head.size() && firstScript <= QChar::Script_Common; ++i) {
                char32_t c = head[i].unicode();
                if (QChar::isHighSurrogate(c) && i + 1 < head.size())
                    c = QChar::surrogateToUcs4(char16_t(c), head[++i].unicode());
                firstScript = CharTraits::of(c).script();
            }
            if (item->letter
                && (splitAt >= 0 || CharTraits::of(item->letter).script() != firstScript))
                letter = item->letter;
            if (!item->letter && item->start != m_start)
                return stretch;
            stretch.before = before;
            // Names repeat: the stretch measured last comes again without the shared cache.
            const QStringView around(text + first - (before ? 1 : 0),
                                     to - first + (before ? 1 : 0) + (after ? 1 : 0));
            if (last.metrics && last.letter == letter && last.before == before
                && last.after == after && last.splitAt == splitAt
                && QStringView(last.text) == around) {
                stretch.metrics = last.metrics.get();
            } else {
                last = { around.toString(),
                         letter,
                         before,
                         after,
                         splitAt,
                         m_wrap.m_runs->measure(
                                 letter, before ? QStringView(text + first - 1, 1) : QStringView(),
                                 QStringView(text + first, to - first),
                                 after ? QStringView(text + to, 1) : QStringView(), splitAt) };
                stretch.metrics = last.metrics.get();
            }
            // A stretch that starts an item grown to its greatest length may go on with the
            // cluster of the character that ends the item before: measured where both lie.
            if ((!stretch.metrics || stretch.metrics->joinsBefore) && splitAt < 0 && !before
                && item->split && item->start == first && item->letter && plainAt(first - 1)
                && !(first - 2 >= block.charsFrom && ligatesAt(first - 2))) {
                const QStringView beforeItem(text + first - 1, 1);
                last = { QString(),
                         0,
                         false,
                         false,
                         -1,
                         m_wrap.m_runs->measure(
                                 item->letter, beforeItem, QStringView(text + first, to - first),
                                 after ? QStringView(text + to, 1) : QStringView(), 0) };
                stretch.metrics = last.metrics.get();
            }
            if (stretch.metrics && stretch.metrics->joinsBefore && !before)
                stretch.metrics = nullptr;
            if (stretch.metrics
                && std::any_of(stretch.metrics->advances.begin(), stretch.metrics->advances.end(),
                               [](int a) { return a < 0; }))
                stretch.metrics = nullptr;
            return stretch;
        };
        const auto stop = [&](qsizetype at) { block.blocked = std::max(m_start, at); };
        // The advance of the plain character at `pos` before a stretch.
        const auto beforeStretch = [&](qsizetype pos, int plainAdvance) -> std::optional<int> {
            if (pos + 1 >= charsTo || m_wrap.isPlain(text[pos + 1].unicode()))
                return plainAdvance;
            const Stretch &s = stretchFrom(pos + 1);
            if (!s.metrics)
                return plainAdvance; // it stops there, and the wrap well before it
            return s.before ? s.metrics->advanceBefore : plainAdvance;
        };

        // Where the next item starts: kerning stops there.
        auto item = itemOf(start);
        qsizetype nextItem =
                item + 1 != items.end() ? (item + 1)->start : std::numeric_limits<qsizetype>::max();
        const auto passItems = [&](qsizetype pos) {
            while (pos >= nextItem) {
                ++item;
                nextItem = item + 1 != items.end() ? (item + 1)->start
                                                   : std::numeric_limits<qsizetype>::max();
            }
        };
        bool measuredAny = false;
        for (qsizetype pos = start; pos < block.end; ++pos) {
            const char16_t c = text[pos].unicode();
            const size_t k = size_t(pos - start);
            if (unknown >= 0 && pos >= unknown) {
                stop(pos);
                break;
            }
            passItems(pos);
            if (!m_wrap.isPlain(c)) {
                qsizetype first = pos;
                while (first > block.charsFrom && first > m_start
                       && !m_wrap.isPlain(text[first - 1].unicode()))
                    --first;
                const Stretch &s = stretchFrom(first);
                if (!s.metrics || (first == block.charsFrom && first > m_start)) {
                    stop(pos);
                    break;
                }
                const RunMetrics &metrics = *s.metrics;
                for (qsizetype q = pos; q < s.to && q < block.end; ++q) {
                    const size_t i = size_t(q - first);
                    const size_t kq = size_t(q - start);
                    block.advances[kq] = metrics.advances[i];
                    block.joined[kq] = metrics.joined[i];
                    block.bearings[kq] = metrics.bearings[i];
                    block.glyphs[kq] = metrics.glyphs[i];
                    if (block.innerBearings.empty())
                        block.innerBearings.assign(size_t(length), 1);
                    block.innerBearings[kq] = metrics.innerBearings[i];
                }
                measuredAny = true;
                pos = std::min(s.to, block.end) - 1;
                continue;
            }
            if (!anyLink) {
                int a = m_wrap.m_advance[c];
                if (pos + 1 < m_end && pos + 1 != nextItem) {
                    if (plainAt(pos + 1))
                        a += m_wrap.m_kerning[c][text[pos + 1].unicode()];
                    else
                        a = *beforeStretch(pos, a);
                }
                block.advances[k] = a;
                block.bearings[k] = qint16(m_wrap.m_rightBearing[c]);
                continue;
            }
            if (pos > m_start && ligatesAt(pos - 1)) {
                block.joined[k] = 1;
                if (!ligatesAt(pos)) {
                    qsizetype first = pos - 1;
                    while (first > m_start && ligatesAt(first - 1))
                        --first;
                    const std::optional<Ligature> ligature = ligatureFrom(first);
                    if (!ligature) {
                        stop(first - 1);
                        break;
                    }
                    block.bearings[k] = qint16(ligature->rightBearing);
                }
                continue;
            }
            if (ligatesAt(pos)) {
                const std::optional<Ligature> ligature = ligatureFrom(pos);
                if (!ligature) {
                    stop(pos - 1);
                    break;
                }
                block.advances[k] = ligature->advance;
                continue;
            }
            int a = m_wrap.m_advance[c];
            if (pos + 1 < m_end && pos + 1 != nextItem) {
                if (ligatesAt(pos + 1)) {
                    const std::optional<Ligature> ligature = ligatureFrom(pos + 1);
                    if (!ligature) {
                        stop(pos);
                        break;
                    }
                    a = ligature->advanceBefore;
                } else if (plainAt(pos + 1)) {
                    a += m_wrap.m_kerning[c][text[pos + 1].unicode()];
                } else {
                    a = *beforeStretch(pos, a);
                }
            }
            block.advances[k] = a;
            block.bearings[k] = qint16(m_wrap.m_rightBearing[c]);
        }

        block.breaks.assign(size_t(length) + 1, 0);
        QTextBoundaryFinder finder(QTextBoundaryFinder::Line, block.chars);
        const qsizetype offset = start - block.charsFrom;
        for (qsizetype b = finder.toNextBoundary(); b >= 0; b = finder.toNextBoundary()) {
            if (b >= offset && b - offset <= length)
                block.breaks[size_t(b - offset)] = 1;
        }
        // A line cannot end inside a cluster: the layout steps over a shaped cluster whole (as
        // where an item's end pairs flags anew), but not over a ligature's.
        qsizetype read = block.blocked >= 0 ? block.blocked - start : length;
        for (qsizetype k = 0; k < read; ++k) {
            if (!block.joined[size_t(k)] || !block.breaks[size_t(k)])
                continue;
            if (block.glyphs[size_t(k)] >= 0) {
                block.breaks[size_t(k)] = 0;
                continue;
            }
            stop(start + k - 2);
            break;
        }
        // Text of the tables alone is one item for thousands of characters: its line ends
        // seldom look into another item, and count there.
        if (!measuredAny)
            return block;
        read = block.blocked >= 0 ? std::max<qsizetype>(0, block.blocked - start) : length;
        block.glyphsBefore.assign(size_t(length) + 1, 0);
        qint32 counted = 0;
        for (qsizetype k = 0; k < read; ++k) {
            const qint8 glyphs = block.glyphs[size_t(k)];
            counted += glyphs >= 0 ? glyphs : block.joined[size_t(k)] ? 0 : 1;
            block.glyphsBefore[size_t(k) + 1] = counted;
        }
        return block;
    }

    const PlainWrap &m_wrap;
    const TextStore &m_text;
    const qsizetype m_start;
    const qsizetype m_end;
    std::deque<Block> m_ready;
    qsizetype m_first = 0;
    std::deque<std::future<Block>> m_pending;
    qsizetype m_launched = 0;
    const Block *m_current = nullptr;
    qsizetype m_blocked = -1;
    ScriptItems m_items;
    mutable std::pair<qsizetype, qsizetype> m_item{ 0, 0 };
    mutable std::pair<qsizetype, qsizetype> m_otherItem{ 0, 0 };
};

PlainWrap::Stop PlainWrap::wrap(const TextStore &text, qsizetype start, qreal lineWidth,
                                const std::function<bool(qsizetype)> &take) const
{
    const qsizetype size = text.size();
    const qsizetype paragraphStart = start > 0 ? text.lastIndexOf(u'\n', 0, start) + 1 : 0;
    const qsizetype lineEnd = text.indexOf(u'\n', start, size);
    const qsizetype paragraphEnd = lineEnd >= 0 ? lineEnd : size;
    const qsizetype next = lineEnd >= 0 ? lineEnd + 1 : size;
    // Items are counted from the paragraph's start, which the reader goes through first.
    Reader reader(*this, text, paragraphStart, paragraphEnd, start);
    const int width = toFixed(lineWidth);
    const auto itemStart = [&](qsizetype pos) { return reader.itemStart(pos); };
    const auto itemEnd = [&](qsizetype pos) { return reader.itemEnd(pos); };
    const auto advance = [&](qsizetype pos) { return reader.advance(pos); };
    constexpr int notCalculated = 1;
    constexpr qint64 widestWord = std::numeric_limits<int>::max() / 256;
    constexpr qsizetype noGlyph = -1;

    // One line from `from`, as the layout fills it: word by word, or character by character
    // when a word does not fit a line of its own. Returns the next line's start, or -1 when the
    // text stops being measurable.
    const auto layoutLine = [&](qsizetype from, bool anywhere) -> qsizetype {
        qsizetype pos = from;
        qint64 lineWidthSoFar = 0;
        qsizetype lineLength = 0;
        qint64 wordWidth = 0;
        qsizetype wordLength = 0;
        qint64 spaceWidth = 0;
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
        const auto bearingOf = [&](qsizetype glyphAt) { return reader.bearing(glyphAt); };
        // The glyph before `pos`, looked up in the glyphs of the item being laid out: at an
        // item's start the layout takes the glyph of the same index in the new item. It is
        // worked out only when it is used, which is seldom.
        qsizetype savedAt = 0;
        qsizetype savedItem = 0;
        const auto saveCurrentGlyph = [&](qsizetype itemFrom) {
            previousGlyph = pos > paragraphStart ? pos - 1 : noGlyph;
            savedAt = pos;
            savedItem = itemFrom;
        };
        // Whether two characters of an item share one glyph.
        // The pair is looked up before the items, which are seldom needed.
        const auto joinedAt = [&](qsizetype i) {
            if (i <= paragraphStart)
                return false;
            const char16_t before = text.at(i - 1).unicode();
            const char16_t c = text.at(i).unicode();
            return isPlain(before) && isPlain(c) && m_ligates[before][c]
                    && itemStart(i - 1) == itemStart(i);
        };
        // How many glyphs the character at `i` adds to its item, -1 where that is not known.
        const auto glyphsAt = [&](qsizetype i) {
            const int counted = reader.glyphCount(i);
            if (counted >= 0 || !isPlain(text.at(i).unicode()))
                return counted;
            return joinedAt(i) ? 0 : 1;
        };
        // The right bearing of the previous glyph, none when there is no such glyph, or
        // nothing when the tables cannot tell.
        // (A plain struct rather than a nested optional, which GCC 12 takes for uninitialised.)
        struct GlyphBearing
        {
            bool known = true; // false: the tables cannot tell
            bool hasGlyph = false;
            int value = 0;
        };
        const auto previousGlyphBearing = [&]() -> GlyphBearing {
            if (previousGlyph == noGlyph)
                return GlyphBearing{};
            const qsizetype before = itemStart(savedAt - 1);
            if (before == savedItem)
                return GlyphBearing{ true, true, bearingOf(previousGlyph) };
            const qsizetype itemEndAt = itemEnd(savedItem);
            constexpr qsizetype noSuchGlyph = -1;
            constexpr qsizetype withinCluster = -2;
            // The character of the new item whose cluster holds the glyph of the index of the
            // previous glyph in its own item (the first glyph of the cluster that holds the
            // character before, which may have several), and whether that glyph lies inside the
            // cluster rather than first. The blocks read count the glyphs; where the items lie
            // across blocks, or no glyph comes before, they are counted here.
            const auto holderOfSameIndex = [&]() -> std::pair<qsizetype, bool> {
                qsizetype clusterFrom = savedAt - 1;
                while (clusterFrom > before) {
                    std::optional<bool> continues = reader.continuesCluster(clusterFrom);
                    if (!continues && isPlain(text.at(clusterFrom).unicode()))
                        continues = joinedAt(clusterFrom);
                    if (!continues)
                        return { withinCluster, false };
                    if (!*continues)
                        break;
                    --clusterFrom;
                }
                if (const std::optional<qint64> glyphs = reader.glyphsBetween(before, savedAt);
                    glyphs && *glyphs > 0) {
                    if (const auto holder = reader.glyphHolder(
                                savedItem, itemEndAt, *reader.glyphsBetween(before, clusterFrom)))
                        return *holder;
                }
                qsizetype index = 0;
                qint64 all = 0;
                for (qsizetype i = before; i < savedAt; ++i) {
                    const int glyphs = glyphsAt(i);
                    if (glyphs < 0)
                        return { withinCluster, false };
                    index += i < clusterFrom ? glyphs : 0;
                    all += glyphs;
                }
                if (all == 0)
                    index = -1;
                for (qsizetype q = savedItem; q < itemEndAt; ++q) {
                    if (!isPlain(text.at(q).unicode())) {
                        const int glyphs = glyphsAt(q);
                        if (glyphs < 0)
                            return { withinCluster, false };
                        if (index > 0 && index < glyphs)
                            return { q, true };
                        if (index == 0 && glyphs > 0)
                            return { q, false };
                        index -= glyphs;
                        continue;
                    }
                    if (joinedAt(q) || index-- > 0)
                        continue;
                    return { q, false };
                }
                return { noSuchGlyph, false };
            };
            const auto [q, inside] = holderOfSameIndex();
            if (q == noSuchGlyph)
                return GlyphBearing{};
            if (q == withinCluster)
                return GlyphBearing{ false, false, 0 };
            // A glyph after the first of a stretch's cluster (a cluster that goes on from the
            // character before it in the item has none first).
            const bool continues = q > savedItem && !isPlain(text.at(q).unicode())
                    && reader.continuesCluster(q).value_or(true);
            if (inside || continues) {
                const std::optional<int> bearing = reader.innerBearing(q);
                return bearing ? GlyphBearing{ true, true, *bearing }
                               : GlyphBearing{ false, false, 0 };
            }
            if (!isPlain(text.at(q).unicode())) {
                // A cluster of a shaped stretch: the bearing kept is its first glyph's.
                qsizetype last = q;
                while (last + 1 < itemEndAt && !isPlain(text.at(last + 1).unicode())
                       && glyphsAt(last + 1) == 0)
                    ++last;
                return GlyphBearing{ true, true, reader.bearing(last) };
            }
            qsizetype last = q;
            while (last + 1 < itemEndAt && joinedAt(last + 1))
                ++last;
            if (last == q)
                return GlyphBearing{ true, true, m_rightBearing[text.at(q).unicode()] };
            const QString run = text.mid(q, last + 1 - q);
            const QString after = last + 1 < itemEndAt ? text.mid(last + 1, 1) : QString();
            const QString previous = q > savedItem ? text.mid(q - 1, 1) : QString();
            if (!isPlain(after.isEmpty() ? u' ' : after.front().unicode()))
                return GlyphBearing{ false, false, 0 };
            const std::optional<Ligature> ligature = this->ligature(previous, run, after);
            return GlyphBearing{ true, true, ligature->rightBearing };
        };

        bool found = false;
        while (pos < paragraphEnd && !found) {
            rightBearing = notCalculated;
            if (!reader.cover(from, pos))
                return -1;
            const auto [currentItem, end] = reader.itemSpan(pos);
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
            saveCurrentGlyph(currentItem);
            do {
                wordWidth += advance(pos);
                ++wordLength;
                ++pos;
                if (!reader.cover(from, pos))
                    return -1;
                // The rest of a cluster; where a line may end within a longer word the layout
                // would need a ligature's own clusters, while a shaped stretch's are graphemes,
                // as the layout's line ends are.
                while (pos < end && reader.joined(pos)) {
                    if (anywhere && isPlain(reader.at(pos)))
                        return -1;
                    ++wordLength;
                    ++pos;
                    if (!reader.cover(from, pos))
                        return -1;
                }
                // The layout counts a word as wide as its fixed point can hold as ending there.
                if (pos >= paragraphEnd || reader.at(pos) == u' ' || reader.breaksBefore(pos)
                    || wordWidth >= widestWord) {
                    atBreak = true;
                    break;
                }
                if (anywhere)
                    break;
                // A first word already wider than the line cannot fit it however it goes on:
                // the line breaks anywhere, and walking the rest of a long word for each of
                // its lines would cost time in the square of its length.
                if (lineLength == 0 && m_advancesGrow && spaceWidth + wordWidth > width)
                    return -2;
            } while (pos < end);
            if (atBreak || anywhere) {
                if (newWidth() + m_minimumRightBearing > width)
                    rightBearing = bearingOf(pos - 1);
                if (checkFullOtherwiseExtend()) {
                    const GlyphBearing bearing = previousGlyphBearing();
                    if (!bearing.known)
                        return -1;
                    if (bearing.hasGlyph)
                        rightBearing = bearing.value;
                    found = true;
                    continue;
                }
            }
            saveCurrentGlyph(currentItem);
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
