#pragma once

#include <QObject>

class QSocketNotifier;

namespace tesmir {

// Turns SIGINT and SIGTERM into the `quitRequested` signal on the thread that made this object:
// the handler only writes one byte to a socket pair, which is all a signal handler may safely
// do; the event loop reads it. One instance per process at a time. The handlers can be put in
// place before any Qt object exists (`installHandlers`): a request that comes before this object
// waits in the socket pair until its event loop runs.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // False when the socket pair or the handlers could not be installed.
    bool isInstalled() const { return _notifier != nullptr; }

    // The socket pair and the handlers, once per process; false when the pair cannot be made.
    // Only system calls: safe before `main`.
    static bool installHandlers();

signals:
    void quitRequested(int signalNumber);

private:
    static void handle(int signalNumber);
    void readSignal();

    QSocketNotifier* _notifier = nullptr;
};

} // namespace tesmir
