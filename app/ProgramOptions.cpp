/*
 * Declares the command line, reads the parsed result into a plain struct and picks the QML file to
 * start from it. `describe` must run on the parser before it parses, and `fromParser` after;
 * `rawLogSentry` needs neither.
 */
#include "app/ProgramOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>

#include <cstring>

namespace tesmir {

// Works on the bare arguments, so it can be asked before a `QCoreApplication` or parser exists.
// The whole argument must match; null entries are skipped.
bool ProgramOptions::rawLogSentry(int argc, const char* const* argv)
{
    for (int i = 0; i < argc; ++i) {
        if (argv[i] && std::strcmp(argv[i], LOG_SENTRY) == 0)
            return true;
    }
    return false;
}

void ProgramOptions::describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Tesmir is a real time human tracking application for live events."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("show"), QCoreApplication::translate("main", "Tesmir Show Project to open."));
    // Declared so that the help lists it and the parser accepts it; `fromParser` doesn't read it.
    parser.addOption({QStringLiteral("log-sentry"), QCoreApplication::translate("main", "Enable sentry logs.")});
    parser.addOption({QStringLiteral("no-gui"), QCoreApplication::translate("main", "Start Tesmir without gui.")});
    parser.addOption({QStringLiteral("kiosk"),
        QCoreApplication::translate("main", "Run Tesmir in Kiosk Mode. The app will show full screen.")});
    parser.addOption({QStringLiteral("qml"),
        QCoreApplication::translate(
            "main", "Start tesmir with custom gui : file:/path/to/file.qml or qrc:/path/file.qml"),
        QStringLiteral("file")});
}

ProgramOptions ProgramOptions::fromParser(const QCommandLineParser& parser)
{
    ProgramOptions options;
    const QStringList positional = parser.positionalArguments();
    // Only the first positional argument counts; without one `showPath` keeps its default.
    if (!positional.isEmpty())
        options.showPath = QUrl::fromLocalFile(positional.first()).toLocalFile();
    options.noGui = parser.isSet(QStringLiteral("no-gui"));
    options.kiosk = parser.isSet(QStringLiteral("kiosk"));
    options.customQml = parser.isSet(QStringLiteral("qml"));
    options.qml = parser.value(QStringLiteral("qml"));
    return options;
}

QUrl ProgramOptions::rootUrl() const
{
    // A custom file wins over kiosk mode when both are given.
    if (customQml)
        return QUrl(qml, QUrl::TolerantMode);
    return QUrl(QString::fromLatin1(kiosk ? KIOSK_URL : DESKTOP_URL));
}

} // namespace tesmir
