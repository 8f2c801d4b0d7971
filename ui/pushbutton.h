// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

namespace tagwell::ui {

// A push button that Enter, Return and keypad Enter press while it has the focus, as Space does.
// It is never a default button: it does not react to Enter while another control has the focus.
class PushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButton(const QString &text, QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace tagwell::ui
