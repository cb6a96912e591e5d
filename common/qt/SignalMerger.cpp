/*
 * Queues a merger in its thread's batch on the first trigger; the batch calls `deliver` on a later
 * turn, and triggers in between return at once.
 */
#include "common/qt/SignalMerger.h"

#include "common/qt/SignalMergerBatch.h"

namespace common::qt {

SignalMerger::SignalMerger(QObject* parent)
    : QObject(parent)
{
}

SignalMerger::~SignalMerger()
{
    // `_batch` is set only while the merger waits; leaving the list keeps delivery from reaching a
    // deleted object.
    if (_batch)
        _batch->remove(this);
}

void SignalMerger::trigger()
{
    if (_pending)
        return;
    _pending = true;
    _batch = &SignalMergerBatch::ofCurrentThread();
    _batch->add(this);
}

void SignalMerger::connectTrigger(const QObject* sender, int signalIndex)
{
    static const int slot = staticMetaObject.indexOfSlot("trigger()");
    QMetaObject::connect(sender, signalIndex, this, slot);
}

void SignalMerger::connectForward(const QObject* receiver, int signalIndex)
{
    static const int triggered = QMetaMethod::fromSignal(&SignalMerger::triggered).methodIndex();
    QMetaObject::connect(this, triggered, receiver, signalIndex);
}

void SignalMerger::deliver()
{
    _pending = false;
    emit triggered();
}

} // namespace common::qt
