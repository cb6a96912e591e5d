#pragma once

#include <QObject>

namespace common::qt {

// Folds every `trigger` of one event-loop turn into one `triggered`, delivered on a later turn.
// `pending` is cleared before any other receiver of `triggered` runs, so a receiver that
// triggers again gets one more `triggered` later. Lives on one thread, with its event loop.
class SignalMerger : public QObject {
    Q_OBJECT

public:
    explicit SignalMerger(QObject* parent = nullptr);

    bool pending() const { return _pending; }

public Q_SLOTS:
    void trigger();

Q_SIGNALS:
    void triggered();
    void _queuedTriggered();

private:
    bool _pending = false;
};

} // namespace common::qt
