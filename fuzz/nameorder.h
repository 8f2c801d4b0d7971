// SPDX-License-Identifier: MIT
#pragma once

// The image list's order as plainly as it is documented, for the fuzz targets to hold the name
// sort to: QString::compare() with Qt::CaseInsensitive, and names equal that way in the
// case-sensitive order of their code units.

#include <QString>
#include <QStringList>

#include <algorithm>

[[nodiscard]] inline QStringList referenceNameOrder(QStringList names)
{
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        if (const int c = a.compare(b, Qt::CaseInsensitive))
            return c < 0;
        return a < b;
    });
    return names;
}
