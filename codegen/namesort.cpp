// SPDX-License-Identifier: MIT
#include "namesort.h"

#include <QtEndian>

#include <algorithm>
#include <functional>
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

// One name in the sort: the eight bytes of its key from the depth being sorted, as a number.
struct Entry
{
    quint64 word;
    qsizetype offset; // where the key starts in the block
    quint32 size; // the key's length in bytes
    quint32 index; // the name's place in the list as given
};

// How much of a key is left from `depth`, as far as it orders keys whose next eight bytes are
// equal: the number of bytes when they end within those eight (a shorter key comes first, even
// against bytes of zero), and nine for a key that goes on beyond them.
[[nodiscard]] quint32 restRank(const Entry &entry, qsizetype depth)
{
    return quint32(qMin<qsizetype>(entry.size - depth, 9));
}

// How many bytes the keys of [first, last) share from `depth`, which each of them reaches.
template<typename Iterator>
[[nodiscard]] qsizetype sharedLength(Iterator first, Iterator last, const char *keys,
                                     qsizetype depth)
{
    const char *const model = keys + first->offset + depth;
    qsizetype shared = first->size - depth;
    for (auto it = first + 1; it != last && shared > 0; ++it) {
        const char *const key = keys + it->offset + depth;
        qsizetype same = 0;
        const qsizetype limit = qMin<qsizetype>(shared, it->size - depth);
        while (same + 8 <= limit
               && qFromUnaligned<quint64>(model + same) == qFromUnaligned<quint64>(key + same))
            same += 8;
        while (same < limit && model[same] == key[same])
            ++same;
        shared = same;
    }
    return shared;
}

// Sorts the entries by their keys, eight bytes at a time: each range of entries whose keys agree
// up to `depth` is sorted by the next eight bytes alone, held in the entries, and each run that
// agrees on those too (and goes on) is sorted again at the next depth. A key is read once a
// level, never at each comparison, so names that share long beginnings cost little more than
// others. Keys that are equal end there, and their names are ordered case-sensitively.
void sortEntries(std::vector<Entry> &entries, const char *keys, const QStringList &names)
{
    struct Range
    {
        size_t begin;
        size_t end;
        qsizetype depth;
    };
    // A stack rather than recursion: a run of long names, alike for thousands of bytes, would
    // recurse as deep.
    std::vector<Range> ranges{ { 0, entries.size(), 0 } };
    while (!ranges.empty()) {
        const Range range = ranges.back();
        ranges.pop_back();
        const auto first = entries.begin() + qsizetype(range.begin);
        const auto last = entries.begin() + qsizetype(range.end);
        const qsizetype depth = range.depth;
        if (depth > 0) {
            for (auto it = first; it != last; ++it)
                it->word = keyWord(keys + it->offset + depth, it->size - depth);
        }
        const auto before = [depth](const Entry &a, const Entry &b) {
            if (a.word != b.word)
                return a.word < b.word;
            return restRank(a, depth) < restRank(b, depth);
        };
        const auto same = [depth](const Entry &a, const Entry &b) {
            return a.word == b.word && restRank(a, depth) == restRank(b, depth);
        };
        if (std::adjacent_find(first, last, std::not_fn(same)) == last) {
            // Names that all begin alike (a common stem) need no sort at this depth, and the
            // next depth is past all they share, found in one reading of the keys.
            if (last - first > 1 && restRank(*first, depth) > 8) {
                const qsizetype next = depth + 8;
                ranges.push_back(
                        { range.begin, range.end, next + sharedLength(first, last, keys, next) });
                continue;
            }
        } else {
            std::sort(first, last, before);
        }
        for (auto run = first; run != last;) {
            const auto runEnd =
                    std::find_if_not(run + 1, last, [&](const Entry &e) { return same(*run, e); });
            if (runEnd - run > 1) {
                if (restRank(*run, depth) > 8) {
                    ranges.push_back({ size_t(run - entries.begin()),
                                       size_t(runEnd - entries.begin()), depth + 8 });
                } else {
                    std::sort(run, runEnd, [&names](const Entry &a, const Entry &b) {
                        return names[a.index] < names[b.index];
                    });
                }
            }
            run = runEnd;
        }
    }
}

} // namespace

void sortByName(QStringList &names)
{
    // The keys sit side by side in one block.
    qsizetype room = 0;
    for (const QString &name : std::as_const(names))
        room += 3 * name.size();
    QByteArray keys;
    keys.reserve(room);
    std::vector<Entry> entries;
    entries.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const qsizetype offset = keys.size();
        appendFoldedKey(keys, names[i]);
        const qsizetype size = keys.size() - offset;
        entries.push_back(
                { keyWord(keys.constData() + offset, size), offset, quint32(size), quint32(i) });
    }
    sortEntries(entries, keys.constData(), names);

    // The keys go before the names move, and the names move into a new list in their order, read
    // from the old one in the order's turn: one scattered read for each name, none for the order.
    std::vector<quint32> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].index;
    std::vector<Entry>().swap(entries);
    keys = QByteArray();
    QStringList sorted;
    sorted.reserve(names.size());
    constexpr size_t ahead = 16;
    for (size_t i = 0; i < order.size(); ++i) {
#if defined(__GNUC__) || defined(__clang__)
        if (i + ahead < order.size())
            __builtin_prefetch(names.constData() + order[i + ahead]);
#endif
        sorted.append(std::move(names[order[i]]));
    }
    names = std::move(sorted);
}

} // namespace tagwell
