/*
 * Keeps, under one mutex, the order in which engines became busy, so that an interrupt from the
 * watchdog's thread and a pop by the scripts' thread exclude each other.
 */
#include "scripting/JavaScriptEngineSupervisedStack.h"

#include "scripting/JavaScriptEngine.h"

#include <QMutexLocker>

namespace tesmir {

void JavaScriptEngineSupervisedStack::push(JavaScriptEngine* engine)
{
    const QMutexLocker lock(&_mutex);
    _engines.push_back(engine);
}

void JavaScriptEngineSupervisedStack::pop()
{
    const QMutexLocker lock(&_mutex);
    if (!_engines.empty())
        _engines.pop_back();
}

std::size_t JavaScriptEngineSupervisedStack::depth() const
{
    const QMutexLocker lock(&_mutex);
    return _engines.size();
}

bool JavaScriptEngineSupervisedStack::interruptTop(std::size_t depth, const JavaScriptEngine* engine)
{
    const QMutexLocker lock(&_mutex);
    // The depth tells nested runs of one engine apart: with [A, A] here and only the first A known
    // to the worker, 2 != 1 refuses the interrupt.
    if (_engines.empty() || _engines.size() != depth || _engines.back() != engine)
        return false;
    // The engine cannot leave while the lock is held: its scope pops it first.
    _engines.back()->forceInterrupt();
    return true;
}

} // namespace tesmir
