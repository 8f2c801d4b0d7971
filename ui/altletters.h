// SPDX-License-Identifier: MIT
#pragma once

namespace tagwell::ui {

// Alt held with a character key that no control takes as its access key types nothing into the
// focused text box, as on Windows, where such a key is a menu command and never text. Access
// keys are not affected: they are taken as shortcuts before the key reaches the box. Characters
// composed with AltGr still type. Installed once for the whole application; calling it again
// does nothing.
void guardAltLetters();

} // namespace tagwell::ui
