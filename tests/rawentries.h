// SPDX-License-Identifier: MIT
#pragma once

// Files and folders whose paths are raw bytes, which QFile and QDir would take as UTF-8 text and
// so could neither make nor remove; removed, last made first, when it goes.

#include <QByteArray>

#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

class RawEntries
{
public:
    RawEntries() = default;
    RawEntries(const RawEntries &) = delete;
    RawEntries &operator=(const RawEntries &) = delete;
    ~RawEntries()
    {
        for (auto it = m_made.rbegin(); it != m_made.rend(); ++it)
            it->second ? ::rmdir(it->first.constData()) : ::unlink(it->first.constData());
    }

    [[nodiscard]] bool touch(const QByteArray &path)
    {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        return fd >= 0 && ::close(fd) == 0 && (m_made.emplace_back(path, false), true);
    }
    [[nodiscard]] bool mkdir(const QByteArray &path)
    {
        return ::mkdir(path.constData(), 0700) == 0 && (m_made.emplace_back(path, true), true);
    }

private:
    std::vector<std::pair<QByteArray, bool>> m_made; // with whether it is a folder
};
