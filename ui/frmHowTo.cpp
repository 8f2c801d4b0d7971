// SPDX-License-Identifier: MIT
#include "frmHowTo.h"

#include "appicon.h"
#include "metrics.h"
#include "pushbutton.h"

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tagwell::ui {

frmHowTo::frmHowTo(QWidget *parent)
    : QDialog(parent,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                      | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmHowTo"));
    //: Window title
    setWindowTitle(tr("How To Use Tagwell"));
    setWindowIcon(applicationIcon());
    setFont(windowFont());
    resize(twipsSize(4680, 2250));

    Text1 = placeChild<QPlainTextEdit>(this, "Text1", twipsRect(0, 0, 4695, 1815));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    Text1->setPlainText(guideText());
    //: Screen reader's name of the guide's text
    Text1->setAccessibleName(tr("How To Use Tagwell", "accessible name"));

    //: Button that closes the window; 81 px wide.
    Command1 = placeChild<PushButton>(this, "Command1", twipsRect(1680, 1920, 1215, 315), tr("Ok"));
    setTabOrder(Text1, Command1);

    connect(Command1, &QPushButton::clicked, this, &frmHowTo::Command1_Click);
}

QString frmHowTo::guideText()
{
    // The guide's paragraphs, each translated whole; a line ends where the window's text breaks
    // it, and " " stands for the blank line between paragraphs.
    static const char *const paragraphs[] = {
        QT_TR_NOOP("A quick guide to using Tagwell:"),
        " ",
        //: Lines end at about 60 characters, as the box is 313 px wide; BROWSE is the Browse...
        //: button, in capitals.
        QT_TR_NOOP("1) Click the BROWSE button to select the folder in which the \n"
                   "pictures you want to code are stored."),
        " ",
        //: PRINT CODE is the Print Code button, in capitals.
        QT_TR_NOOP("2) The images will be listed in the Image List. Click on PRINT \n"
                   "CODE to convert the images into code."),
        " ",
        //: COPY TO CLIPBOARD is the Copy To Clipboard button, in capitals.
        QT_TR_NOOP("3) Once the images are coded, click on COPY TO \n"
                   "CLIPBOARD to copy the code. Now you are ready to paste \n"
                   "the code directly into your HTML document."),
        " ",
        //: Heading of the paragraphs about the Options window
        QT_TR_NOOP("Options:"),
        //: File Location is the Options window's box of that name.
        QT_TR_NOOP("       If the images you are using are in a folder on your ftp \n"
                   "server, or you are linking to them from another web site, then \n"
                   "enter any file location that you would need to appear before \n"
                   "the image name. Example: If the file is in Images/Folder1, \n"
                   "then you would put  Images/Folder1/ into the File Location \n"
                   "box."),
        " ",
        //: One line of the text, which the box wraps; Break Number is the Options window's
        //: field.
        QT_TR_NOOP("       To set the number of images displayed in each row on your web site, "
                   "enter the number of images that should appear in a row into the Break Number "
                   "box."),
    };
    QString text;
    for (const char *paragraph : paragraphs) {
        const QString translated = paragraph[0] == ' ' && paragraph[1] == '\0'
                ? QString::fromLatin1(paragraph)
                : tr(paragraph);
        const QStringList lines = translated.split(u'\n');
        for (const QString &line : lines)
            text += line + QStringLiteral("\r\n");
    }
    return text;
}

void frmHowTo::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmHowTo::Command1_Click()
{
    hide();
}

} // namespace tagwell::ui
