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

} // namespace tagwellprint
