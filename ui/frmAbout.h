// SPDX-License-Identifier: MIT
#pragma once

#include <QDialog>

QT_BEGIN_NAMESPACE
class QGroupBox;
class QLabel;
class QPushButton;
QT_END_NAMESPACE

namespace tagwell::ui {

// The program's title, version and credits. Made anew at each showing and destroyed by "Ok".
class frmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit frmAbout(QWidget *parent);

protected:
    // Escape is no key of this window: only "Ok" and the close box close it.
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Form_Load();
    void cmdOK_Click();

    QGroupBox *Frame1;
    QLabel *Picture1;
    QLabel *lblTitle;
    QLabel *lblVersion;
    QLabel *lblDescription;
    QLabel *Label1;
    QLabel *Picture2;
    QLabel *Label2;
    QPushButton *cmdOk;
};

} // namespace tagwell::ui
