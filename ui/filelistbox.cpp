// SPDX-License-Identifier: MIT
#include "filelistbox.h"

#include "filename.h"

#include <QAbstractListModel>
#include <QScrollBar>

namespace tagwell::ui {

// The names as a read-only list of rows. The display form is made per call: for a name whose
// bytes are all UTF-8 it is the name itself, shared rather than copied.
class FileNameListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] const QStringList &names() const { return m_names; }

    // False when `names` equal the ones held, which then stay as they are.
    bool setNames(const QStringList &names)
    {
        // Lists of different sizes differ at once; the very list shown shares its data.
        if (names.size() == m_names.size()
            && (names.constData() == m_names.constData() || names == m_names))
            return false;
        beginResetModel();
        m_names = names;
        endResetModel();
        return true;
    }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_names.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_names.size())
            return {};
        return displayFileName(m_names.at(index.row()));
    }

private:
    QStringList m_names;
};

FileListBox::FileListBox(QWidget *parent) : QListView(parent), m_model(new FileNameListModel(this))
{
    // Rows of one height let the view place a million of them without measuring each.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_model);
}

void FileListBox::setNames(const QStringList &names)
{
    if (!m_model->setNames(names))
        return;
    // A reset keeps the scroll bars where they were when the new list is as long; a new folder
    // starts at its first name.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

const QStringList &FileListBox::names() const
{
    return m_model->names();
}

int FileListBox::count() const
{
    return m_model->rowCount();
}

QString FileListBox::text(int row) const
{
    return m_model->index(row).data().toString();
}

} // namespace tagwell::ui

#include "filelistbox.moc"
