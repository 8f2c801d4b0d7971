// SPDX-License-Identifier: MIT
#include "runmetrics.h"

#include "chartraits.h"
#include "scriptitems.h"

#include <QGlyphRun>
#include <QMutexLocker>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>

namespace tagwell::ui {

namespace {

// One unbroken line of `text`, left to right, as the layout shapes it.
class Line
{
public:
    Line(const QString &text, const QFont &font) : m_layout(text, font)
    {
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
        m_layout.beginLayout();
        m_line = m_layout.createLine();
        m_line.setLineWidth(1e7);
        m_layout.endLayout();
    }
    [[nodiscard]] int x(qsizetype pos) const { return qRound(m_line.cursorToX(int(pos)) * 64); }
    [[nodiscard]] int width() const { return qRound(m_line.naturalTextWidth() * 64); }
    // The glyphs of the clusters from `from`, `length` characters, each as its font, index
    // and place.
    [[nodiscard]] std::set<std::pair<qint64, qint64>> glyphs(qsizetype from, qsizetype length) const
    {
        std::set<std::pair<qint64, qint64>> found;
        for (const QGlyphRun &run : m_layout.glyphRuns(int(from), int(length))) {
            const QList<quint32> indexes = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            const qint64 font = qint64(qHash(run.rawFont().familyName())) << 32;
            for (qsizetype i = 0; i < indexes.size(); ++i)
                found.insert({ font | indexes[i], qRound64(positions[i].x() * 64) });
        }
        return found;
    }

    // The right bearing (at most 0) that all the glyphs of those clusters share, from their
    // fonts, as a line end takes a glyph's; nothing where they differ.
    [[nodiscard]] std::optional<int> commonBearing(qsizetype from, qsizetype length) const
    {
        std::optional<int> common;
        for (const QGlyphRun &run : m_layout.glyphRuns(int(from), int(length))) {
            const QRawFont font = run.rawFont();
            for (const quint32 index : run.glyphIndexes()) {
                const QPointF advance = font.advancesForGlyphIndexes({ index }).value(0);
                const int bearing =
                        std::min(0, qRound((advance.x() - font.boundingRect(index).right()) * 64));
                if (common && *common != bearing)
                    return std::nullopt;
                common = bearing;
            }
        }
        return common;
    }

private:
    QTextLayout m_layout;
    QTextLine m_line;
};

bool overlap(const std::set<std::pair<qint64, qint64>> &a,
             const std::set<std::pair<qint64, qint64>> &b)
{
    return std::any_of(a.begin(), a.end(), [&](const auto &glyph) { return b.count(glyph) > 0; });
}

} // namespace

std::shared_ptr<const RunMetrics> RunCache::measure(char32_t letter, QStringView before,
                                                    QStringView run, QStringView after,
                                                    qsizetype splitAt) const
{
    QString key;
    key.reserve(run.size() + 7);
    key += QChar(char16_t(splitAt + 1));
    if (letter)
        key += QString::fromUcs4(&letter, 1);
    key += QChar(u'\x01');
    key += before;
    key += QChar(u'\x01');
    key += run;
    key += QChar(u'\x01');
    key += after;
    {
        const QMutexLocker locker(&m_lock);
        const auto it = m_runs.constFind(key);
        if (it != m_runs.cend())
            return *it;
    }
    std::shared_ptr<const RunMetrics> metrics = shape(letter, before, run, after, splitAt);
    const QMutexLocker locker(&m_lock);
    m_runs.insert(key, metrics);
    return metrics;
}

std::shared_ptr<const RunMetrics> RunCache::shape(char32_t letter, QStringView before,
                                                  QStringView run, QStringView after,
                                                  qsizetype splitAt) const
{
    // A letter of the item's script first, so that the characters of no script at the run's
    // start take that script as they do in the text. Where an item ends inside the run, as many
    // of that letter as bring the run as far into an item as it lies in the text: the layout
    // then ends the item at the same place and shapes each side of it on its own.
    QString text;
    if (splitAt >= 0) {
        const qsizetype padding = ScriptItems::itemLength - before.size() - splitAt;
        if (splitAt >= run.size() || before.isEmpty() || padding <= 0 || letter == 0
            || letter > 0xffff || CharTraits::of(letter).isMark())
            return nullptr;
        text = QString(padding, QChar(char16_t(letter)));
    } else if (letter) {
        text = QString::fromUcs4(&letter, 1);
    }
    const qsizetype beforeAt = text.size();
    text += before;
    const qsizetype runAt = text.size();
    text += run;
    const qsizetype runEnd = text.size();
    text += after;
    const Line line(text, m_font);
    // The padding must not reach into the character before the run.
    if (splitAt >= 0
        && overlap(line.glyphs(beforeAt - 1, 1), line.glyphs(beforeAt, runAt - beforeAt)))
        return nullptr;

    // Clusters: graphemes, joined where the shaping gives two of them glyphs in common.
    std::vector<qsizetype> starts; // where each cluster starts, in `text`
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(runAt);
    const bool runStartsGrapheme = graphemes.isAtBoundary();
    for (qsizetype b = runAt; b >= 0 && b < runEnd; b = graphemes.toNextBoundary())
        starts.push_back(b);
    if (starts.empty() || (starts.front() != runAt && !runStartsGrapheme))
        starts.insert(starts.begin(), runAt);
    // The item's end cuts the cluster it falls in; at the run's start, the one of the character
    // before.
    const qsizetype pieceAt = splitAt >= 0 ? runAt + splitAt : -1;
    bool cutsCluster = splitAt == 0 && !runStartsGrapheme;
    if (splitAt > 0 && !std::binary_search(starts.begin(), starts.end(), pieceAt)) {
        starts.insert(std::upper_bound(starts.begin(), starts.end(), pieceAt), pieceAt);
        cutsCluster = true;
    }
    auto previous = before.isEmpty() ? std::set<std::pair<qint64, qint64>>()
                                     : line.glyphs(beforeAt, runAt - beforeAt);
    std::vector<std::pair<qsizetype, qsizetype>> clusters; // [from, to) in `text`
    std::vector<int> glyphCount;
    std::vector<char> piece; // whether a cluster goes on from the one before, in another item
    bool firstJoinsBefore = !runStartsGrapheme && splitAt != 0;
    for (size_t i = 0; i < starts.size(); ++i) {
        const qsizetype from = starts[i];
        const qsizetype to = i + 1 < starts.size() ? starts[i + 1] : runEnd;
        const auto glyphs = line.glyphs(from, to - from);
        if (cutsCluster && from == pieceAt) {
            clusters.push_back({ from, to });
            glyphCount.push_back(int(glyphs.size()));
            piece.push_back(1);
            previous = glyphs;
            continue;
        }
        const bool shares = !previous.empty() && overlap(previous, glyphs);
        if (i == 0 && shares)
            firstJoinsBefore = true;
        if (i > 0 && shares) {
            clusters.back().second = to;
            for (const auto &g : glyphs)
                previous.insert(g);
            glyphCount.back() = int(previous.size());
        } else {
            clusters.push_back({ from, to });
            glyphCount.push_back(int(glyphs.size()));
            piece.push_back(0);
            previous = glyphs;
        }
    }
    if (firstJoinsBefore && before.isEmpty())
        return nullptr;

    auto metrics = std::make_shared<RunMetrics>();
    const size_t length = size_t(run.size());
    metrics->advances.assign(length, 0);
    metrics->joined.assign(length, 1);
    metrics->bearings.assign(length, 0);
    metrics->glyphs.assign(length, 0);
    metrics->innerBearings.assign(length, 1);
    metrics->joinsBefore = firstJoinsBefore;
    // A cursor inside a grapheme stands at its end: where the item's end cuts one, the piece
    // after it starts where the text cut there ends.
    std::optional<int> pieceX;
    if (cutsCluster)
        pieceX = Line(text.left(pieceAt), m_font).x(pieceAt);
    const auto xAt = [&](qsizetype pos) {
        return pos == pieceAt && pieceX ? *pieceX : line.x(pos);
    };
    // Each x must grow with the text, or the line is not simply left to right.
    int lastX = before.isEmpty() ? line.x(runAt) : line.x(beforeAt);
    for (size_t c = 0; c < clusters.size(); ++c) {
        const auto [from, to] = clusters[c];
        // A cluster that goes on from the character before starts where that character does.
        const int x = c == 0 && firstJoinsBefore ? line.x(beforeAt) : xAt(from);
        const int next = xAt(to);
        if (x < lastX || next < x)
            return nullptr;
        lastX = x;
        const size_t k = size_t(from - runAt);
        if (c == 0 && firstJoinsBefore) {
            metrics->advanceBefore = next - line.x(beforeAt);
            // The character before counts one glyph of the cluster already.
            metrics->glyphs[k] = qint8(std::clamp(glyphCount[c] - 1, 0, 127));
        } else {
            metrics->advances[k] = next - x;
            metrics->joined[k] = piece[c];
            metrics->glyphs[k] = qint8(std::clamp(glyphCount[c], 0, 127));
        }
        // The right bearing of a line that ends with this cluster, as the layout takes it.
        const Line ending(text.left(to), m_font);
        const qint16 bearing = qint16(std::clamp(ending.x(to) - ending.width(), -32768, 0));
        metrics->bearings[size_t(to - 1 - runAt)] = bearing;
        // Taken from the fonts only where that agrees with the line end's bearing.
        if (const std::optional<int> common = line.commonBearing(from, to - from);
            common && *common == bearing)
            metrics->innerBearings[k] = bearing;
    }
    if (!firstJoinsBefore && !before.isEmpty())
        metrics->advanceBefore = xAt(runAt) - line.x(beforeAt);
    return metrics;
}

} // namespace tagwell::ui
