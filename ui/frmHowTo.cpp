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
    setWindowTitle(QStringLiteral("How To Use Tagwell"));
    setWindowIcon(applicationIcon());
    setFont(windowFont());
    resize(twipsSize(4680, 2250));

    Text1 = placeChild<QPlainTextEdit>(this, "Text1", twipsRect(0, 0, 4695, 1815));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setTabChangesFocus(true);
    Text1->setPlainText(guideText());
    Text1->setAccessibleName(QStringLiteral("How To Use Tagwell"));

    Command1 = placeChild<PushButton>(this, "Command1", twipsRect(1680, 1920, 1215, 315),
                                      QStringLiteral("Ok"));
    setTabOrder(Text1, Command1);

    connect(Command1, &QPushButton::clicked, this, &frmHowTo::Command1_Click);
}

QString frmHowTo::guideText()
{
    static const char16_t *const lines[] = {
        u"A quick guide to using Tagwell:",
        u" ",
        u"1) Click the BROWSE button to select the folder in which the ",
        u"pictures you want to code are stored.",
        u" ",
        u"2) The images will be listed in the Image List. Click on PRINT ",
        u"CODE to convert the images into code.",
        u" ",
        u"3) Once the images are coded, click on COPY TO ",
        u"CLIPBOARD to copy the code. Now you are ready to paste ",
        u"the code directly into your HTML document.",
        u" ",
        u"Options:",
        u"       If the images you are using are in a folder on your ftp ",
        u"server, or you are linking to them from another web site, then ",
        u"enter any file location that you would need to appear before ",
        u"the image name. Example: If the file is in Images/Folder1, ",
        u"then you would put  Images/Folder1/ into the File Location ",
        u"box.",
        u" ",
        // One line of the text, split only here.
        (u"       To set the number of images displayed in each row on your web site, enter the "
         u"number of images that should appear in a row into the Break Number box."),
    };
    QString text;
    for (const char16_t *line : lines)
        text += QString::fromUtf16(line) + QStringLiteral("\r\n");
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
