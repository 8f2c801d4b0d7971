// SPDX-License-Identifier: MIT
#include "wraprules.h"

#include "textstore.h"

#include <algorithm>

namespace tagwell::ui {

bool isWrapRestart(const TextStore &text, qsizetype pos)
{
    if (pos == 0)
        return true;
    const QChar before = text.at(pos - 1);
    if (before == u'\n')
        return true;
    if (before != u' ' || pos >= text.size() || text.at(pos) == u' ' || text.at(pos) == u'\n')
        return false;
    // The characters of no script at the line's start belong to the script before them, which
    // the window must see.
    for (qsizetype i = pos - 2; i >= std::max<qsizetype>(0, pos - wrapContextLength); --i) {
        const QChar c = text.at(i);
        if (c == u'\n' || i == 0 || c.script() > QChar::Script_Common)
            return true;
    }
    return false;
}

} // namespace tagwell::ui
