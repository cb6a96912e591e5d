#pragma once

#include <QString>
#include <QUrl>

class QCommandLineParser;

namespace tesmir {

// What the command line of `tesmir` asks for: the show to open and how to show the program.
struct ProgramOptions {
    static constexpr const char* LOG_SENTRY = "--log-sentry";
    static constexpr const char* DESKTOP_URL = "qrc:/Tesmir/MainDesktop.qml";
    static constexpr const char* KIOSK_URL = "qrc:/Tesmir/MainKiosk.qml";

    QString showPath;
    bool noGui = false;
    bool kiosk = false;
    bool customQml = false;
    QString qml;

    // Whether one argument, the program path included, is exactly "--log-sentry"; read before
    // Qt parses anything.
    static bool rawLogSentry(int argc, const char* const* argv);
    // The description, help, version, the positional "show" and the four options.
    static void describe(QCommandLineParser& parser);
    // The options of a parser that has parsed the arguments; the first positional is the show.
    static ProgramOptions fromParser(const QCommandLineParser& parser);

    // The root QML file: "qml" wins over "kiosk", else the desktop window.
    QUrl rootUrl() const;
};

} // namespace tesmir
