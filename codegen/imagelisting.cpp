// SPDX-License-Identifier: MIT
#include "imagelisting.h"

#include "filename.h"
#include "listingreader.h"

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

#ifdef Q_OS_UNIX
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
ImageListing scanFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return failed(ListingFailure::Missing, folder);
    if (!info.isDir())
        return failed(ListingFailure::NotAFolder, folder);
    if (!info.isReadable())
        return failed(ListingFailure::Unreadable, folder);
    ImageListing listing{ {}, ListingFailure::None, folder };
    // QDir::Files leaves out hidden and system files unless asked for them.
    QDirIterator it(folder, { QStringLiteral("*.gif") }, QDir::Files | QDir::NoDotAndDotDot);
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

#ifdef Q_OS_UNIX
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
