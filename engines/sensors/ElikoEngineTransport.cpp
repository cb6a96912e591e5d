/*
 * Sends a client request as one sentence over the engine's socket, and reports it on the engine's
 * console when the log is enabled.
 */
#include "engines/sensors/ElikoEngineTransport.h"

#include "engines/sensors/ElikoEngine.h"
#include "engines/sensors/ElikoEnginePrivate.h"

#include <stdexcept>

namespace tesmir {

ElikoEngineTransport::ElikoEngineTransport(ElikoEnginePrivate* d, ElikoEngine* engine)
    : _d(d)
    , _engine(engine)
{
}

void ElikoEngineTransport::send(std::string name, std::vector<std::string> fields)
{
    QTcpSocket* socket = _d->socket;
    // Covers a deleted socket as well as one still connecting; callers must expect the exception.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        throw std::runtime_error("Socket not connected, fail to send message");
    // The name becomes the first field: "A" with {"1", "2"} gives {"A", "1", "2"}.
    fields.insert(fields.begin(), std::move(name));
    const nmeaparserpp::Sentence sentence{"PEKIO", std::move(fields)};
    const std::string text = sentence.render(false) + "\r\n";
    socket->write(text.data(), static_cast<qint64>(text.size()));
    if (_engine->enableNmeaLog())
        emit _engine->consoleDebug(QString("NMEA Sent : \"%1\"").arg(QString::fromStdString(text).trimmed()));
}

} // namespace tesmir
