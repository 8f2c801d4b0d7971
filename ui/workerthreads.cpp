// SPDX-License-Identifier: MIT
#include "workerthreads.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace tagwell::ui {

namespace {

// Image pieces need little stack, and every thread's stack counts against the address space.
constexpr uint workerStackSize = 512 * 1024;
constexpr int mostWorkers = 4;

} // namespace

void keepWorkerThreads()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::clamp(QThread::idealThreadCount(), 1, mostWorkers));
    pool->setStackSize(workerStackSize);
    pool->setExpiryTimeout(-1);
    // One task per thread, each held until all have started, so that the pool starts them all
    // now; idle afterwards, they wait for work rather than end. The semaphores outlive the
    // tasks, which may still be returning from them when this returns.
    static QSemaphore started;
    static QSemaphore release;
    const int count = pool->maxThreadCount();
    for (int i = 0; i < count; ++i) {
        pool->start([] {
            started.release();
            release.acquire();
        });
    }
    // Bounded: should a thread not start, start-up goes on with those that did.
    (void)started.tryAcquire(count, 5000);
    release.release(count);
}

} // namespace tagwell::ui
