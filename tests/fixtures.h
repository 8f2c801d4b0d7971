// SPDX-License-Identifier: MIT
#pragma once

// Fixture folders whose names are bytes: names that are not UTF-8, or that start with U+FEFF,
// which QDir and QFile would re-encode.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

// Makes an empty file named by its bytes in `folder`.
inline bool touchBytes(const QString &folder, const QByteArray &name)
{
    const QByteArray path = QFile::encodeName(folder) + '/' + name;
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    return fd >= 0 && ::close(fd) == 0;
}

// Makes a folder named by its bytes in `parent`, holding empty files with the given names.
inline bool makeFolderBytes(const QString &parent, const QByteArray &name,
                            const QList<QByteArray> &files = {})
{
    const QByteArray path = QFile::encodeName(parent) + '/' + name;
    if (::mkdir(path.constData(), 0755) != 0)
        return false;
    for (const QByteArray &file : files) {
        const int fd = ::open((path + '/' + file).constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        if (fd < 0 || ::close(fd) != 0)
            return false;
    }
    return true;
}

// A temporary folder for such names. QTemporaryDir cannot remove them (it reads names as UTF-8),
// so this one removes its tree by the bytes.
class ByteNamedFolder
{
public:
    [[nodiscard]] bool isValid() const { return m_dir.isValid(); }
    [[nodiscard]] QString path() const { return m_dir.path(); }

    ~ByteNamedFolder()
    {
        if (m_dir.isValid()) {
            ::nftw(QFile::encodeName(m_dir.path()).constData(), removeEntry, 16,
                   FTW_DEPTH | FTW_PHYS);
        }
    }

private:
    static int removeEntry(const char *path, const struct stat *, int, FTW *)
    {
        return std::remove(path);
    }

    QTemporaryDir m_dir;
};
