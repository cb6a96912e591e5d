#pragma once

#include <QMetaMethod>
#include <QObject>

#include <cstddef>

namespace common::qt {

class SignalMergerBatch;

// Folds every `trigger` of one event-loop turn into one `triggered`, delivered on a later turn.
// `pending` is cleared before any other receiver of `triggered` runs, so a receiver that
// triggers again gets one more `triggered` later. Lives on one thread, with its event loop.
// The mergers of one thread share one posted event per turn: posting wakes the event loop,
// which costs a system call each time.
class SignalMerger : public QObject {
    Q_OBJECT

public:
    explicit SignalMerger(QObject* parent = nullptr);
    ~SignalMerger() override;

    bool pending() const { return _pending; }

    // Triggers on each of `changes`, signals of `sender`; passes `triggered` on as `signal` of
    // `receiver`. Connected by method index: no slot object per connection, which counts where
    // every item of a long list has a merger.
    template <class... Signals>
    void triggerOn(const QObject* sender, Signals... changes)
    {
        (connectTrigger(sender, QMetaMethod::fromSignal(changes).methodIndex()), ...);
    }
    template <class Receiver>
    void forwardTo(const Receiver* receiver, void (Receiver::*signal)())
    {
        connectForward(receiver, QMetaMethod::fromSignal(signal).methodIndex());
    }

public slots:
    void trigger();

signals:
    void triggered();

private:
    friend class SignalMergerBatch;

    void deliver();
    void connectTrigger(const QObject* sender, int signalIndex);
    void connectForward(const QObject* receiver, int signalIndex);

    bool _pending = false;
    SignalMergerBatch* _batch = nullptr;
    // Where the batch keeps this merger, so that leaving it costs no search.
    std::size_t _batchSlot = 0;
};

} // namespace common::qt
