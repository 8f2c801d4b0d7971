// SPDX-License-Identifier: MIT
#include "filelistbox.h"

#include "filename.h"

#include <QAbstractListModel>
#include <QScrollBar>

#include <utility>

namespace tagwell::ui {

// The names as a read-only list of rows. A row's text and its display form are made per call,
// for the rows drawn or asked for alone.
class FileNameListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] const NameList &names() const { return m_names; }
    // Lets go of the names, keeping their number and a fingerprint of them: rows are not asked
    // for until setNames() comes, which then knows the same names again.
    void forgetNames()
    {
        if (m_forgotten)
            return;
        m_fingerprint = fingerprint(m_names);
        m_forgottenCount = m_names.size();
        m_names = {};
        m_forgotten = true;
    }
    // False when `names` equal the ones held, or forgotten, which then stay as they are.
    bool setNames(const NameList &names)
    {
        if (m_forgotten) {
            m_forgotten = false;
            if (names.size() == m_forgottenCount && fingerprint(names) == m_fingerprint) {
                m_names = names;
                return false;
            }
        } else if (names == m_names) {
            return false;
        }
        beginResetModel();
        m_names = names;
        endResetModel();
        return true;
    }
    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_forgotten ? m_forgottenCount : m_names.size());
    }

    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_names.size()
            || m_forgotten)
            return {};
        return displayFileName(m_names.text(index.row()));
    }

private:
    // Two hashes of different seeds over the names' bytes and where each ends: lists that differ
    // match by chance one time in 2^128.
    [[nodiscard]] static std::pair<size_t, size_t> fingerprint(const NameList &names)
    {
        return { qHash(names, 0x9e3779b97f4a7c15u), qHash(names, 0xc2b2ae3d27d4eb4fu) };
    }

    NameList m_names;
    bool m_forgotten = false;
    qsizetype m_forgottenCount = 0;
    std::pair<size_t, size_t> m_fingerprint{};
};

FileListBox::FileListBox(QWidget *parent) : QListView(parent), m_model(new FileNameListModel(this))
{
    // Rows of one height let the view place a million of them without measuring each.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setModel(m_model);
}

void FileListBox::forgetNames()
{
    m_model->forgetNames();
}

void FileListBox::setNames(const NameList &names)
{
    if (!m_model->setNames(names))
        return;
    // A reset keeps the scroll bars where they were when the new list is as long; a new folder
    // starts at its first name.
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

const NameList &FileListBox::names() const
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
