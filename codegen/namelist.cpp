// SPDX-License-Identifier: MIT
#include "namelist.h"

#include "filename.h"

#include <QHashFunctions>

namespace tagwell {

// Packs names into one byte block plus a list of running end offsets, and decodes a name only when
// its text is asked for. Both constructors go through append(), which grows the two together.
// Lookup, equality and hashing work on the stored bytes without decoding.
NameList::NameList(const QStringList &texts)
{
    for (const QString &text : texts)
        append(fileNameBytes(text));
}

NameList::NameList(std::initializer_list<QString> texts)
{
    for (const QString &text : texts)
        append(fileNameBytes(text));
}

QString NameList::text(qsizetype i) const
{
    return decodeFileName(bytes(i));
}

QStringView NameList::text(qsizetype i, QString &scratch) const
{
    const QByteArrayView name = bytes(i);
    // A name decodes to at most one code unit a byte, so its byte count is room enough; doubling
    // limits regrowth.
    if (scratch.size() < name.size())
        scratch.resize(qMax(name.size(), 2 * scratch.size()));
    char16_t *const begin = reinterpret_cast<char16_t *>(scratch.data());
    return QStringView(begin, writeDecodedFileName(begin, name) - begin);
}

qsizetype NameList::indexOf(QByteArrayView name) const
{
    for (qsizetype i = 0; i < size(); ++i) {
        if (bytes(i) == name)
            return i;
    }
    return -1;
}

void NameList::reserve(qsizetype count, qsizetype bytes)
{
    m_ends.reserve(count);
    m_bytes.reserve(bytes);
}

void NameList::append(QByteArrayView name)
{
    m_bytes.append(name);
    // Taken after the bytes are in: "a.gif" then "bc.gif" gives ends 5 and 11.
    m_ends.append(m_bytes.size());
}

bool operator==(const NameList &a, const NameList &b)
{
    // The very list shown again shares its blocks, and is known without reading them.
    if (a.m_ends.constData() == b.m_ends.constData()
        && a.m_bytes.constData() == b.m_bytes.constData() && a.m_ends.size() == b.m_ends.size()
        && a.m_bytes.size() == b.m_bytes.size())
        return true;
    // The ends count too: "ab", "c" and "a", "bc" hold the same bytes.
    return a.m_ends == b.m_ends && a.m_bytes == b.m_bytes;
}

size_t qHash(const NameList &names, size_t seed)
{
    // Bytes and ends together: the same bytes cut into other names hash otherwise.
    return qHashRange(names.m_ends.cbegin(), names.m_ends.cend(), qHash(names.m_bytes, seed));
}

} // namespace tagwell
