// SPDX-License-Identifier: MIT
#pragma once

#include "namelist.h"

#include <QListView>

namespace tagwell::ui {

class FileNameListModel;

// The image list: a list of file names, one row each, shown in their display form. It keeps the
// names themselves (sharing them with whoever listed them) and makes a row's text only when the
// row is drawn or asked for, so that a folder of a million pictures costs little more than its
// names.
class FileListBox : public QListView
{
    Q_OBJECT

public:
    explicit FileListBox(QWidget *parent = nullptr);

    // Shows `names` in their order. The names already
    // shown leave the list as it is, with its selection, current row and scroll position; any
    // other names replace the whole list, which then has no current row and shows its top.
    void setNames(const NameList &names);
    // Lets go of the names shown until the next setNames(), which still knows them again: while
    // a folder is read anew, a million names are not held twice. Nothing may draw the list in
    // between.
    void forgetNames();

    [[nodiscard]] const NameList &names() const;
    [[nodiscard]] int count() const;
    // The text shown in `row`, or the empty text when there is no such row.
    [[nodiscard]] QString text(int row) const;

private:
    FileNameListModel *m_model;
};

} // namespace tagwell::ui
