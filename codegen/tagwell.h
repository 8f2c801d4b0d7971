// SPDX-License-Identifier: MIT
#pragma once

// The code generator behind Tagwell, free of any window toolkit.
//
// listImages() gives the GIF names of a folder, or a ListingFailure that each front end words
// for its user; the names are text of the file-name codec (filename.h), which keeps every byte
// of a name and gives their shown and URL forms. OptionTexts holds the File location and the
// Break number as typed, acceptBreakNumber() reads the latter, and generateTags() turns the names
// and the options into the run of image tags that "Print Code" inserts; writeTags() (tagstream.h)
// writes the same run as UTF-8 in fixed-size blocks, for output larger than memory. printCode()
// joins the listing and the generator for callers that start from a folder text.

#include "filename.h"
#include "imagelisting.h"
#include "optiontexts.h"
#include "taggenerator.h"
#include "tagstream.h"

namespace tagwell {

struct PrintedCode
{
    ImageListing listing;
    QString code; // empty unless the listing succeeded
};

// Lists `folder` and writes its tags with the given options.
[[nodiscard]] PrintedCode printCode(const QString &folder, const QString &fileLocation,
                                    qint16 breakNumber);

} // namespace tagwell
