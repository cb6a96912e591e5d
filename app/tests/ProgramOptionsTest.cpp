/*
 * Checks how command-line arguments become program options and how process signals become a Qt
 * signal. Option cases pass through describe, parse and fromParser in that order, with a new
 * parser each time. The `--log-sentry` flag is tried both on the raw arguments and through the
 * parser, and neither accepts a value attached to it. The signal test raises real signals in the
 * test process itself.
 */
#include "app/ProgramOptions.h"
#include "app/QuitSignals.h"

#include "common/testing/WaitFor.h"

#include <QCommandLineParser>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>
#include <vector>

namespace tesmir {
namespace {

TEST(ProgramOptions, TheRawScanFindsOnlyTheExactFlag)
{
    struct Case {
        std::vector<const char*> arguments;
        bool expected;
    };
    // The third case has the flag at index 0, so the scan may not skip the program name's place.
    for (const Case& c : {Case{{"tesmir"}, false}, Case{{"tesmir", "show", "--log-sentry"}, true},
             Case{{"--log-sentry"}, true}, Case{{"tesmir", "--log-sentry=1"}, false}, Case{{"tesmir", "-log-sentry"}, false}}) {
        EXPECT_EQ(ProgramOptions::rawLogSentry(int(c.arguments.size()), c.arguments.data()), c.expected)
            << c.arguments.back();
    }
}

TEST(ProgramOptions, ShowPathAndRootUrl)
{
    struct Case {
        QStringList arguments;
        QString showPath;
        bool noGui;
        QString url;
    };
    const QString desktop = QString::fromLatin1(ProgramOptions::DESKTOP_URL);
    for (const Case& c : {Case{{}, {}, false, desktop},
             Case{{QStringLiteral("/a/one.tesmir"), QStringLiteral("two.tesmir")}, QStringLiteral("/a/one.tesmir"), false, desktop},
             Case{{QStringLiteral("--kiosk")}, {}, false, QString::fromLatin1(ProgramOptions::KIOSK_URL)},
             Case{{QStringLiteral("--kiosk"), QStringLiteral("--qml"), QStringLiteral("file:/x.qml")}, {}, false,
                 QStringLiteral("file:///x.qml")},
             Case{{QStringLiteral("--no-gui"), QStringLiteral("--kiosk"), QStringLiteral("/s.tesmir")},
                 QStringLiteral("/s.tesmir"), true, QString::fromLatin1(ProgramOptions::KIOSK_URL)}}) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QCommandLineParser parser;
        ProgramOptions::describe(parser);
        // QCommandLineParser takes the first entry as the program name, so without it the first
        // real argument would be lost.
        ASSERT_TRUE(parser.parse(QStringList{QStringLiteral("tesmir")} + c.arguments));
        const ProgramOptions options = ProgramOptions::fromParser(parser);
        EXPECT_EQ(options.showPath, c.showPath);
        EXPECT_EQ(options.noGui, c.noGui);
        EXPECT_EQ(options.rootUrl().toString(), c.url);
    }
    QCommandLineParser parser;
    ProgramOptions::describe(parser);
    EXPECT_FALSE(parser.parse({QStringLiteral("tesmir"), QStringLiteral("--log-sentry=1")}));
}

TEST(QuitSignals, TerminationAndInterruptReachTheEventLoop)
{
    QuitSignals quitSignals;
    // Must hold before raise(): the default action of either signal would end the test process.
    ASSERT_TRUE(quitSignals.isInstalled());
    QSignalSpy spy(&quitSignals, &QuitSignals::quitRequested);
    for (const int number : {SIGTERM, SIGINT}) {
        spy.clear();
        ASSERT_EQ(::raise(number), 0);
        // The notice arrives through the event loop, so it may come after raise() has returned.
        ASSERT_TRUE(common::testing::waitFor([&] { return spy.count() == 1; }));
        EXPECT_EQ(spy.at(0).at(0).toInt(), number);
    }
}

} // namespace
} // namespace tesmir
