// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include "metrics.h"
#include "pushbutton.h"

#include <QLayout>
#include <QMessageBox>

namespace tagwell::ui {

namespace {

// QMessageBox indents its text by a fixed gap even when it has no icon; the text starts at the
// box's margin instead.
void removeIconGap(QMessageBox &box)
{
    QLayout *layout = box.layout();
    for (int i = 0; layout && i < layout->count(); ++i) {
        if (QSpacerItem *spacer = layout->itemAt(i)->spacerItem())
            spacer->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    if (layout)
        layout->invalidate();
}

} // namespace

void showMessage(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box.setFont(windowFont());
    box.setTextFormat(Qt::PlainText); // folder names are shown as they are, never as markup
    // The text alone, without the theme's icon; pressed by Enter while it has the focus.
    auto *ok = new PushButton(QStringLiteral("OK"), &box);
    ok->setObjectName(QStringLiteral("okButton"));
    // The button box would make its first AcceptRole button the default, which takes Enter with
    // the focus anywhere in the box; YesRole closes the box as accepted just the same.
    box.addButton(ok, QMessageBox::YesRole);
    box.setEscapeButton(ok);
    removeIconGap(box);
    ok->setFocus();
    box.exec();
}

} // namespace tagwell::ui
