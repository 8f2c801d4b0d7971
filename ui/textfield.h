// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

namespace tagwell::ui {

// A single-line text box that keeps whatever it is given, typed, pasted or set, whole: a line
// edit drops everything past 32,767 characters without a word. What may be done with a long text
// is for its reader to say (the code box refuses a run it cannot hold, the folder listing a path
// the system does not take).
class TextField : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextField(QWidget *parent);
};

} // namespace tagwell::ui
