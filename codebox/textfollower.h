// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

namespace tagwell::ui {

class TextStore;

// What must follow every change of a TextDocument's text before the change counts: the line
// wrap. Should it fail (for want of memory), the document takes the change back, so that the
// text and what follows it never disagree; it must then be as it was before the call.
class TextFollower
{
public:
    virtual ~TextFollower() = default;
    // Before the text or its room changes, for a follower that reads the text on another
    // thread.
    virtual void beforeChange() { }
    // After `removed` characters at `pos` were replaced with `inserted` ones.
    virtual void update(const TextStore &text, qsizetype pos, qsizetype removed,
                        qsizetype inserted) = 0;
    // Before `text` takes the place of the whole text.
    virtual void wrapAll(const TextStore &text) = 0;
};

} // namespace tagwell::ui
