#include "app/Sentry.h"
#include "app/SentrySink.h"

#include "model/Logger.h"

#include "platform/crashreport/Reporter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace tesmir {
namespace {

// Settings and the data folder inside a temporary folder of the test's own.
class SentryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("XDG_DATA_HOME", dir.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
    }

    void enable(bool on) { QSettings().setValue(Sentry::ENABLED_SETTING, on); }

    QString databasePath() const
    {
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/.sentry";
    }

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
    Sentry sentry("", false);
    ASSERT_TRUE(Sentry::isEnabled());
    auto sink = std::make_shared<SentrySink>();
    sink->set_pattern("%v");
    Logger::registerSink(sink);
    Logger::STATION->warn("show {} saved", "A");
    Logger::STATION->debug("below the level");
    Logger::unRegisterSink(sink);
    Sentry::sendEventError("tesmir", "failed");

    const QJsonObject event = onlyEvent();
    EXPECT_EQ(event["level"].toString(), "error");
    EXPECT_EQ(event["logger"].toString(), "tesmir");
    EXPECT_EQ(event["release"].toString(), "tesmir@1.5.6");
    EXPECT_EQ(event["environment"].toString(), "production");
    const QJsonArray breadcrumbs = event["breadcrumbs"].toArray();
    ASSERT_EQ(breadcrumbs.size(), 1);
    const QJsonObject breadcrumb = breadcrumbs.first().toObject();
    EXPECT_EQ(breadcrumb["type"].toString(), "default");
    EXPECT_EQ(breadcrumb["category"].toString(), "tesmir.station");
    EXPECT_EQ(breadcrumb["level"].toString(), "warning");
    EXPECT_EQ(breadcrumb["message"].toString(), "show A saved");
}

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
    EXPECT_EQ(handler.parent_path().parent_path(),
        std::filesystem::path(QCoreApplication::applicationDirPath().toStdString()));
    EXPECT_EQ(handler.filename(), "crashpad_handler");
}

} // namespace
} // namespace tesmir
