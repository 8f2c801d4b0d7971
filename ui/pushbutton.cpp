// SPDX-License-Identifier: MIT
#include "pushbutton.h"

#include <QKeyEvent>

namespace tagwell::ui {

PushButton::PushButton(const QString &text, QWidget *parent) : QPushButton(text, parent)
{
    // In a dialog a push button would otherwise become its default, pressed by Enter anywhere.
    setAutoDefault(false);
    setDefault(false);
}

void PushButton::keyPressEvent(QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (!enter || modifiers != Qt::NoModifier) {
        QPushButton::keyPressEvent(event);
        return;
    }
    event->accept();
    // A held key presses once; the handler may well have opened a window meanwhile.
    if (!event->isAutoRepeat())
        click();
}

} // namespace tagwell::ui
