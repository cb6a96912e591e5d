#pragma once

#include "outputs/grandma2/GrandMa2TelnetController.h"

#include "net/telnet/Socket.h"

#include <QPointer>

namespace tesmir {

// The telnet connection to a grandMA2 console, tied to one dialogue: the console's lines go to
// the controller, and what the controller asks to send leaves only while connected.
class GrandMa2TelnetClient : public telnet::Socket {
    Q_OBJECT
    Q_PROPERTY(tesmir::GrandMa2TelnetController* controller READ controller WRITE setController NOTIFY
            controllerChanged)

public:
    explicit GrandMa2TelnetClient(QObject* parent = nullptr);

    GrandMa2TelnetController* controller() const { return _controller; }
    // Cuts every tie to the previous controller before tying to the new one.
    virtual void setController(GrandMa2TelnetController* value);

signals:
    void controllerChanged();

private:
    void sendIfConnected(const QString& message);

    QPointer<GrandMa2TelnetController> _controller;
};

} // namespace tesmir
