/*
 * Tests a worker object that lives in its own named thread, from start() to stop(). The first test
 * queues calls and expects them done when stop() returns, the second blocks the worker so that
 * stop() runs out of time. In both, the worker is deleted when its thread ends, which the
 * destroyed flag reports.
 */
#include "common/qt/WorkerThread.h"
#include "common/testing/WaitFor.h"

#include <QPointer>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

namespace {

using common::qt::WorkerThread;
using common::testing::waitFor;
using namespace std::chrono_literals;

// Sets `destroyed` from whichever thread deletes the worker.
QObject* watchedWorker(std::atomic<bool>& destroyed)
{
    // Created without a parent, because Qt does not move an object that has one to another thread.
    auto* worker = new QObject;
    QObject::connect(worker, &QObject::destroyed, [&destroyed] { destroyed = true; });
    return worker;
}

TEST(WorkerThread, QueuedCallsRunInTheNamedThreadBeforeStopReturns)
{
    QObject owner;
    std::atomic<bool> destroyed { false };
    auto* worker = watchedWorker(destroyed);
    WorkerThread thread(worker, QStringLiteral("Probe Worker"), &owner);
    auto* qthread = owner.findChild<QThread*>();
    ASSERT_NE(qthread, nullptr);
    EXPECT_EQ(qthread->objectName(), QStringLiteral("Probe Worker"));
    thread.start();

    std::atomic<int> calls { 0 };
    std::atomic<bool> inWorkerThread { true };
    for (int i = 0; i < 100; ++i) {
        QMetaObject::invokeMethod(
            worker,
            [&, qthread] {
                inWorkerThread = inWorkerThread && QThread::currentThread() == qthread;
                ++calls;
            },
            Qt::QueuedConnection);
    }
    // Nothing waits for the calls before this, so many may still be queued: stop() has to let them
    // run before the thread ends.
    EXPECT_TRUE(thread.stop(std::chrono::milliseconds(common::testing::GENEROUS_CAP_MS)));
    EXPECT_EQ(calls, 100);
    EXPECT_TRUE(inWorkerThread);
    EXPECT_TRUE(destroyed) << "deleted in its thread as the thread ended";
    EXPECT_EQ(owner.findChild<QThread*>(), nullptr);
}

TEST(WorkerThread, StopGivesUpOnAStuckWorkerThatThenCleansUpAfterItself)
{
    QObject owner;
    std::atomic<bool> destroyed { false };
    auto* worker = watchedWorker(destroyed);
    WorkerThread thread(worker, QStringLiteral("stuck"), &owner);
    // A guarded pointer, because the thread object deletes itself after stop() has given up on it.
    QPointer<QThread> qthread = owner.findChild<QThread*>();
    thread.start();
    std::atomic<bool> inside { false };
    std::atomic<bool> release { false };
    QMetaObject::invokeMethod(
        worker,
        [&] {
            inside = true;
            // Never returns to the event loop, so a request to quit cannot be handled until
            // release is set.
            while (!release)
                QThread::yieldCurrentThread();
        },
        Qt::QueuedConnection);
    // Makes sure the worker is already blocked, or stop() could finish in time.
    ASSERT_TRUE(waitFor([&] { return inside.load(); }));

    EXPECT_FALSE(thread.stop(20ms));
    EXPECT_EQ(owner.findChild<QThread*>(), nullptr) << "no longer the owner's";
    EXPECT_FALSE(destroyed);
    release = true;
    // Waits for both the worker and the thread object to go. The worker's callbacks refer to
    // locals of this test, so it must not return earlier.
    EXPECT_TRUE(waitFor([&] { return destroyed && qthread.isNull(); }));
}

} // namespace
