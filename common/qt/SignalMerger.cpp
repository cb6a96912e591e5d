#include "common/qt/SignalMerger.h"

namespace common::qt {

SignalMerger::SignalMerger(QObject* parent)
    : QObject(parent)
{
    connect(this, &SignalMerger::_queuedTriggered, this, &SignalMerger::triggered, Qt::QueuedConnection);
    // Connected first, so it runs before every receiver connected later.
    connect(this, &SignalMerger::triggered, this, [this] { _pending = false; });
}

void SignalMerger::trigger()
{
    if (_pending)
        return;
    _pending = true;
    emit _queuedTriggered();
}

} // namespace common::qt
