/*
 * Runs crash reporting from the setting to the finished report. A test stores the setting in a
 * private folder, constructs a Sentry, then logs or sends events through static calls, whose
 * effect depends on whether an enabled Sentry exists at that moment. Results are read back from
 * the report file in the data folder or from a fake ingest server. Loggers are shared by the whole
 * process, so a test that attaches a sink takes it off again.
 */
#include "app/ProgramLogging.h"
#include "app/Sentry.h"
#include "app/SentrySink.h"
#include "app/Station.h"

#include "common/LoggerCatalogue.h"
#include "common/testing/LogCapture.h"
#include "common/testing/WaitFor.h"
#include "engines/sensors/ImuEngine.h"
#include "model/show/ImuBeaconList.h"
#include "model/Logger.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"
#include "model/layout/User.h"

#include "net/tcp/Server.h"
#include "net/tcp/Socket.h"
#include "sensors/nettcpjson/Server.h"
#include "platform/crashreport/Reporter.h"
#include "platform/crashreport/testing/FakeIngest.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace tesmir {
namespace {

using common::testing::waitFor;
using crashreport::testing::FakeIngest;

// Settings and the data folder inside a temporary folder of the test's own.
class SentryTest : public ::testing::Test {
protected:
    // Runs before each test body, so the data folder and both settings formats already point into
    // the temporary folder when the first Sentry or QSettings is made. A failed assertion here
    // keeps the body from running against the user's real settings.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }

    // Has to run before the Sentry it is meant for is constructed, as the tests below do.
    void enable(bool on) { QSettings().setValue(Sentry::ENABLED_SETTING, on); }

    // A breadcrumb sink on the application's loggers, as `main` attaches it.
    static std::shared_ptr<SentrySink> attachSink()
    {
        auto sink = std::make_shared<SentrySink>();
        // The bare message pattern keeps time and level out of the text, so a breadcrumb's message
        // can be compared with "show A saved" exactly.
        sink->set_pattern("%v");
        Logger::registerSink(sink);
        return sink;
    }

    QString databasePath() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/.sentry";
    }

    // The report file holds one JSON object per line. Trimming drops the last line feed, which
    // would otherwise add an empty entry to the split and make one event count as two.
    QJsonObject onlyEvent() const
    {
        QFile file(databasePath() + "/" + crashreport::Reporter::REPORT_FILE_NAME);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const auto lines = file.readAll().trimmed().split('\n');
        EXPECT_EQ(lines.size(), 1);
        return QJsonDocument::fromJson(lines.front()).object();
    }

    QTemporaryDir dir;
};

TEST_F(SentryTest, CallsBeforeAnySentryDoNothing)
{
    ASSERT_FALSE(Sentry::isEnabled());
    Sentry::sendEventError("tesmir", "lost");
    Sentry::logBreadcrumb("tesmir", "info", "lost");
    EXPECT_FALSE(crashreport::Reporter::isRecording());
    EXPECT_FALSE(QDir(databasePath()).exists());
}

TEST_F(SentryTest, OffUnlessTheSettingSaysSo)
{
    // The first pass leaves the setting absent, the second stores false: the default and an
    // explicit refusal must act alike.
    for (const bool explicitlyOff : {false, true}) {
        if (explicitlyOff)
            enable(false);
        Sentry sentry(Sentry::handlerPathBesideExecutable(), true);
        Sentry::sendEventFatal("tesmir", "no main file");
        EXPECT_FALSE(Sentry::isEnabled());
        EXPECT_FALSE(QDir(databasePath()).exists()) << "no file appears";
    }
}

TEST_F(SentryTest, ALoggedWarningIsABreadcrumbOfTheNextEvent)
{
    enable(true);
    Sentry sentry("", false, "");
    ASSERT_TRUE(Sentry::isEnabled());
    const auto sink = attachSink();
    Logger::STATION->warn("show {} saved", "A");
    // The loggers stand at info, so this line is dropped before it reaches the sink; the count of
    // one breadcrumb below depends on that.
    Logger::STATION->debug("below the level");
    // The warning is already recorded by now, so the event sent next still carries it.
    Logger::unRegisterSink(sink);
    Sentry::sendEventError("tesmir", "failed");

    const QJsonObject event = onlyEvent();
    EXPECT_EQ(event["level"].toString(), "error");
    EXPECT_EQ(event["logger"].toString(), "tesmir");
    EXPECT_EQ(event["release"].toString(), "tesmir@1.5.6");
    EXPECT_EQ(event["environment"].toString(), "production");
    const QJsonArray breadcrumbs = event["breadcrumbs"]["values"].toArray();
    ASSERT_EQ(breadcrumbs.size(), 1);
    const QJsonObject breadcrumb = breadcrumbs.first().toObject();
    EXPECT_EQ(breadcrumb["type"].toString(), "default");
    EXPECT_EQ(breadcrumb["category"].toString(), "tesmir.station");
    EXPECT_EQ(breadcrumb["level"].toString(), "warning");
    EXPECT_EQ(breadcrumb["message"].toString(), "show A saved");
}

// Off by default; turned on, reports leave the machine only for a service address.
TEST_F(SentryTest, ReportsLeaveOnlyWhenTurnedOnAndAddressed)
{
    FakeIngest ingest;
    {
        // This one has an address but no setting, so the missing setting alone must hold the
        // report back.
        Sentry off("", false, ingest.dsn());
        Sentry::sendEventFatal("tesmir", "while off");
    }
    EXPECT_FALSE(QDir(databasePath()).exists());
    enable(true);
    {
        Sentry withoutAddress("", false, "");
        Sentry::sendEventFatal("tesmir", "kept here");
    }
    // Reading exactly one event also shows that "while off" was not stored somewhere and written
    // out later.
    const QJsonObject local = onlyEvent();
    EXPECT_EQ(local["message"]["formatted"].toString(), "kept here");
    {
        Sentry sent("", false, ingest.dsn());
        Sentry::sendEventWarn("tesmir", "sent");
        // Delivery runs in the background, so the wait stays inside the block, while the Sentry
        // object is still alive.
        ASSERT_TRUE(waitFor([&] { return !ingest.requests().empty(); }));
    }
    // A count of one proves that "kept here", stored without an address, is not sent along once an
    // address is given.
    ASSERT_EQ(ingest.events().size(), 1u);
    const QJsonObject event = ingest.events().front();
    EXPECT_EQ(event["message"]["formatted"].toString(), "sent");
    EXPECT_EQ(event["level"].toString(), "warning");
    EXPECT_EQ(event["logger"].toString(), "tesmir");
    EXPECT_EQ(event["release"].toString(), "tesmir@1.5.6");
    EXPECT_EQ(event["environment"].toString(), "production");
}

// Breadcrumbs are the log lines as the logs have them: what the logs leave out, the report does too.
TEST_F(SentryTest, LoginAttemptsLeaveNoPasswordInTheReport)
{
    FakeIngest ingest;
    enable(true);
    Sentry sentry("", false, ingest.dsn());
    const auto sink = attachSink();
    // Argon2 hashing is slow by design; the lowest cost keeps the password set-up and the two
    // logins quick.
    PasswordHasher::setCost(PasswordHasher::minimumCost());
    Show show;
    show.sanitize();
    show.getUser(1)->setName(QStringLiteral("admin"));
    show.getUser(1)->setPassword(QStringLiteral("s3cret-pw"));
    Station station;
    station.setShow(&show);
    EXPECT_FALSE(station.login(QStringLiteral("admin"), QStringLiteral("wrong-pw")));
    EXPECT_TRUE(station.login(QStringLiteral("admin"), QStringLiteral("s3cret-pw")));
    station.setShow(nullptr);
    Logger::unRegisterSink(sink);
    Sentry::sendEventError("tesmir", "after the logins");

    ASSERT_TRUE(waitFor([&] { return !ingest.requests().empty(); }));
    const QByteArray report = ingest.requests().front().body;
    // These two lines prove that the login messages reached the report. Without them, the absence
    // of the secrets below would show nothing.
    EXPECT_TRUE(report.contains("Login refused for user admin"));
    EXPECT_TRUE(report.contains("User admin logged in"));
    // Covers the refused password, the accepted one and the prefix of an encoded Argon2id hash.
    for (const char* secret : {"wrong-pw", "s3cret-pw", "$argon2id$"})
        EXPECT_FALSE(report.contains(secret)) << secret;
}

// A peer that connects to the HyperIMU port and closes again, 300 times: the report of a crash
// after it still holds the program's own lines from before, the peer's lines being the first few
// and their counts.
TEST_F(SentryTest, APeerChurningConnectionsLeavesTheProgramsLinesInTheReport)
{
    enable(true);
    Sentry sentry("", false, "");
    auto sink = std::make_shared<SentrySink>();
    sink->set_pattern("%v");
    // Attached through ProgramLogging and not through Logger alone, so that the network libraries'
    // loggers, whose lines are counted below, feed the same sink.
    ProgramLogging::attach(sink);
    ImuBeaconList beacons;
    ImuEngine imu;
    imu.setBeacons(&beacons);
    // Port 0 lets the system pick a free port; the listener is asked for the real one when the
    // peers connect.
    imu.setJsonServerPort(0);
    imu.start();
    const auto* listener = imu.server()->findChild<QTcpServer*>(QStringLiteral("worker"));
    ASSERT_TRUE(waitFor([&] { return listener && listener->isListening(); }));
    constexpr int PROGRAM_LINES = 40;
    for (int i = 0; i < PROGRAM_LINES; ++i)
        Logger::STATION->info("program line {}", i);

    QElapsedTimer elapsed;
    elapsed.start();
    for (int i = 0; i < 300; ++i) {
        QTcpSocket peer;
        peer.connectToHost(QHostAddress::LocalHost, listener->serverPort());
        // Waits until the connection stands before closing it, so each of the 300 rounds is a
        // complete connect and disconnect.
        ASSERT_TRUE(waitFor([&] { return peer.state() == QAbstractSocket::ConnectedState; }));
        peer.disconnectFromHost();
    }
    // The server's side closes later than the peer's. The sink stays attached until the last
    // server socket is gone, so that the lines about those sockets are counted too.
    ASSERT_TRUE(waitFor([&] { return imu.server()->findChildren<net::tcp::Socket*>().isEmpty(); }));
    common::LoggerCatalogue::unRegisterSink(sink);
    Sentry::sendEventFatal("tesmir", "crash");

    int program = 0;
    int peer = 0;
    const QJsonObject event = onlyEvent();
    for (const auto& value : event["breadcrumbs"]["values"].toArray()) {
        const QJsonObject breadcrumb = value.toObject();
        program += breadcrumb["message"].toString().startsWith("program line") ? 1 : 0;
        peer += breadcrumb["category"].toString().startsWith("net.tcp") ? 1 : 0;
    }
    // Forty lines went in before the 300 connections; an equal count means that the burst pushed
    // none of them out of the report.
    EXPECT_EQ(program, PROGRAM_LINES);
    // The burst of the connection lines, then a count per interval.
    const auto budget = net::tcp::Server::CONNECTION_LINE_BUDGET;
    // The bound is the burst, one count line per full interval that has passed, and one more for
    // an interval still running. The timer started before the first connection and is read after
    // the last, so it spans them all.
    EXPECT_LE(peer, budget.burst + elapsed.elapsed() / budget.intervalMs + 1);
}

// Turned on with an address the reporter refuses: reporting is off, and the log says why.
TEST_F(SentryTest, ARefusedServiceAddressIsLoggedWithTheReason)
{
    enable(true);
    // Capturing starts before the Sentry is constructed, so that a reason logged during
    // construction is caught.
    const common::testing::LogCapture<Logger> log;
    Sentry sentry("", false, "https://not-a-key@example.com/42");
    Sentry::sendEventFatal("tesmir", "lost");
    EXPECT_FALSE(crashreport::Reporter::isRecording());
    EXPECT_TRUE(log.contains("Crash reporting is off: the service address is refused: the public key must be 32 "
                             "hexadecimal digits"))
        << log.text();
}

// spdlog's warn and err become "warning" and "error". Both off and a value outside the enum, here
// 42, fall back to "unknown".
TEST(SentrySink, LevelTexts)
{
    using L = spdlog::level::level_enum;
    const std::pair<L, const char*> cases[] = {{L::trace, "trace"}, {L::debug, "debug"}, {L::info, "info"},
        {L::warn, "warning"}, {L::err, "error"}, {L::critical, "critical"}, {L::off, "unknown"},
        {static_cast<L>(42), "unknown"}};
    for (const auto& [level, text] : cases)
        EXPECT_EQ(SentrySink::logCategory(level), text);
}

TEST(Sentry, TheHandlerSitsBesideTheRunningExecutable)
{
    const std::filesystem::path handler = Sentry::handlerPathBesideExecutable();
    EXPECT_TRUE(handler.is_absolute());
    // Going up twice means that the handler lies in a folder of its own, which in turn lies beside
    // the executable.
    EXPECT_EQ(handler.parent_path().parent_path(),
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    EXPECT_EQ(handler.filename(), "crashpad_handler");
}

} // namespace
} // namespace tesmir
