// SPDX-License-Identifier: MIT
#include "textfield.h"

#include <limits>

namespace tagwell::ui {

TextField::TextField(QWidget *parent) : QLineEdit(parent)
{
    // The limit is an int, so this is the highest it can go.
    setMaxLength(std::numeric_limits<int>::max());
}

} // namespace tagwell::ui
