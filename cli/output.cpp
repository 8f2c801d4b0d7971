// SPDX-License-Identifier: MIT
#include "output.h"

#include <cerrno>
#include <unistd.h>
#ifndef Q_OS_WIN
# include <fcntl.h>
# include <poll.h>
#endif

namespace tagwellprint {

int writeAll(int fd, QByteArrayView bytes)
{
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, size_t(left));
        if (written >= 0) {
            data += written;
            left -= written;
            continue;
        }
        if (errno == EINTR)
            continue;
#ifndef Q_OS_WIN
        if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Output handed over in non-blocking mode: wait until it takes more.
            pollfd ready{ fd, POLLOUT, 0 };
            if (::poll(&ready, 1, -1) >= 0 || errno == EINTR)
                continue;
        }
#endif
        return errno;
    }
    return 0;
}

int closeOutput(int fd)
{
    // On Linux the descriptor is gone even when close() is interrupted; only real errors count.
    if (::close(fd) != 0 && errno != EINTR)
        return errno;
    return 0;
}

ClosedStandardDescriptors::ClosedStandardDescriptors()
{
#ifndef Q_OS_WIN
    // open() takes the lowest free descriptor: the closed one, as the lower ones are open.
    for (int fd = 0; fd < 3; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            m_held[fd] = ::open("/dev/null", O_RDONLY | O_CLOEXEC) == fd;
    }
#endif
}

ClosedStandardDescriptors::~ClosedStandardDescriptors()
{
    for (int fd = 0; fd < 3; ++fd) {
        if (m_held[fd])
            ::close(fd);
    }
}

} // namespace tagwellprint
