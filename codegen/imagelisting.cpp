// SPDX-License-Identifier: MIT
#include "imagelisting.h"

#include "filename.h"
#include "listingreader.h"
#include "namesort.h"

#include <QDirIterator>
#include <QFileInfo>

#include <vector>

#ifdef Q_OS_WIN
# include "wtf8.h"
#endif
#if defined(Q_OS_WIN) && !defined(TAGWELL_PORTABLE_LISTING)
# define TAGWELL_WINDOWS_LISTING 1
# include <algorithm>
# include <optional>
# include <qt_windows.h>
#endif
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

// The native listings' test; the portable one asks QDirIterator for the pattern instead.
[[maybe_unused]] bool hasGifSuffix(QByteArrayView name)
{
    if (name.size() < 4)
        return false;
    const QByteArrayView tail = name.last(4);
    return tail[0] == '.' && (tail[1] | 0x20) == 'g' && (tail[2] | 0x20) == 'i'
            && (tail[3] | 0x20) == 'f';
}

// The names found, by their bytes side by side, for sortedNames().
struct FoundNames
{
    std::vector<char> bytes;
    std::vector<qsizetype> starts{ 0 };

    void add(QByteArrayView name)
    {
        bytes.insert(bytes.end(), name.begin(), name.end());
        starts.push_back(qsizetype(bytes.size()));
    }
    [[nodiscard]] NameList sorted() const
    {
        return sortedNames(QByteArrayView(bytes.data(), qsizetype(bytes.size())), starts);
    }
};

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

    FoundNames found;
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
        found.add(name);
    }
    const bool readFailed = errno != 0;
    closedir(dir);
    if (readFailed)
        return failed(ListingFailure::Unreadable, folder);
    return { found.sorted(), ListingFailure::None, folder };
}
#elif defined(TAGWELL_WINDOWS_LISTING)
// Names are UTF-16 here, read with FindFirstFileExW and kept unit for unit: Qt's own listing
// reads them through QString::fromWCharArray(), which drops a leading U+FEFF as a byte order
// mark. A name's bytes are its WTF-8 form, so a lone surrogate survives the file-name codec too.
[[nodiscard]] QString fromWide(const wchar_t *text)
{
    return QString(reinterpret_cast<const QChar *>(text), qsizetype(wcslen(text)));
}

[[nodiscard]] const wchar_t *wide(const QString &text)
{
    return reinterpret_cast<const wchar_t *>(text.utf16());
}

// The folder's full path in the form that passes MAX_PATH ("\\?\C:\..." or "\\?\UNC\...").
[[nodiscard]] std::optional<QString> longPath(const QString &folder)
{
    const std::optional<QString> given = utf16FromWtf8(fileNameBytes(folder));
    if (!given)
        return std::nullopt;
    if (given->startsWith(QLatin1StringView(R"(\\?\)")))
        return given;
    const DWORD needed = GetFullPathNameW(wide(*given), 0, nullptr, nullptr);
    if (needed == 0)
        return std::nullopt;
    QString full(qsizetype(needed), Qt::Uninitialized);
    const DWORD length = GetFullPathNameW(wide(*given), needed,
                                          reinterpret_cast<wchar_t *>(full.data()), nullptr);
    if (length == 0 || length >= needed)
        return std::nullopt;
    full.truncate(length);
    if (full.startsWith(QLatin1StringView(R"(\\)")))
        return QLatin1StringView(R"(\\?\UNC\)") + full.mid(2);
    return QLatin1StringView(R"(\\?\)") + full;
}

ImageListing scanFolder(const QString &folder)
{
    // No folder's name is spaces alone here: the system drops them and would read the text as
    // the current folder.
    if (std::all_of(folder.cbegin(), folder.cend(), [](QChar c) { return c == u' '; }))
        return failed(ListingFailure::Missing, folder);
    // No path is longer than the system's limit of 32767 UTF-16 units, in any form; asked for
    // one, the system may say it is missing (Wine does), or fail to make its full form at all.
    constexpr qsizetype longestPath = 32767;
    if (folder.size() > longestPath)
        return failed(ListingFailure::PathTooLong, folder);
    const std::optional<QString> path = longPath(folder);
    if (!path)
        return failed(ListingFailure::Missing, folder);
    if (path->size() > longestPath)
        return failed(ListingFailure::PathTooLong, folder);
    const DWORD attributes = GetFileAttributesW(wide(*path));
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        switch (GetLastError()) {
        case ERROR_FILENAME_EXCED_RANGE:
            return failed(ListingFailure::PathTooLong, folder);
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
        case ERROR_DIRECTORY:
            return failed(ListingFailure::Missing, folder);
        default:
            return failed(ListingFailure::Unreadable, folder);
        }
    }
    if (!(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return failed(ListingFailure::NotAFolder, folder);

    QString pattern = *path;
    if (!pattern.endsWith(u'\\'))
        pattern += u'\\';
    pattern += u'*';
    WIN32_FIND_DATAW entry;
    // Every name, matched here rather than by the system, which would match "*.gif" against the
    // short 8.3 names too ("picture.gif1" has one ending in ".GIF").
    const HANDLE find = FindFirstFileExW(wide(pattern), FindExInfoBasic, &entry,
                                         FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (find == INVALID_HANDLE_VALUE) {
        if (GetLastError() == ERROR_FILE_NOT_FOUND)
            return { {}, ListingFailure::None, folder };
        return failed(ListingFailure::Unreadable, folder);
    }
    // Files only, as a file list box shows them: no folders, and no hidden or system files.
    const DWORD leftOut = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;
    FoundNames found;
    do {
        if (entry.dwFileAttributes & leftOut)
            continue;
        const QByteArray name = wtf8FromUtf16(fromWide(entry.cFileName));
        if (hasGifSuffix(name))
            found.add(name);
    } while (FindNextFileW(find, &entry));
    const bool readFailed = GetLastError() != ERROR_NO_MORE_FILES;
    FindClose(find);
    if (readFailed)
        return failed(ListingFailure::Unreadable, folder);
    return { found.sorted(), ListingFailure::None, folder };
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
    // QDir::Files leaves out hidden files, folders, links to folders, dangling links and special
    // files (those are system files) unless asked for them.
    QDirIterator it(path, { QStringLiteral("*.gif") }, QDir::Files | QDir::NoDotAndDotDot);
    FoundNames found;
    while (it.hasNext()) {
        it.next();
# ifdef Q_OS_WIN
        // A name's bytes there are its WTF-8 form, as the native listing has them.
        found.add(wtf8FromUtf16(it.fileName()));
# else
        found.add(fileNameBytes(it.fileName()));
# endif
    }
    return { found.sorted(), ListingFailure::None, folder };
}
#endif

// Lists `folder` through `scan`, which gives the names sorted. An empty text names no folder, and
// a text of blanks alone names one only where a folder of that name exists.
template<typename Scan>
ImageListing listFolder(const QString &folder, Scan scan)
{
    if (folder.isEmpty())
        return failed(ListingFailure::NoFolder, folder);
    // A NUL would cut the path short and list some other folder.
    if (folder.contains(QChar(0)))
        return failed(ListingFailure::Missing, folder);
    ImageListing listing = scan(folder);
    if (listing.failure == ListingFailure::Missing && folder.trimmed().isEmpty())
        return failed(ListingFailure::NoFolder, folder);
    return listing;
}

} // namespace

#ifdef TAGWELL_LISTING_READER
ImageListing detail::listImages(const QString &folder, ReadEntry readEntry)
{
    return listFolder(folder,
                      [readEntry](const QString &path) { return scanFolder(path, readEntry); });
}

ImageListing listImages(const QString &folder)
{
    return detail::listImages(folder, &readdir);
}
#else
ImageListing listImages(const QString &folder)
{
    return listFolder(folder, [](const QString &path) { return scanFolder(path); });
}
#endif

} // namespace tagwell
