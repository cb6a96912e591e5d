#include "common/qt/SignalMergerBatch.h"

#include "common/qt/PooledEvent.h"
#include "common/qt/SignalMerger.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThreadStorage>

#include <utility>

namespace common::qt {
namespace {

const QEvent::Type DELIVER_EVENT = static_cast<QEvent::Type>(QEvent::registerEventType());

QThreadStorage<SignalMergerBatch*> batches;

} // namespace

SignalMergerBatch::~SignalMergerBatch()
{
    // The thread ends: what waits here would have been delivered by this thread's loop only.
    for (SignalMerger* merger : _mergers)
        if (merger)
            merger->_batch = nullptr;
}

SignalMergerBatch& SignalMergerBatch::ofCurrentThread()
{
    if (!batches.hasLocalData())
        batches.setLocalData(new SignalMergerBatch);
    return *batches.localData();
}

void SignalMergerBatch::add(SignalMerger* merger)
{
    if (_mergers.empty())
        QCoreApplication::postEvent(this, new PooledEvent(DELIVER_EVENT));
    merger->_batchSlot = _mergers.size();
    _mergers.push_back(merger);
}

// A waiting merger sits at its slot in exactly one list: the waiting one or one being delivered
// (delivery keeps the positions). Many mergers die in one turn when a show is replaced.
void SignalMergerBatch::remove(SignalMerger* merger)
{
    const auto clearIn = [merger](std::vector<SignalMerger*>& list) {
        const std::size_t slot = merger->_batchSlot;
        if (slot >= list.size() || list[slot] != merger)
            return false;
        list[slot] = nullptr;
        return true;
    };
    if (clearIn(_mergers))
        return;
    for (std::vector<SignalMerger*>* list : _delivering)
        if (clearIn(*list))
            return;
}

bool SignalMergerBatch::event(QEvent* event)
{
    if (event->type() != DELIVER_EVENT)
        return QObject::event(event);
    deliver();
    return true;
}

void SignalMergerBatch::deliver()
{
    // Taken out first: a merger triggered by a receiver waits for the next turn. The waiting list
    // takes the spare storage, so that a steady number of mergers per turn allocates nothing.
    std::vector<SignalMerger*> mergers;
    mergers.swap(_spare);
    mergers.swap(_mergers);
    _delivering.push_back(&mergers);
    for (SignalMerger*& slot : mergers) {
        SignalMerger* merger = std::exchange(slot, nullptr);
        if (!merger)
            continue;
        merger->_batch = nullptr;
        if (merger->thread() == thread()) {
            merger->deliver();
        } else {
            // Moved to another thread while waiting: its own thread's batch delivers it.
            merger->_pending = false;
            QMetaObject::invokeMethod(merger, &SignalMerger::trigger, Qt::QueuedConnection);
        }
    }
    _delivering.pop_back();
    mergers.clear();
    if (mergers.capacity() > _spare.capacity())
        _spare.swap(mergers);
}

} // namespace common::qt
