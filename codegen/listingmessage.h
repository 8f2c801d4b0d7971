// SPDX-License-Identifier: MIT
#pragma once

#include "imagelisting.h"

#include <QString>
#include <QStringView>

namespace tagwell {

// The sentence that says why `folder` could not be listed, with the folder written as
// printableFileName() writes it. Empty for None, and for NoFolder, which each front end words
// for its own way of taking a folder.
[[nodiscard]] QString listingFailureMessage(ListingFailure failure, QStringView folder);

} // namespace tagwell
