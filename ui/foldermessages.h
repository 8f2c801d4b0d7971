// SPDX-License-Identifier: MIT
#pragma once

#include "imagelisting.h"

#include <QString>

namespace tagwell::ui {

// What the main window says when a folder cannot be listed.
[[nodiscard]] QString folderFailureMessage(ListingFailure failure, const QString &folder);

} // namespace tagwell::ui
