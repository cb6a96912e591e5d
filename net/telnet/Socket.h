#pragma once

#include "net/tcp/Socket.h"

namespace telnet {

// A line-oriented client of a telnet-style console: strings handed to `sendString` leave with
// the chosen line ending; what the console sends comes back as strings, lines, commands and
// colours (telnet::AnsiCommand numbers), in the order it was parsed. No option negotiation.
// Its properties come from the declaration table Socket.properties.
class Socket : public net::tcp::Socket {
    Q_OBJECT
#include "net/telnet/SocketProperties.h"

public:
    static constexpr quint16 DEFAULT_PORT = 23;

    explicit Socket(QObject* parent = nullptr);

    net::tcp::SocketWorker* createWorker() override;

public slots:
    void sendString(QString s);

signals:
    void sendStringToWorker(QString s);
    void stringAvailable(QString s);
    void lineAvailable(QString s);
    void commandAvailable(int command);
    void foregroundColorAvailable(int color);
    void backgroundColorAvailable(int color);
    void foregroundColorIdAvailable(int id);
    void backgroundColorIdAvailable(int id);
    void foregroundColorRgbAvailable(int red, int green, int blue);
    void backgroundColorRgbAvailable(int red, int green, int blue);
};

} // namespace telnet
