#pragma once

#include "net/telnet/Parser.h"

#include "net/tcp/SocketWorker.h"

#include <array>

namespace telnet {

// Serves one telnet connection in the worker's thread: reads and parses what the console sends,
// and writes the strings it is given with the chosen line ending.
class SocketWorker : public net::tcp::SocketWorker {
    Q_OBJECT

public:
    static constexpr std::size_t READ_SIZE = 2048;

    explicit SocketWorker(QObject* parent = nullptr);

    // `s` with the line ending of appendNl and appendCr.
    QString formatForSend(const QString& s) const;

public slots:
    void onConnected() override;
    void onDataAvailable() override;
    void setAppendNl(bool value) { _appendNl = value; }
    void setAppendCr(bool value) { _appendCr = value; }
    void onSendString(QString s);

signals:
    void stringAvailable(QString s);
    void lineAvailable(QString s);
    void commandAvailable(int command);
    void foregroundColorAvailable(int color);
    void backgroundColorAvailable(int color);
    void foregroundColorIdAvailable(int id);
    void backgroundColorIdAvailable(int id);
    void foregroundColorRgbAvailable(int red, int green, int blue);
    void backgroundColorRgbAvailable(int red, int green, int blue);

private:
    void installCallbacks();

    std::array<std::uint8_t, READ_SIZE> _readBuffer {};
    Parser _parser;
    bool _appendNl = true;
    bool _appendCr = true;
};

} // namespace telnet
