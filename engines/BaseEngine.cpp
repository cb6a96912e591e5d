/*
 * Holds the running flag and the show, and turns changes of either into calls to the derived
 * engine. The setters emit their signals, and the constructor ties those to the hooks, so with
 * direct connections `onStart` and `onStop` run inside `setRunning`, with the flag already
 * changed. `start` and `stop` first pass the show, or null, to the children.
 */
#include "engines/BaseEngine.h"

#include "model/Timestamp.h"

namespace tesmir {

BaseEngine::BaseEngine(QObject* parent)
    : QObject(parent)
{
    connect(this, &BaseEngine::runningChanged, this, &BaseEngine::onRunningChanged);
    connect(this, &BaseEngine::showChanged, this, &BaseEngine::propagateShow);
}

bool BaseEngine::setRunning(const bool& running)
{
    if (running == _running)
        return false;
    _running = running;
    emit runningChanged(running);
    return true;
}

bool BaseEngine::setShow(Show* show)
{
    if (show == _show)
        return false;
    // Must come before the assignment: the override still needs the old show to disconnect from.
    disconnectFromShow();
    _show = show;
    connectToShow();
    emit showChanged();
    return true;
}

void BaseEngine::registerChildEngine(BaseEngine* child)
{
    connect(child, &QObject::destroyed, this, [this, child] { unRegisterChildEngine(child); });
    _children.insert(child);
    child->setShow(_show);
}

void BaseEngine::unRegisterChildEngine(BaseEngine* child)
{
    disconnect(child, nullptr, this, nullptr);
    _children.erase(child);
}

void BaseEngine::start()
{
    for (BaseEngine* child : _children)
        child->setShow(_show);
    setRunning(true);
}

void BaseEngine::stop()
{
    for (BaseEngine* child : _children)
        child->setShow(nullptr);
    setRunning(false);
}

void BaseEngine::update()
{
    if (!_running)
        return;
    const auto now = static_cast<std::int64_t>(Timestamp::now());
    // Low 32 bits only, so a wrap between two ticks still gives the small difference.
    auto elapsed = static_cast<std::int32_t>(static_cast<std::uint32_t>(now) - static_cast<std::uint32_t>(_lastUpdateTime));
    // A difference of -3 and one of 2000 both become 500.
    if (elapsed < 0 || elapsed > MAX_ELAPSED_MS)
        elapsed = MAX_ELAPSED_MS;
    if (elapsed == 0)
        return;
    onUpdate(static_cast<qulonglong>(elapsed));
    // After onUpdate: this tick's own work counts in the next elapsed time.
    _lastUpdateTime = now;
}

void BaseEngine::onRunningChanged(bool running)
{
    if (running)
        onStart();
    else
        onStop();
}

void BaseEngine::propagateShow()
{
    // A stopped engine holds a new show back until `start`; null passes at once, so children do
    // not keep a show that is gone.
    if (!_running && _show)
        return;
    for (BaseEngine* child : _children)
        child->setShow(_show);
}

} // namespace tesmir
