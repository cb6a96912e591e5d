/*
 * Runs the reporter with no service address, where each event and each crash becomes one JSON line
 * of a file in the database folder. The tests call init, record, and read the file back through
 * lines(), which parses it line by line. Nothing counts as recorded before a successful init or
 * after close, and a refused init must leave no folder behind. The crash case does its recording
 * in a forked child, and the parent reads what that child left.
 */
#include "platform/crashreport/tests/ReporterTestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <sys/stat.h>

namespace crashreport {
namespace {

// The mask drops the file type bits, so a regular file's 0100600 compares as 0600.
unsigned modeOf(const QString& path)
{
    struct stat info = {};
    EXPECT_EQ(stat(path.toLocal8Bit().constData(), &info), 0);
    return info.st_mode & 0777u;
}

// Without a service address: lines of the local file, nothing sent.
class LocalReporterTest : public testing::ReporterFixture {
protected:
    QString reportPath() const { return databasePath() + "/" + Reporter::REPORT_FILE_NAME; }

    // The text ends in a newline, so split gives an empty last piece, which is skipped. A file
    // that can't be opened fails the test here rather than passing for an empty one.
    std::vector<QJsonObject> lines() const
    {
        QFile file(reportPath());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        std::vector<QJsonObject> all;
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (!line.isEmpty())
                all.push_back(parsed(line));
        }
        return all;
    }
};

TEST_F(LocalReporterTest, NothingIsRecordedOrCreatedWhenNotStarted)
{
    Reporter::addBreadcrumb("default", "c", "info", "m");
    Reporter::captureEvent(Reporter::Level::Error, "tesmir", "lost");
    EXPECT_FALSE(Reporter::isRecording());
    EXPECT_FALSE(QFileInfo::exists(databasePath()));

    ASSERT_EQ(Reporter::init(options()), 0);
    Reporter::close();
    Reporter::captureEvent(Reporter::Level::Error, "tesmir", "after close");
    // lines() needs a file it can open, so the file must exist by now, yet hold neither the event
    // from before init nor the one after close.
    EXPECT_TRUE(lines().empty());
}

TEST_F(LocalReporterTest, AnEventCarriesTheLastHundredBreadcrumbsInAPrivateFile)
{
    ASSERT_EQ(Reporter::init(options()), 0);
    for (int i = 1; i <= 105; ++i)
        Reporter::addBreadcrumb("default", "tesmir.station", "warning", "line " + std::to_string(i) + " \"q\"");
    Reporter::captureEvent(Reporter::Level::Fatal, "tesmir", "no main file");

    EXPECT_EQ(modeOf(reportPath()), 0600u);
    EXPECT_EQ(modeOf(databasePath()), 0700u);
    EXPECT_TRUE(envelopeFiles().empty());
    const auto all = lines();
    ASSERT_EQ(all.size(), 1u);
    const QJsonObject event = all.front();
    EXPECT_EQ(event["event_id"].toString().size(), 32);
    EXPECT_EQ(event["level"].toString(), "fatal");
    EXPECT_EQ(event["logger"].toString(), "tesmir");
    EXPECT_EQ(event["message"]["formatted"].toString(), "no main file");
    EXPECT_EQ(event["release"].toString(), "tesmir@1.5.6");
    EXPECT_EQ(event["environment"].toString(), "production");
    const QJsonArray breadcrumbs = event["breadcrumbs"]["values"].toArray();
    ASSERT_EQ(breadcrumbs.size(), 100);
    const QJsonObject first = breadcrumbs.first().toObject();
    EXPECT_EQ(first["message"].toString(), "line 6 \"q\"");
    EXPECT_EQ(first["type"].toString(), "default");
    EXPECT_EQ(first["category"].toString(), "tesmir.station");
    EXPECT_EQ(first["level"].toString(), "warning");
    EXPECT_EQ(breadcrumbs.last().toObject()["message"].toString(), "line 105 \"q\"");
}

TEST_F(LocalReporterTest, UnusableFolderOrAddressIsRefused)
{
    Options o = options();
    // The parent folder "missing" doesn't exist, so init would have to make two levels to succeed.
    o.databasePath = (dir.path() + "/missing/.sentry").toStdString();
    EXPECT_EQ(Reporter::init(o), Reporter::FOLDER_UNUSABLE);
    EXPECT_FALSE(Reporter::isRecording());
    // Plain http to a host that isn't loopback, which Dsn::parse refuses too.
    EXPECT_EQ(Reporter::init(options("http://0123456789abcdef0123456789abcdef@example.com/1")),
        Reporter::BAD_SERVICE_ADDRESS);
    EXPECT_FALSE(Reporter::isRecording());
    EXPECT_FALSE(QFileInfo::exists(databasePath()));
}

// The child process records, then dies of the signal it raised, as it would without us.
TEST_F(LocalReporterTest, AFatalSignalAppendsOneLineAndStillKillsTheProcess)
{
    // The function runs in the child between init and raise. The outer assertion is needed because
    // a fatal failure inside crashChild only returns from crashChild.
    ASSERT_NO_FATAL_FAILURE(crashChild(options(), [] {
        Reporter::captureEvent(Reporter::Level::Info, "tesmir", "before");
        Reporter::addBreadcrumb("default", "tesmir", "error", "last words");
    }));
    const auto all = lines();
    // The event comes first and the crash line is appended after it. "last words" is the crash's
    // first breadcrumb, so the captured event left none of its own.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]["level"].toString(), "fatal");
    EXPECT_EQ(all[1]["exception"]["values"][0]["mechanism"]["meta"]["signal"]["number"].toInt(), SIGABRT);
    EXPECT_EQ(all[1]["release"].toString(), "tesmir@1.5.6");
    EXPECT_EQ(all[1]["breadcrumbs"]["values"][0]["message"].toString(), "last words");
}

} // namespace
} // namespace crashreport
