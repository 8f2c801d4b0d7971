// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

QT_BEGIN_NAMESPACE
class QPlainTextEdit;
class QPushButton;
QT_END_NAMESPACE

namespace tagwell::ui {

// A short guide to the program, in an editable box; hiding the window keeps any edits.
class frmHowTo : public QDialog
{
    Q_OBJECT

public:
    explicit frmHowTo(QWidget *parent);

    // The guide as first shown, each line ended by CR LF.
    [[nodiscard]] static QString guideText();

protected:
    // Escape is no key of this window: only "Ok" and the close box close it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Command1_Click();

    QPlainTextEdit *Text1;
    QPushButton *Command1;
};

} // namespace tagwell::ui
