// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

QT_BEGIN_NAMESPACE
class QLabel;
class QPushButton;
QT_END_NAMESPACE

namespace tagwell::ui {

// The program's only kind of message: a title, a plain text that starts at the window's margin
// and a single OK button without an icon, which Enter, Space and Escape all press.
class MessageBox : public QDialog
{
    Q_OBJECT

public:
    MessageBox(const QString &title, const QString &text, QWidget *parent = nullptr);

    [[nodiscard]] QString text() const;
    [[nodiscard]] QPushButton *okButton() const { return m_ok; }

private:
    QLabel *m_text = nullptr;
    QPushButton *m_ok = nullptr;
};

// Shows the message modally and returns when it is closed.
void showMessage(QWidget *parent, const QString &title, const QString &text);

} // namespace tagwell::ui
