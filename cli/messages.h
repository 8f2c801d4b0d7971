// SPDX-License-Identifier: MIT
#pragma once

// What tagwell-print says when it cannot do its work, each a lower-case sentence that follows
// "tagwell-print: " on standard error, in the words of the command line rather than the window.

#include "imagelisting.h"
#include "optiontexts.h"

#include <QString>
#include <QStringView>

namespace tagwellprint {

// The line that follows every usage error.
[[nodiscard]] QString usageHint();

[[nodiscard]] QString folderCountMessage();
[[nodiscard]] QString breakNumberMessage(tagwell::BreakNumberVerdict verdict, QStringView text);
[[nodiscard]] QString folderFailureMessage(tagwell::ListingFailure failure, QStringView folder);

enum class Written { Help, Version, Code };
// `error` is an errno.
[[nodiscard]] QString writeFailureMessage(Written what, int error);

} // namespace tagwellprint
