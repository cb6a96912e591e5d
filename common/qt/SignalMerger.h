#pragma once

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

public Q_SLOTS:
    void trigger();

Q_SIGNALS:
    void triggered();

private:
    friend class SignalMergerBatch;

    void deliver();

    bool _pending = false;
    SignalMergerBatch* _batch = nullptr;
    // Where the batch keeps this merger, so that leaving it costs no search.
    std::size_t _batchSlot = 0;
};

} // namespace common::qt
