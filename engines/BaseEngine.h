#pragma once

#include "model/show/Show.h"

#include <QObject>

#include <cstdint>
#include <unordered_set>

namespace tesmir {

// What every engine of an open show is: a running flag, the show it works on, the engines it
// hands that show to, and the tick that turns a timer timeout into the milliseconds since this
// engine's own previous tick. Main thread only.
class BaseEngine : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(tesmir::Show* show READ show WRITE setShow NOTIFY showChanged)

public:
    // Longest step an engine is ever told of: a stall or a clock going backwards counts as this.
    static constexpr std::int32_t MAX_ELAPSED_MS = 500;

    explicit BaseEngine(QObject* parent = nullptr);

    bool running() const { return _running; }
    Show* show() const { return _show; }

    virtual bool setRunning(const bool& running);
    virtual bool setShow(Show* show);

    // The child gets this engine's show now and at every start; it leaves when destroyed.
    void registerChildEngine(BaseEngine* child);
    void unRegisterChildEngine(BaseEngine* child);
    const std::unordered_set<BaseEngine*>& childEngines() const { return _children; }

public slots:
    // Hands the show to the children and marks this engine running; derived engines start their
    // children in onStart.
    void start();
    void stop();
    void update();

    virtual void onStart() = 0;
    virtual void onStop() = 0;
    virtual void onUpdate(qulonglong dt) = 0;

signals:
    void runningChanged(bool running);
    void showChanged();

protected:
    virtual void connectToShow() {}
    virtual void disconnectFromShow() {}

private:
    void onRunningChanged(bool running);
    void propagateShow();

    bool _running = false;
    Show* _show = nullptr;
    std::int64_t _lastUpdateTime = 0;
    std::unordered_set<BaseEngine*> _children;
};

} // namespace tesmir
