// SPDX-License-Identifier: MIT
#include "imagelisting.h"

#include <QDirIterator>
#include <QFile>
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

constexpr char16_t firstEscape = 0xDC80;

bool hasGifSuffix(QByteArrayView name)
{
    if (name.size() < 4)
        return false;
    const QByteArrayView tail = name.last(4);
    return tail[0] == '.' && (tail[1] | 0x20) == 'g' && (tail[2] | 0x20) == 'i'
            && (tail[3] | 0x20) == 'f';
}

// Length of the valid UTF-8 sequence at the start of `bytes`, or 0 when it is not one.
qsizetype validSequenceLength(QByteArrayView bytes)
{
    const auto byte = [&](qsizetype i) { return static_cast<uchar>(bytes[i]); };
    const uchar lead = byte(0);
    qsizetype length = 0;
    char32_t min = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, min = 0x80, value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, min = 0x800, value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, min = 0x10000, value = lead & 0x07;
    } else {
        return 0;
    }
    if (bytes.size() < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i) & 0x3F);
    }
    if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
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

ImageListing scanFolder(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    struct stat info;
    if (stat(path.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR || errno == ELOOP || errno == ENAMETOOLONG)
            return { {}, missingFolderMessage(folder) };
        return { {}, unreadableFolderMessage(folder) };
    }
    if (!S_ISDIR(info.st_mode))
        return { {}, notAFolderMessage(folder) };

    const int fd = open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *dir = fd < 0 ? nullptr : fdopendir(fd);
    if (!dir) {
        if (fd >= 0)
            close(fd);
        return { {}, unreadableFolderMessage(folder) };
    }

    ImageListing listing;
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
        return { {}, unreadableFolderMessage(folder) };
    return listing;
}
#else
ImageListing scanFolder(const QString &folder)
{
    const QFileInfo info(folder);
    if (!info.exists())
        return { {}, missingFolderMessage(folder) };
    if (!info.isDir())
        return { {}, notAFolderMessage(folder) };
    if (!info.isReadable())
        return { {}, unreadableFolderMessage(folder) };
    ImageListing listing;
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

ImageListing listImages(const QString &folder)
{
    if (folder.trimmed().isEmpty())
        return { {}, noFolderMessage() };
    // A NUL would cut the path short and list some other folder.
    if (folder.contains(QChar(0)))
        return { {}, missingFolderMessage(folder) };

    ImageListing listing = scanFolder(folder);
    sortByName(listing.names);
    return listing;
}

QString decodeFileName(QByteArrayView bytes)
{
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    QString text;
    text.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        const qsizetype length = validSequenceLength(bytes);
        if (length == 0) {
            text.append(QChar(firstEscape + (static_cast<uchar>(bytes[0]) - 0x80)));
            bytes = bytes.sliced(1);
        } else {
            text.append(QString::fromUtf8(bytes.first(length)));
            bytes = bytes.sliced(length);
        }
    }
    return text;
}

int escapedByte(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    if (u < firstEscape || u > firstEscape + 0x7F || (i > 0 && text[i - 1].isHighSurrogate()))
        return -1;
    return 0x80 + (u - firstEscape);
}

QString displayFileName(const QString &name)
{
    QString shown = name;
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (escapedByte(name, i) >= 0)
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

QString noFolderMessage()
{
    return QStringLiteral("Choose a folder first: type its path or press Browse...");
}

QString missingFolderMessage(const QString &folder)
{
    return QStringLiteral("The folder \"%1\" does not exist.").arg(folder);
}

QString notAFolderMessage(const QString &folder)
{
    return QStringLiteral("\"%1\" is not a folder.").arg(folder);
}

QString unreadableFolderMessage(const QString &folder)
{
    return QStringLiteral("The folder \"%1\" cannot be read.").arg(folder);
}

} // namespace tagwell
