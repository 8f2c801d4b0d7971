// SPDX-License-Identifier: MIT
#pragma once

#include "optiontexts.h"

#include <QDialog>

QT_BEGIN_NAMESPACE
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
QT_END_NAMESPACE

namespace tagwell::ui {

class LineField;

// Edits the File location and the Break number, which it holds for the whole run. "Ok" hides it
// when the Break number is accepted; the close box hides it with the texts it was opened with.
class frmOptions : public QDialog
{
    Q_OBJECT

public:
    explicit frmOptions(QWidget *parent);

    [[nodiscard]] OptionTexts texts() const;
    void setBreakNumber(const QString &text);

    // The title of the box that refuses a Break number.
    [[nodiscard]] static QString refusalTitle();

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setTexts(const OptionTexts &texts);
    void cmdOptionsOk_Click();
    void Command1_Click();

    QGroupBox *Frame1;
    LineField *txtFileLocation;
    QLabel *Label1;
    QGroupBox *Frame2;
    QLabel *Label2;
    QLineEdit *txtBreakNumber;
    QPushButton *cmdOptionsOk;
    QPushButton *Command1;

    OptionTexts m_textsWhenShown;
};

} // namespace tagwell::ui
