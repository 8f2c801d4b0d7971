// SPDX-License-Identifier: MIT
#pragma once

#include "scriptitems.h"

#include <QtGlobal>

#include <optional>
#include <vector>

namespace tagwell::ui {

class TextStore;

// Where the text layout splits a run of one script into items of 4,096 characters, counted from
// where the run starts in its whole paragraph. A layout of a window that starts within a
// paragraph counts from the window's start instead, and a cluster or kerned pair cut at one of
// these places then lies differently; told them, the window splits there too. Only text that runs
// left to right, without tabs or separators of its own, is known; elsewhere nothing is found.
class ItemSplits
{
public:
    // `lookBack`: how far before a window to look for where its run starts at most.
    explicit ItemSplits(qsizetype lookBack) : m_lookBack(lookBack) { }

    // The places in (from, to), within the paragraph that holds `from`. Calls for later windows
    // of the same paragraph go on from where the last one left off.
    [[nodiscard]] std::vector<qsizetype> between(const TextStore &text, qsizetype from,
                                                 qsizetype to);

private:
    // Where the layout's run of one script that holds `pos` starts, or -1 when that is further
    // back than `m_lookBack` or not known.
    [[nodiscard]] qsizetype runStart(const TextStore &text, qsizetype pos) const;
    void scanTo(const TextStore &text, qsizetype to);

    const qsizetype m_lookBack;
    std::optional<ScriptItems> m_items;
    qsizetype m_paragraphEnd = -1; // where the paragraph scanned ends
    qsizetype m_lastFrom = 0;
    // Items are known before here; -1 once a character they do not model was met, past which
    // they are known only up to what was scanned.
    qsizetype m_knownTo = 0;
};

} // namespace tagwell::ui
