// SPDX-License-Identifier: MIT
#pragma once

// The listing with the call that reads a folder's next entry handed in, so that a test can make
// the read fail part way through the folder; listImages() hands in readdir().

#include "imagelisting.h"

// The POSIX listing; the portable one reads through Qt and has no such seam.
#if defined(Q_OS_UNIX) && !defined(TAGWELL_PORTABLE_LISTING)
# define TAGWELL_LISTING_READER 1
# include <dirent.h>

namespace tagwell::detail {

// Reads the next entry as readdir() does: null at the end of the folder, null with errno set on a
// failure.
using ReadEntry = dirent *(*)(DIR *);

[[nodiscard]] ImageListing listImages(const QString &folder, ReadEntry readEntry);

} // namespace tagwell::detail
#endif
