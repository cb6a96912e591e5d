#pragma once

#include "outputs/grandma2/GrandMa2TelnetController.h"

#include "net/telnet/Parser.h"

#include <QObject>
#include <QStringList>

#include <cstdint>
#include <string>

namespace tesmir::testing {

// What a grandMA2 console sends in one session: the prompt, the echo of the login with its
// password, the answer, a command and its error, then a LOGIN NEEDED error and a second login.
inline const std::string& consoleTranscript()
{
    static const std::string transcript = std::string("\x1b[2J\x1b[0mPlease login !\r\n")
        + "Executing : Login \"guest\" \"s3cret  pw\"\r\n" + "\x1b[1;32mLogged in as User 'guest'\x1b[0m\r\n"
        + "[Channel]>\r\n" + "Executing : Go Executor 1.101\r\n" + "Error : UNKNOWN COMMAND\r\n"
        + "\x1b[31mError #1: UNKNOWN COMMAND\x1b[0m\r\n" + "Error #43: LOGIN NEEDED\r\n"
        + "Logged in as User 'GUEST'\r\n";
    return transcript;
}

// A controller fed console bytes through the telnet parser, as the module's client feeds it,
// with everything it sends and logs recorded.
class ConsoleDialogue {
public:
    static inline const QString USER = QStringLiteral("guest");
    static inline const QString PASSWORD = QStringLiteral("s3cret  pw");
    static inline const QString LOGIN = QStringLiteral("Login \"guest\" \"s3cret  pw\"");

    ConsoleDialogue()
    {
        controller.setUserName(USER);
        controller.setUserPassword(PASSWORD);
        QObject::connect(&controller, &GrandMa2TelnetController::requestSendString, [this](const QString& s) { sent << s; });
        QObject::connect(&controller, &GrandMa2TelnetController::logInfo, [this](const QString& s) { logs << s; });
        QObject::connect(&controller, &GrandMa2TelnetController::logError, [this](const QString& s) { logs << s; });
        parser.onLineAvailable([this](const telnet::Parser::Bytes& line) {
            controller.handleString(QString::fromUtf8(line.data(), int(line.size())));
        });
    }

    void feed(const std::uint8_t* data, std::size_t size) { parser.parse(data, size); }
    void feed(const std::string& bytes) { feed(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()); }

    // What must hold whatever the console sent: a known state, only the login or a logout sent,
    // and the password in no log line, message or stored error. Empty when all hold.
    std::string fault() const
    {
        const int state = controller.state();
        if (state < GrandMa2TelnetController::WaitPleaseLogin || state > GrandMa2TelnetController::WaitForError)
            return "unknown state " + std::to_string(state);
        for (const auto& s : sent) {
            if (s != LOGIN && s != QLatin1String("Logout"))
                return "sent " + s.toStdString();
        }
        for (const auto& text : logs + QStringList {controller.infoMessage(), controller.lastError()}) {
            if (text.contains(PASSWORD))
                return "password shown in " + text.toStdString();
        }
        return {};
    }

    GrandMa2TelnetController controller;
    telnet::Parser parser;
    QStringList sent;
    QStringList logs;
};

} // namespace tesmir::testing
