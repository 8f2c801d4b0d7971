// SPDX-License-Identifier: MIT
#pragma once

#include "imagelisting.h"

#include <QMainWindow>
#include <QPointer>

QT_BEGIN_NAMESPACE
class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
QT_END_NAMESPACE

namespace tagwell::ui {

class CodeBox;
class FileListBox;
class frmHowTo;
class frmOptions;

// The main window: the folder box, the image list and the code box, with the menu and buttons
// that run the generator, copy its code and open the other windows, which it owns.
class Form1 : public QMainWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    // Each made the first time it is needed; the Options window exists from start-up.
    [[nodiscard]] frmOptions *options();
    [[nodiscard]] frmHowTo *howTo();

    // Puts `path` into the folder box and its GIF names into the image list, as if it had been
    // typed and listed: what the command line and a drop hand the window. A GIF picture stands
    // for its folder and becomes the list's current row. A folder that cannot be listed is
    // reported once the event at hand has ended (the window shown, the drop finished).
    void openFolder(const QString &path);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createMenu();

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Text1_GotFocus();
    void mnuFileExit_Click();
    void mnuEditClearCode_Click();
    void mnuOptions_Click();
    void mnuHelpHowto_Click();
    void mnuHelpAbout_Click();

    // Points the image list at `folder`: it shows the folder's GIF names, or none on a failure.
    ImageListing setImageFolder(const QString &folder);
    // After memory ran short while the list was pointed elsewhere: shows `folder` again.
    void restoreImageList(const QString &folder);
    void printCode();
    void chooseFolder();
    void reportFailure(const ImageListing &listing);
    void closeOtherWindows();

    QGroupBox *Frame1;
    FileListBox *File1;
    QPushButton *Command1;
    QGroupBox *Frame3;
    QLineEdit *Text2;
    QPushButton *Command3;
    QGroupBox *Frame2;
    CodeBox *Text1;
    QPushButton *Command2;
    QPushButton *Command4;

    QMenu *mnuFile;
    QAction *mnuFileExit;
    QMenu *mnuEdit;
    QAction *mnuEditClearCode;
    QAction *mnuOptions;
    QMenu *mnuHelp;
    QAction *mnuHelpHowto;
    QAction *mnuHelpAbout;

    // The folder the image list was last pointed at.
    QString m_listedFolder;
    QPointer<frmOptions> m_options;
    QPointer<frmHowTo> m_howTo;
};

} // namespace tagwell::ui
