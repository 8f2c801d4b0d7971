// SPDX-License-Identifier: MIT
#pragma once

// The code generator behind Tagwell, free of any window toolkit.
//
// listImages() gives the GIF names of a folder, or a ListingFailure, which
// listingFailureMessage() words the same for every front end but for a missing folder text; the
// names are held by their bytes (namelist.h), and their text is the file-name codec's (filename.h),
// which keeps every byte of a name and gives their shown and URL forms. OptionTexts holds the File
// location and the Break number as typed, acceptBreakNumber() reads the latter, and generateTags()
// turns the names and the options into the run of image tags that "Print Code" inserts; writeTags()
// (tagstream.h) writes the same run as UTF-8 in fixed-size blocks, for output larger than memory.

#include "filename.h"
#include "imagelisting.h"
#include "listingmessage.h"
#include "namelist.h"
#include "optiontexts.h"
#include "taggenerator.h"
#include "tagstream.h"
