// SPDX-License-Identifier: MIT
#pragma once

#include "namelist.h"

#include <QString>

namespace tagwell {

// Why a folder could not be listed; each front end words it for its user.
enum class ListingFailure {
    None,
    NoFolder, // the folder text is empty, or blanks only where no folder has that name
    Missing, // nothing at that path, or a path through a file
    NotAFolder,
    Unreadable,
    PathTooLong, // longer than the system takes
};

// The GIF files of one folder, or why they could not be listed.
struct ImageListing
{
    NameList names; // in list order
    ListingFailure failure = ListingFailure::None;
    QString folder; // the folder text as given

    [[nodiscard]] bool ok() const { return failure == ListingFailure::None; }
};

// Lists the regular files (or links to them) of `folder`, a path in the file-name codec's text,
// whose names end in ".gif", letter case ignored, leaving out folders, hidden files and special
// files. Nothing is opened but the folder. Names are in name order, letter case ignored, ties
// broken case-sensitively.
[[nodiscard]] ImageListing listImages(const QString &folder);

} // namespace tagwell
