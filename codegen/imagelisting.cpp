// SPDX-License-Identifier: MIT
#include "imagelisting.h"

#include "filename.h"
#include "listingreader.h"

#include <QDirIterator>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <vector>

#ifdef Q_OS_UNIX
# include <cerrno>
# include <dirent.h>
# include <fcntl.h>
# include <sys/stat.h>
#endif

namespace tagwell {

namespace {

ImageListing failed(ListingFailure failure, const QString &folder)
{
    return { {}, failure, folder };
}

bool hasGifSuffix(QByteArrayView name)
{
    if (name.size() < 4)
        return false;
    const QByteArrayView tail = name.last(4);
    return tail[0] == '.' && (tail[1] | 0x20) == 'g' && (tail[2] | 0x20) == 'i'
            && (tail[3] | 0x20) == 'f';
}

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

void sortByName(QStringList &names)
{
    // The keys sit side by side in one block; each entry carries its key's first eight bytes as
    // a number, which settles most comparisons without reading the block.
    struct Entry
    {
        quint64 head;
        qsizetype offset;
        qsizetype size;
        qsizetype index;
    };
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
        entries.push_back({ keyWord(keys.constData() + offset, size), offset, size, i });
    }
    const char *const base = keys.constData();
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        // Word by word: the keys are short, and a call to memcmp() costs more than they do.
        const qsizetype common = qMin(a.size, b.size);
        for (qsizetype k = 8; k < common; k += 8) {
            const quint64 wordA = keyWord(base + a.offset + k, common - k);
            const quint64 wordB = keyWord(base + b.offset + k, common - k);
            if (wordA != wordB)
                return wordA < wordB;
        }
        if (a.size != b.size)
            return a.size < b.size;
        return names[a.index] < names[b.index];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Entry &entry : entries)
        sorted.append(std::move(names[entry.index]));
    names = std::move(sorted);
}

#ifdef TAGWELL_LISTING_READER
bool isRegularFile(int dirFd, const dirent &entry)
{
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    // Follows links; a dangling or looping link simply fails.
    struct stat target;
    return fstatat(dirFd, entry.d_name, &target, 0) == 0 && S_ISREG(target.st_mode);
}

ImageListing scanFolder(const QString &folder, detail::ReadEntry readEntry)
{
    const QByteArray path = fileNameBytes(folder);
    struct stat info;
    if (stat(path.constData(), &info) != 0) {
        if (errno == ENAMETOOLONG)
            return failed(ListingFailure::PathTooLong, folder);
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)
            return failed(ListingFailure::Missing, folder);
        return failed(ListingFailure::Unreadable, folder);
    }
    if (!S_ISDIR(info.st_mode))
        return failed(ListingFailure::NotAFolder, folder);

    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd < 0 ? nullptr : fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            close(fd);
        return failed(ListingFailure::Unreadable, folder);
    }

    ImageListing listing{ {}, ListingFailure::None, folder };
    // A read that fails part way ends the loop like the end of the folder; only errno tells them
    // apart, and a partial list must not pass for the folder's contents.
    for (;;) {
        errno = 0;
        const dirent *entry = readEntry(dir);
        if (!entry)
            break;
        const QByteArrayView name(entry->d_name);
        if (name.startsWith('.') || !hasGifSuffix(name) || !isRegularFile(dirfd(dir), *entry))
            continue;
        listing.names.append(decodeFileName(name));
    }
    const bool readFailed = errno != 0;
    closedir(dir);
    if (readFailed)
        return failed(ListingFailure::Unreadable, folder);
    return listing;
}
#else
[[nodiscard]] bool hasEscapedByte(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (escapedByte(text, i) >= 0)
            return true;
    }
    return false;
}

// Through Qt, which takes and gives paths as text. Its text for a UTF-8 name is the file-name
// codec's; it leaves out the names that are not UTF-8, having no text for them: this listing
// cannot see them.
ImageListing scanFolder(const QString &folder)
{
    // The codec's bytes, so that a folder text with escaped bytes opens the folder they name;
    // a path whose bytes are not UTF-8 has no text that Qt would open.
    const QString path = decodeFileName(fileNameBytes(folder));
    if (hasEscapedByte(path))
        return failed(ListingFailure::Unreadable, folder);
    const QFileInfo info(path);
    if (!info.exists())
        return failed(ListingFailure::Missing, folder);
    if (!info.isDir())
        return failed(ListingFailure::NotAFolder, folder);
    if (!info.isReadable())
        return failed(ListingFailure::Unreadable, folder);
    ImageListing listing{ {}, ListingFailure::None, folder };
    // QDir::Files leaves out hidden files, folders, links to folders, dangling links and special
    // files (those are system files) unless asked for them.
    QDirIterator it(path, { QStringLiteral("*.gif") }, QDir::Files | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        listing.names.append(it.fileName());
    }
    return listing;
}
#endif

} // namespace

namespace {

// Why a folder text is refused before the system is asked, or None.
ListingFailure textFailure(const QString &folder)
{
    if (folder.trimmed().isEmpty())
        return ListingFailure::NoFolder;
    // A NUL would cut the path short and list some other folder.
    if (folder.contains(QChar(0)))
        return ListingFailure::Missing;
    return ListingFailure::None;
}

} // namespace

#ifdef TAGWELL_LISTING_READER
ImageListing detail::listImages(const QString &folder, ReadEntry readEntry)
{
    if (const ListingFailure failure = textFailure(folder); failure != ListingFailure::None)
        return failed(failure, folder);
    ImageListing listing = scanFolder(folder, readEntry);
    sortByName(listing.names);
    return listing;
}

ImageListing listImages(const QString &folder)
{
    return detail::listImages(folder, &readdir);
}
#else
ImageListing listImages(const QString &folder)
{
    if (const ListingFailure failure = textFailure(folder); failure != ListingFailure::None)
        return failed(failure, folder);
    ImageListing listing = scanFolder(folder);
    sortByName(listing.names);
    return listing;
}
#endif

} // namespace tagwell
