// SPDX-License-Identifier: MIT
#include "namesort.h"

#include <QtEndian>

#include <algorithm>
#include <vector>

namespace tagwell {

namespace {

// Appends the key that orders `name` as QString::compare() with Qt::CaseInsensitive does: every
// code point folded on its own, and each UTF-16 code unit of the folded text written as UTF-8
// writes a code point of that value (a surrogate too). That form keeps the order of the code
// units, so keys compared byte by byte give the same order, far faster than folding both names
// again, or comparing UTF-16, at each of the sort's comparisons.
void appendFoldedKey(QByteArray &keys, QStringView name)
{
    const qsizetype start = keys.size();
    keys.resize(start + 3 * name.size());
    auto *out = reinterpret_cast<uchar *>(keys.data() + start);
    const auto put = [&out](char16_t u) {
        if (u < 0x80) {
            *out++ = uchar(u);
        } else if (u < 0x800) {
            *out++ = uchar(0xC0 | (u >> 6));
            *out++ = uchar(0x80 | (u & 0x3F));
        } else {
            *out++ = uchar(0xE0 | (u >> 12));
            *out++ = uchar(0x80 | ((u >> 6) & 0x3F));
            *out++ = uchar(0x80 | (u & 0x3F));
        }
    };
    const char16_t *in = name.utf16();
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            *out++ = uchar((c >= u'A' && c <= u'Z') ? c + 0x20 : c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, in[++i]));
            put(QChar::highSurrogate(folded));
            put(QChar::lowSurrogate(folded));
        } else {
            put(static_cast<char16_t>(QChar::toCaseFolded(char32_t(c))));
        }
    }
    keys.truncate(reinterpret_cast<char *>(out) - keys.constData());
}

// The next eight bytes of a key as a number in the keys' order: read big-endian, and padded with
// zeros where fewer than eight are left.
quint64 keyWord(const char *bytes, qsizetype left)
{
    if (left >= 8)
        return qFromBigEndian<quint64>(bytes);
    quint64 word = 0;
    for (qsizetype b = 0; b < 8; ++b)
        word = (word << 8) | (b < left ? uchar(bytes[b]) : 0);
    return word;
}

} // namespace

void sortByName(QStringList &names)
{
    // The keys sit side by side in one block; each entry carries its key's first eight bytes as
    // a number, which settles most comparisons without reading the block.
    struct Entry
    {
        quint64 head;
        quint32 index;
        quint32 size;
    };
    // Where each name's key starts in the block, by the name's index.
    std::vector<qsizetype> offsets;
    offsets.reserve(names.size());
    qsizetype room = 0;
    for (const QString &name : std::as_const(names))
        room += 3 * name.size();
    QByteArray keys;
    keys.reserve(room);
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i) {
        const qsizetype offset = keys.size();
        appendFoldedKey(keys, names[i]);
        const qsizetype size = keys.size() - offset;
        offsets.push_back(offset);
        entries.push_back({ keyWord(keys.constData() + offset, size), quint32(i), quint32(size) });
    }
    const char *const base = keys.constData();
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        // Word by word: the keys are short, and a call to memcmp() costs more than they do.
        const qsizetype common = qMin(a.size, b.size);
        for (qsizetype k = 8; k < common; k += 8) {
            const quint64 wordA = keyWord(base + offsets[a.index] + k, common - k);
            const quint64 wordB = keyWord(base + offsets[b.index] + k, common - k);
            if (wordA != wordB)
                return wordA < wordB;
        }
        if (a.size != b.size)
            return a.size < b.size;
        return names[a.index] < names[b.index];
    });
    // The keys go before the names are moved into place, one cycle of the order at a time, so
    // that neither a second list nor the keys are held beside the names.
    std::vector<qsizetype> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].index;
    std::vector<Entry>().swap(entries);
    std::vector<qsizetype>().swap(offsets);
    keys = QByteArray();
    for (qsizetype i = 0; i < qsizetype(order.size()); ++i) {
        if (order[size_t(i)] < 0)
            continue;
        // names[i] takes names[order[i]], which takes names[order[order[i]]], and so on.
        QString first = std::move(names[i]);
        qsizetype to = i;
        for (qsizetype from = order[size_t(i)]; from != i; from = order[size_t(from)]) {
            names[to] = std::move(names[from]);
            order[size_t(to)] = -1;
            to = from;
        }
        names[to] = std::move(first);
        order[size_t(to)] = -1;
    }
}

} // namespace tagwell
