// SPDX-License-Identifier: MIT
#pragma once

#include "namelist.h"

#include <QByteArrayView>
#include <QStringList>

#include <vector>

namespace tagwell {

// Sorts file names as the image list shows them: in the order of QString::compare() with
// Qt::CaseInsensitive, names that differ only in letter case in the case-sensitive order.
void sortByName(QStringList &names);

// The same order for names given as their bytes, side by side in `bytes`: name i runs from
// starts[i] to starts[i + 1]. Returns the names in that order.
[[nodiscard]] NameList sortedNames(QByteArrayView bytes, const std::vector<qsizetype> &starts);

} // namespace tagwell
