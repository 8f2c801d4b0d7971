// SPDX-License-Identifier: MIT
#include "messagebox.h"

#include "metrics.h"
#include "pushbutton.h"

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>

namespace tagwell::ui {

namespace {

// QMessageBox keeps a column for the icon, with a gap, even when it has none: the text is moved
// into that column so that it starts at the box's margin. This leans on the box's own grid and
// its label's object name, which Qt does not promise; tst_messagebox fails if they change, and
// the box then simply keeps its gap.
void removeIconGap(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (!grid || !label)
        return;
    for (int i = grid->count() - 1; i >= 0; --i) {
        if (QSpacerItem *spacer = grid->itemAt(i)->spacerItem()) {
            grid->removeItem(spacer);
            delete spacer;
        }
    }
    const int index = grid->indexOf(label);
    if (index < 0)
        return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    if (column == 0)
        return;
    grid->removeWidget(label);
    grid->addWidget(label, row, 0, rowSpan, column + columnSpan);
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
