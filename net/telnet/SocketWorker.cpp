/*
 * Turns received bytes into Qt signals through the parser, and strings into bytes through
 * formatForSend. The constructor installs the parser callbacks once; after that each read is
 * handed to the same parser, whose state carries a cut sequence or half a line over to the next
 * read.
 */
#include "net/telnet/SocketWorker.h"

namespace telnet {

namespace {

// The explicit size keeps text with NUL bytes whole. A byte that is not valid UTF-8, such as 0xff,
// becomes U+FFFD.
QString fromUtf8(const Parser::Bytes& bytes) { return QString::fromUtf8(bytes.data(), int(bytes.size())); }

} // namespace

SocketWorker::SocketWorker(QObject* parent)
    : net::tcp::SocketWorker(parent)
{
    installCallbacks();
}

void SocketWorker::installCallbacks()
{
    _parser.onCommandAvailable([this](AnsiCommand command) { emit commandAvailable(int(command)); });
    _parser.onStringAvailable([this](const Parser::Bytes& s) { emit stringAvailable(fromUtf8(s)); });
    _parser.onLineAvailable([this](const Parser::Bytes& s) { emit lineAvailable(fromUtf8(s)); });
    // The named callback type selects one of the three overloads that share this method name.
    _parser.onForegroundColorAvailable(
        Parser::CommandCallback([this](AnsiCommand color) { emit foregroundColorAvailable(int(color)); }));
    _parser.onBackgroundColorAvailable(
        Parser::CommandCallback([this](AnsiCommand color) { emit backgroundColorAvailable(int(color)); }));
    _parser.onForegroundColorAvailable(
        Parser::IndexCallback([this](std::uint8_t id) { emit foregroundColorIdAvailable(id); }));
    _parser.onBackgroundColorAvailable(
        Parser::IndexCallback([this](std::uint8_t id) { emit backgroundColorIdAvailable(id); }));
    _parser.onForegroundColorAvailable(Parser::RgbCallback([this](Parser::Rgb rgb) {
        emit foregroundColorRgbAvailable(std::get<0>(rgb), std::get<1>(rgb), std::get<2>(rgb));
    }));
    _parser.onBackgroundColorAvailable(Parser::RgbCallback([this](Parser::Rgb rgb) {
        emit backgroundColorRgbAvailable(std::get<0>(rgb), std::get<1>(rgb), std::get<2>(rgb));
    }));
}

QString SocketWorker::formatForSend(const QString& s) const
{
    static const QString cr = QStringLiteral("\r");
    static const QString lf = QStringLiteral("\n");
    static const QString crLf = QStringLiteral("\r\n");
    if (_appendNl && _appendCr) {
        if (s.endsWith(crLf))
            return s;
        // A lone CR is completed, so "Logout\r" becomes "Logout\r\n"; a lone LF does not count as
        // a started ending, so "x\n" becomes "x\n\r\n".
        return s.endsWith(cr) ? s + lf : s + crLf;
    }
    if (_appendNl)
        return s.endsWith(lf) ? s : s + lf;
    if (_appendCr)
        return s.endsWith(cr) ? s : s + cr;
    return s;
}

void SocketWorker::onSendString(QString s)
{
    const QByteArray bytes = formatForSend(s).toLocal8Bit();
    // Nothing to write is not a failed write.
    if (bytes.isEmpty())
        return;
    if (write(bytes.constData(), bytes.size()) == 0)
        closeAndRestart();
}

void SocketWorker::onConnected()
{
    net::tcp::SocketWorker::onConnected();
    // Nothing kept back from an earlier connection completes what this one sends.
    _parser.clear();
}

void SocketWorker::onDataAvailable()
{
    // One read takes at most 2048 bytes, so 5000 waiting bytes need at least three rounds.
    while (bytesAvailable() > 0) {
        const qint64 count = read(_readBuffer.data(), qint64(_readBuffer.size()));
        if (count < 0) {
            closeAndRestart();
            return;
        }
        // Leaving on 0 without a restart keeps the loop from spinning when bytes are reported but
        // none are handed over.
        if (count == 0)
            return;
        _parser.parse(_readBuffer.data(), std::size_t(count));
    }
}

} // namespace telnet
