// SPDX-License-Identifier: MIT
#include "namesort.h"

#include "filename.h"

#include <QtEndian>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace tagwell {

namespace {

// QChar::toCaseFolded() of a code point below U+0800, the letters of most alphabets (two bytes of
// UTF-8), from a table of its answers made once: the keys fold every letter of every name.
char16_t foldedBelow800(char16_t c)
{
    static const auto table = [] {
        std::array<char16_t, 0x800> folded{};
        for (char16_t u = 0; u < 0x800; ++u)
            folded[u] = static_cast<char16_t>(QChar::toCaseFolded(char32_t(u)));
        return folded;
    }();
    return table[c];
}

// Writes the code unit `u` of a key, as the UTF-8 of a code point of that value.
uchar *putKeyUnit(uchar *out, char16_t u)
{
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
    return out;
}

// Writes at `out` the key that orders `name` as QString::compare() with Qt::CaseInsensitive does:
// every code point folded on its own, and each UTF-16 code unit of the folded text written as UTF-8
// writes a code point of that value (a surrogate too). That form keeps the order of the code
// units, so keys compared byte by byte give the same order, far faster than folding both names
// again, or comparing UTF-16, at each of the sort's comparisons. At most three bytes a code unit;
// returns the end of the key.
char *writeFoldedKey(char *keyOut, QStringView name)
{
    auto *out = reinterpret_cast<uchar *>(keyOut);
    const auto put = [&out](char16_t u) { out = putKeyUnit(out, u); };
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
        } else if (c < 0x800) {
            put(foldedBelow800(c));
        } else {
            put(static_cast<char16_t>(QChar::toCaseFolded(char32_t(c))));
        }
    }
    return reinterpret_cast<char *>(out);
}

// The same key for a name given as its bytes. A name of ASCII and of two- and three-byte UTF-8
// sequences (the letters of most scripts, CJK among them) is folded as it is read, a code point
// at a time, as its decoded text would be; any other is decoded first. At most three bytes a byte
// (an escaped byte is a code unit of three).
char *writeFoldedKey(char *keyOut, QByteArrayView name)
{
    auto *out = reinterpret_cast<uchar *>(keyOut);
    const auto *in = reinterpret_cast<const uchar *>(name.data());
    const uchar *const end = in + name.size();
    const auto continues = [](uchar b) { return (b & 0xC0) == 0x80; };
    while (in != end) {
        const uchar lead = *in;
        if (lead < 0x80) {
            *out++ = (lead >= 'A' && lead <= 'Z') ? uchar(lead + 0x20) : lead;
            ++in;
            continue;
        }
        if (lead >= 0xC2 && lead <= 0xDF && end - in >= 2 && continues(in[1])) {
            out = putKeyUnit(out, foldedBelow800(char16_t(((lead & 0x1F) << 6) | (in[1] & 0x3F))));
            in += 2;
            continue;
        }
        // Neither overlong (E0) nor a surrogate (ED): one code unit, as decoded.
        if (lead < 0xE1 || lead > 0xEF || lead == 0xED || end - in < 3 || !continues(in[1])
            || !continues(in[2]))
            return writeFoldedKey(keyOut, QStringView(decodeFileName(name)));
        const char16_t c = char16_t(((lead & 0x0F) << 12) | ((in[1] & 0x3F) << 6) | (in[2] & 0x3F));
        in += 3;
        out = putKeyUnit(out, static_cast<char16_t>(QChar::toCaseFolded(char32_t(c))));
    }
    return reinterpret_cast<char *>(out);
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
// others. Keys that are equal end there, and `tieBefore` orders their names' indices.
template<typename TieBefore>
void sortEntries(std::vector<Entry> &entries, const char *keys, TieBefore tieBefore)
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
                    std::sort(run, runEnd, [&tieBefore](const Entry &a, const Entry &b) {
                        return tieBefore(a.index, b.index);
                    });
                }
            }
            run = runEnd;
        }
    }
}

// The list order of `count` names, given by `writeKey(out, i)`, which writes the key of name i
// in at most `room` bytes for all of them together, and `tieBefore(i, j)`, which tells whether
// name i comes before name j when their keys are equal: the names' indices in that order.
template<typename WriteKey, typename TieBefore>
[[nodiscard]] std::vector<quint32> sortedOrder(qsizetype count, qsizetype room, WriteKey writeKey,
                                               TieBefore tieBefore)
{
    // The keys sit side by side in one block, written where they go: pages that no key reaches
    // are never touched.
    const auto keys = std::make_unique_for_overwrite<char[]>(size_t(qMax<qsizetype>(room, 1)));
    std::vector<Entry> entries;
    entries.reserve(size_t(count));
    char *end = keys.get();
    for (qsizetype i = 0; i < count; ++i) {
        char *const start = end;
        end = writeKey(start, i);
        const qsizetype size = end - start;
        entries.push_back({ keyWord(start, size), start - keys.get(), quint32(size), quint32(i) });
    }
    sortEntries(entries, keys.get(), tieBefore);
    std::vector<quint32> order(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        order[i] = entries[i].index;
    return order;
}

// Reads ahead of a walk through scattered memory.
inline void prefetch([[maybe_unused]] const void *address)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(address);
#endif
}

constexpr size_t prefetchDistance = 16;

} // namespace

void sortByName(QStringList &names)
{
    qsizetype room = 0;
    for (const QString &name : std::as_const(names))
        room += 3 * name.size();
    const std::vector<quint32> order = sortedOrder(
            names.size(), room,
            [&names](char *out, qsizetype i) { return writeFoldedKey(out, QStringView(names[i])); },
            [&names](quint32 a, quint32 b) { return names[a] < names[b]; });
    // The names move into a new list in their order, read from the old one in the order's turn:
    // one scattered read for each name, none for the order.
    QStringList sorted;
    sorted.reserve(names.size());
    for (size_t i = 0; i < order.size(); ++i) {
        if (i + prefetchDistance < order.size())
            prefetch(names.constData() + order[i + prefetchDistance]);
        sorted.append(std::move(names[order[i]]));
    }
    names = std::move(sorted);
}

NameList sortedNames(QByteArrayView bytes, const std::vector<qsizetype> &starts)
{
    const qsizetype count = qsizetype(starts.size()) - 1;
    if (count <= 0)
        return {};
    const auto name = [&](qsizetype i) {
        return bytes.sliced(starts[size_t(i)], starts[size_t(i) + 1] - starts[size_t(i)]);
    };
    const std::vector<quint32> order = sortedOrder(
            count, 3 * (starts.back() - starts.front()),
            [&name](char *out, qsizetype i) { return writeFoldedKey(out, name(i)); },
            [&name](quint32 a, quint32 b) {
                return decodeFileName(name(a)) < decodeFileName(name(b));
            });
    // The names' bytes are copied in list order, so that they are read in the order they lie.
    NameList names;
    names.reserve(count, starts.back() - starts.front());
    // Where a name starts is itself a scattered read: it is fetched twice as far ahead as the
    // name's bytes, so that it is at hand when they are fetched.
    for (size_t i = 0; i < order.size(); ++i) {
        if (i + 2 * prefetchDistance < order.size())
            prefetch(starts.data() + order[i + 2 * prefetchDistance]);
        if (i + prefetchDistance < order.size())
            prefetch(bytes.constData() + starts[order[i + prefetchDistance]]);
        names.append(name(order[i]));
    }
    return names;
}

} // namespace tagwell
