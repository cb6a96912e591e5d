#include "scripting/JavaScriptEngineSupervisedStack.h"

#include "scripting/JavaScriptEngine.h"

#include <QMutexLocker>

namespace tesmir {

namespace {
// Deep enough for the nested-call limit of a few engines: pushing then never allocates.
constexpr std::size_t RESERVED_DEPTH = 256;
}

JavaScriptEngineSupervisedStack::JavaScriptEngineSupervisedStack()
{
    _engines.reserve(RESERVED_DEPTH);
}

void JavaScriptEngineSupervisedStack::push(JavaScriptEngine* engine)
{
    const QMutexLocker lock(&_mutex);
    _engines.push_back(engine);
    ++_change;
}

void JavaScriptEngineSupervisedStack::pop()
{
    const QMutexLocker lock(&_mutex);
    if (_engines.empty())
        return;
    _engines.pop_back();
    ++_change;
}

void JavaScriptEngineSupervisedStack::clear()
{
    const QMutexLocker lock(&_mutex);
    if (_engines.empty())
        return;
    _engines.clear();
    ++_change;
}

JavaScriptEngineSupervisedStack::Top JavaScriptEngineSupervisedStack::top() const
{
    const QMutexLocker lock(&_mutex);
    return { _engines.size(), _change };
}

const JavaScriptEngine* JavaScriptEngineSupervisedStack::interruptTop(std::uint64_t change)
{
    const QMutexLocker lock(&_mutex);
    if (_engines.empty() || change != _change)
        return nullptr;
    // The engine cannot leave while the lock is held: its scope pops it first.
    _engines.back()->forceInterrupt();
    return _engines.back();
}

} // namespace tesmir
