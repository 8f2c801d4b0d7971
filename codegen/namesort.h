// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace tagwell {

// Sorts file names as the image list shows them: in the order of QString::compare() with
// Qt::CaseInsensitive, names that differ only in letter case in the case-sensitive order.
void sortByName(QStringList &names);

} // namespace tagwell
