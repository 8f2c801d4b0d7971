// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>

namespace tagwellprint {

// Which of `names` a long option given as `given` means: the name spelled exactly, or else the
// one name that `given` begins. Several names begun by it leave the choice to the user.
struct PrefixMatch
{
    qsizetype index = -1; // into `names`; -1 when none or several match
    QList<qsizetype> candidates; // the names `given` begins, when there are several
};

[[nodiscard]] PrefixMatch matchPrefix(QByteArrayView given, const QList<QByteArrayView> &names);

} // namespace tagwellprint
