// SPDX-License-Identifier: MIT
#pragma once

// Standard output written straight to its file descriptor, so that every failure, of any write
// or of the final close, is seen and can be reported.

#include <QByteArrayView>

namespace tagwellprint {

// Writes all of `bytes` to `fd`, going on after short writes and interruptions. Gives 0, or the
// errno of the write that failed.
[[nodiscard]] int writeAll(int fd, QByteArrayView bytes);

// Closes `fd`; gives 0, or the errno of a close that reports an earlier write as failed.
[[nodiscard]] int closeOutput(int fd);

// While it lives, the standard descriptors that were closed are held open on /dev/null, so that
// a descriptor that Qt opens for itself (its event loop's) never becomes standard output; they
// are closed again at its end, and writes to them fail as before.
class ClosedStandardDescriptors
{
public:
    ClosedStandardDescriptors();
    ~ClosedStandardDescriptors();
    ClosedStandardDescriptors(const ClosedStandardDescriptors &) = delete;
    ClosedStandardDescriptors &operator=(const ClosedStandardDescriptors &) = delete;

private:
    bool m_held[3] = {};
};

} // namespace tagwellprint
