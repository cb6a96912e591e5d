#include "common/qt/SignalMerger.h"

#include "common/qt/SignalMergerBatch.h"

namespace common::qt {

SignalMerger::SignalMerger(QObject* parent)
    : QObject(parent)
{
}

SignalMerger::~SignalMerger()
{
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

void SignalMerger::deliver()
{
    _pending = false;
    emit triggered();
}

} // namespace common::qt
