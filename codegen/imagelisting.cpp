// SPDX-License-Identifier: MIT
#include "imagelisting.h"

#include "filename.h"

#include <QDirIterator>
#include <QFileInfo>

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

// The text that QString::compare() with Qt::CaseInsensitive compares: every code point folded on
// its own. Comparing these keys code unit by code unit gives the same order, far faster than
// folding both names again at each of the sort's comparisons.
QString foldedKey(const QString &name)
{
    QString key(name.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(key.data());
    const auto *in = reinterpret_cast<const char16_t *>(name.constData());
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        if (c < 0x80) {
            out[i] = (c >= u'A' && c <= u'Z') ? c + 0x20 : c;
        } else if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) {
            const char32_t folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, in[i + 1]));
            out[i] = QChar::highSurrogate(folded);
            out[++i] = QChar::lowSurrogate(folded);
        } else {
            out[i] = static_cast<char16_t>(QChar::toCaseFolded(char32_t(c)));
        }
    }
    return key;
}

void sortByName(QStringList &names)
{
    struct Entry
    {
        QString key;
        qsizetype index;
    };
    std::vector<Entry> entries;
    entries.reserve(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        entries.push_back({ foldedKey(names[i]), i });
    std::sort(entries.begin(), entries.end(), [&](const Entry &a, const Entry &b) {
        if (const int byFold = QStringView(a.key).compare(QStringView(b.key)))
            return byFold < 0;
        return names[a.index] < names[b.index];
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Entry &entry : entries)
        sorted.append(std::move(names[entry.index]));
    names = std::move(sorted);
}

#if defined(Q_OS_UNIX) && !defined(TAGWELL_PORTABLE_LISTING)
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

ImageListing scanFolder(const QString &folder)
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
    for (;;) {
        errno = 0;
        const dirent *entry = readdir(dir);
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

ImageListing listImages(const QString &folder)
{
    if (folder.trimmed().isEmpty())
        return failed(ListingFailure::NoFolder, folder);
    // A NUL would cut the path short and list some other folder.
    if (folder.contains(QChar(0)))
        return failed(ListingFailure::Missing, folder);

    ImageListing listing = scanFolder(folder);
    sortByName(listing.names);
    return listing;
}

} // namespace tagwell
