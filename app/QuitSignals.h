#pragma once

#include <QObject>

class QSocketNotifier;

namespace tesmir {

// Turns SIGINT and SIGTERM into the `quitRequested` signal on the thread that made this object:
// the handler only writes one byte to a socket pair, which is all a signal handler may safely
// do; the event loop reads it. One instance per process at a time.
class QuitSignals : public QObject {
    Q_OBJECT

public:
    explicit QuitSignals(QObject* parent = nullptr);
    ~QuitSignals() override;

    // False when the socket pair or the handlers could not be installed.
    bool isInstalled() const { return _notifier != nullptr; }

signals:
    void quitRequested(int signalNumber);

private:
    static void handle(int signalNumber);
    void readSignal();

    QSocketNotifier* _notifier = nullptr;
};

} // namespace tesmir
