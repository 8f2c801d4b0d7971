// SPDX-License-Identifier: MIT
#include "prefixmatch.h"

namespace tagwellprint {

PrefixMatch matchPrefix(QByteArrayView given, const QList<QByteArrayView> &names)
{
    PrefixMatch match;
    // Every name starts with an empty text, so it counts as no match, not as an ambiguous one.
    if (given.isEmpty())
        return match;
    for (qsizetype i = 0; i < names.size(); ++i) {
        // An exact name wins over longer ones it begins, and candidates found earlier are dropped.
        if (names[i] == given)
            return { i, {} };
        if (names[i].startsWith(given))
            match.candidates.append(i);
    }
    if (match.candidates.size() == 1) {
        match.index = match.candidates.front();
        match.candidates.clear();
    }
    return match;
}

} // namespace tagwellprint
