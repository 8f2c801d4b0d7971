// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>
#include <iterator>

namespace tagwell {

// File names in list order, held by their bytes side by side in one block, with where each one
// ends. A name's text (the file-name codec's) is made only when it is asked for: a folder of a
// million pictures costs its names' bytes and one offset each, not a string each. Copies share
// the block.
class NameList
{
public:
    NameList() = default;
    // The names of texts in the file-name codec's text, each kept as its bytes (fileNameBytes()).
    explicit NameList(const QStringList &texts);
    NameList(std::initializer_list<QString> texts);

    [[nodiscard]] qsizetype size() const { return m_ends.size(); }
    [[nodiscard]] bool isEmpty() const { return m_ends.isEmpty(); }

    // The bytes of name i, valid while the list lives unchanged.
    [[nodiscard]] QByteArrayView bytes(qsizetype i) const
    {
        const qsizetype start = i == 0 ? 0 : m_ends.at(i - 1);
        return QByteArrayView(m_bytes.constData() + start, m_ends.at(i) - start);
    }
    // The text of name i: decodeFileName(bytes(i)).
    [[nodiscard]] QString text(qsizetype i) const;
    // The same text written into `scratch`, which keeps its room from one call to the next: a
    // walk through every name allocates for the longest alone. Valid until `scratch` changes.
    [[nodiscard]] QStringView text(qsizetype i, QString &scratch) const;
    // The first name with these bytes, or -1.
    [[nodiscard]] qsizetype indexOf(QByteArrayView name) const;

    // Adds a name at the end. Room for `count` names of `bytes` bytes in all may be reserved
    // first, so that a list built once holds no room to spare.
    void reserve(qsizetype count, qsizetype bytes);
    void append(QByteArrayView name);

    // The names' texts, one by one, in order.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = QString;

        const_iterator() = default;
        const_iterator(const NameList *list, qsizetype i) : m_list(list), m_i(i) { }
        [[nodiscard]] QString operator*() const { return m_list->text(m_i); }
        const_iterator &operator++()
        {
            ++m_i;
            return *this;
        }
        const_iterator operator++(int)
        {
            const const_iterator was = *this;
            ++m_i;
            return was;
        }
        [[nodiscard]] bool operator==(const const_iterator &other) const
        {
            return m_i == other.m_i;
        }

    private:
        const NameList *m_list = nullptr;
        qsizetype m_i = 0;
    };
    [[nodiscard]] const_iterator begin() const { return { this, 0 }; }
    [[nodiscard]] const_iterator end() const { return { this, size() }; }

    // The same names, byte for byte, in the same order.
    friend bool operator==(const NameList &a, const NameList &b);
    friend bool operator!=(const NameList &a, const NameList &b) { return !(a == b); }
    friend size_t qHash(const NameList &names, size_t seed);

private:
    QByteArray m_bytes;
    QList<qsizetype> m_ends;
};

} // namespace tagwell
