// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QHash>
#include <QMutex>
#include <QString>

#include <memory>
#include <vector>

namespace tagwell::ui {

// How a stretch of characters that the measured wrap's tables do not hold (another script, a
// fallback font, marks, emoji) lies in a line, shaped once with the characters next to it in its
// shaping item. In 1/64 pixel, as the layout counts.
struct RunMetrics
{
    // The advance of the character before the stretch, with its kerning against it (and the
    // whole cluster when the stretch's first character joins it).
    int advanceBefore = 0;
    bool joinsBefore = false;
    // For each character of the stretch: its cluster's advance on the cluster's first
    // character, nothing on the others; whether it continues the cluster before it; the right
    // bearing (at most 0) that a line ending after it takes; how many glyphs its cluster adds.
    // A cluster cut by an item's end is two pieces: the one in the next item continues the
    // cluster, yet has the advance and glyphs of its own item.
    std::vector<int> advances;
    std::vector<char> joined;
    std::vector<qint16> bearings;
    std::vector<qint8> glyphs;
    // On each cluster's first character: the right bearing that every glyph of the cluster has,
    // which a line end takes when it looks up a glyph inside the cluster; 1 where they differ.
    std::vector<qint16> innerBearings;
};

// The stretches measured so far, each distinct one shaped once; shared by the threads that read
// ahead.
class RunCache
{
public:
    explicit RunCache(const QFont &font) : m_font(font) { }

    // `run` after `before` and before `after` (each one character or none, in the run's item),
    // in an item whose script `letter` has (0 where the run's own first letter sets it). Where
    // an item that grew to its greatest length ends `splitAt` characters into the run (-1: none;
    // 0: at its start, `before` then ending the item), `letter` is that item's letter; a cluster
    // it cuts is kept in two pieces, one in each item. Null where the clusters do not fit this
    // description.
    [[nodiscard]] std::shared_ptr<const RunMetrics> measure(char32_t letter, QStringView before,
                                                            QStringView run, QStringView after,
                                                            qsizetype splitAt = -1) const;

private:
    [[nodiscard]] std::shared_ptr<const RunMetrics> shape(char32_t letter, QStringView before,
                                                          QStringView run, QStringView after,
                                                          qsizetype splitAt) const;

    const QFont m_font;
    mutable QMutex m_lock;
    mutable QHash<QString, std::shared_ptr<const RunMetrics>> m_runs;
};

} // namespace tagwell::ui
