// SPDX-License-Identifier: MIT
#include "runmetrics.h"

#include <QGlyphRun>
#include <QMutexLocker>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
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
                                                    QStringView run, QStringView after) const
{
    QString key;
    key.reserve(run.size() + 6);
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
    std::shared_ptr<const RunMetrics> metrics = shape(letter, before, run, after);
    const QMutexLocker locker(&m_lock);
    m_runs.insert(key, metrics);
    return metrics;
}

std::shared_ptr<const RunMetrics> RunCache::shape(char32_t letter, QStringView before,
                                                  QStringView run, QStringView after) const
{
    // A letter of the item's script first, so that the characters of no script at the run's
    // start take that script as they do in the text.
    QString text = letter ? QString::fromUcs4(&letter, 1) : QString();
    const qsizetype beforeAt = text.size();
    text += before;
    const qsizetype runAt = text.size();
    text += run;
    const qsizetype runEnd = text.size();
    text += after;
    const Line line(text, m_font);

    // Clusters: graphemes, joined where the shaping gives two of them glyphs in common.
    std::vector<qsizetype> starts; // where each cluster starts, in `text`
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    graphemes.setPosition(runAt);
    const bool runStartsGrapheme = graphemes.isAtBoundary();
    for (qsizetype b = runAt; b >= 0 && b < runEnd; b = graphemes.toNextBoundary())
        starts.push_back(b);
    if (starts.empty() || (starts.front() != runAt && !runStartsGrapheme))
        starts.insert(starts.begin(), runAt);
    auto previous = before.isEmpty() ? std::set<std::pair<qint64, qint64>>()
                                     : line.glyphs(beforeAt, runAt - beforeAt);
    std::vector<std::pair<qsizetype, qsizetype>> clusters; // [from, to) in `text`
    std::vector<int> glyphCount;
    bool firstJoinsBefore = !runStartsGrapheme;
    for (size_t i = 0; i < starts.size(); ++i) {
        const qsizetype from = starts[i];
        const qsizetype to = i + 1 < starts.size() ? starts[i + 1] : runEnd;
        const auto glyphs = line.glyphs(from, to - from);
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
    metrics->joinsBefore = firstJoinsBefore;
    // Each x must grow with the text, or the line is not simply left to right.
    int lastX = before.isEmpty() ? line.x(runAt) : line.x(beforeAt);
    for (size_t c = 0; c < clusters.size(); ++c) {
        const auto [from, to] = clusters[c];
        const int x = line.x(from);
        const int next = line.x(to);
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
            metrics->joined[k] = 0;
            metrics->glyphs[k] = qint8(std::clamp(glyphCount[c], 0, 127));
        }
        // The right bearing of a line that ends with this cluster, as the layout takes it.
        const Line ending(text.left(to), m_font);
        metrics->bearings[size_t(to - 1 - runAt)] =
                qint16(std::clamp(ending.x(to) - ending.width(), -32768, 0));
    }
    if (!firstJoinsBefore && !before.isEmpty())
        metrics->advanceBefore = line.x(runAt) - line.x(beforeAt);
    return metrics;
}

} // namespace tagwell::ui
