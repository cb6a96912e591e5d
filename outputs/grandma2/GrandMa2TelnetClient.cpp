/*
 * Ties a telnet socket to one controller in both directions, received lines going in and requested
 * strings going out, with a connection check on the way out.
 */
#include "outputs/grandma2/GrandMa2TelnetClient.h"

namespace tesmir {

GrandMa2TelnetClient::GrandMa2TelnetClient(QObject* parent)
    : telnet::Socket(parent)
{
}

void GrandMa2TelnetClient::setController(GrandMa2TelnetController* value)
{
    if (value == _controller)
        return;
    if (_controller) {
        disconnect(_controller.data(), nullptr, this, nullptr);
        disconnect(this, nullptr, _controller.data(), nullptr);
    }
    // A weak pointer: should the controller be destroyed first, this turns null, and a later
    // setController(nullptr) returns early with nothing left to cut.
    _controller = value;
    if (_controller) {
        connect(_controller.data(), &GrandMa2TelnetController::requestSendString, this, &GrandMa2TelnetClient::sendIfConnected);
        connect(this, &GrandMa2TelnetClient::lineAvailable, _controller.data(), &GrandMa2TelnetController::handleString);
    }
    emit controllerChanged();
}

// Nothing waits for a connection: a command sent while disconnected is dropped.
void GrandMa2TelnetClient::sendIfConnected(const QString& message)
{
    if (isConnected())
        sendString(message);
}

} // namespace tesmir
