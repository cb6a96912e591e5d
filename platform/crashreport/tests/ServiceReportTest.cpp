#include "platform/crashreport/CrashHandler.h"
#include "platform/crashreport/EventJson.h"
#include "platform/crashreport/Outbox.h"
#include "platform/crashreport/testing/FakeIngest.h"
#include "platform/crashreport/tests/ReporterTestSupport.h"

#include "common/testing/WaitFor.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <utility>
#include <vector>

#include <sys/inotify.h>
#include <unistd.h>

namespace crashreport {
namespace {

using common::testing::waitFor;
using testing::FakeIngest;

QString messageOf(const QJsonObject& event)
{
    return event["message"]["formatted"].toString();
}

class ServiceReportTest : public testing::ReporterFixture {
protected:
    // Starts, sends one event and waits until the service has had `total` requests in all and
    // the folder is empty.
    void sendOne(FakeIngest& ingest, const std::string& message, std::size_t total)
    {
        ASSERT_EQ(Reporter::init(options(ingest.dsn())), 0);
        Reporter::captureEvent(Reporter::Level::Info, "tesmir", message);
        ASSERT_TRUE(waitFor([&] { return ingest.requests().size() >= total && envelopeFiles().empty(); }));
    }

    // A report part cut off at `path`, and whether the next start keeps it.
    struct LeftPart {
        std::string path;
        bool kept;
    };
    // Leaves each part, then starts with a service and closes again: the parts not kept are
    // removed, each with its line in the log, and nothing is sent.
    void expectTheStartRemovesThePartsNotKept(const std::vector<LeftPart>& parts);
};

TEST_F(ServiceReportTest, EveryLevelArrivesWithItsFieldsAndTheLastBreadcrumbsInOrder)
{
    FakeIngest ingest;
    ASSERT_EQ(Reporter::init(options(ingest.dsn())), 0);
    for (int i = 1; i <= 103; ++i)
        Reporter::addBreadcrumb("default", "tesmir.station", "warning", "line " + std::to_string(i));
    const std::pair<Reporter::Level, const char*> levels[] = {{Reporter::Level::Info, "info"},
        {Reporter::Level::Warning, "warning"}, {Reporter::Level::Error, "error"}, {Reporter::Level::Fatal, "fatal"}};
    for (const auto& level : levels)
        Reporter::captureEvent(level.first, "tesmir.app", std::string("sent at ") + level.second);
    ASSERT_TRUE(waitFor([&] { return ingest.requests().size() == 4; }));

    for (const auto& request : ingest.requests()) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/api/42/envelope/");
        EXPECT_EQ(request.headers.value("content-type"), "application/x-sentry-envelope");
        EXPECT_EQ(request.headers.value("x-sentry-auth"),
            "Sentry sentry_version=7, sentry_client=tesmir.crashreport/0.5.0, sentry_key="
                + QByteArray(FakeIngest::PUBLIC_KEY));
        const auto header = parsed(request.body.left(request.body.indexOf('\n')));
        EXPECT_EQ(header["event_id"].toString().size(), 32);
    }
    const auto events = ingest.events();
    ASSERT_EQ(events.size(), 4u);
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(levels[i].second);
        const QJsonObject& event = events[i];
        EXPECT_EQ(event["level"].toString(), levels[i].second);
        EXPECT_EQ(event["logger"].toString(), "tesmir.app");
        EXPECT_EQ(event["message"]["formatted"].toString(), QString("sent at ") + levels[i].second);
        EXPECT_EQ(event["release"].toString(), "tesmir@1.5.6");
        EXPECT_EQ(event["environment"].toString(), "production");
        const QJsonArray breadcrumbs = event["breadcrumbs"]["values"].toArray();
        ASSERT_EQ(breadcrumbs.size(), 100);
        for (int b = 0; b < breadcrumbs.size(); ++b)
            EXPECT_EQ(breadcrumbs[b]["message"].toString(), QString("line %1").arg(b + 4));
        EXPECT_EQ(breadcrumbs[0]["category"].toString(), "tesmir.station");
    }
    EXPECT_TRUE(waitFor([&] { return envelopeFiles().empty(); })) << "sent envelopes leave the folder";
}

TEST_F(ServiceReportTest, AnEventTheServiceCouldNotTakeIsSentOnceByTheNextStart)
{
    ASSERT_EQ(Reporter::init(options(FakeIngest::unreachableDsn())), 0);
    Reporter::captureEvent(Reporter::Level::Error, "tesmir", "while the service was down");
    Reporter::close();
    ASSERT_EQ(envelopeFiles().size(), 1);

    FakeIngest ingest;
    sendOne(ingest, "next", 2);
    ASSERT_EQ(ingest.events().size(), 2u);
    EXPECT_EQ(messageOf(ingest.events().at(0)), "while the service was down");
    EXPECT_EQ(messageOf(ingest.events().at(1)), "next");
    Reporter::close();

    sendOne(ingest, "later", 3);
    ASSERT_EQ(ingest.events().size(), 3u) << "the old event is not sent again";
    EXPECT_EQ(messageOf(ingest.events().at(2)), "later");
}

// What the service answers decides whether the envelope waits for another try.
TEST_F(ServiceReportTest, OnlyAnswersWorthAnotherTryKeepTheEnvelope)
{
    struct Case {
        int status;
        bool kept;
    };
    for (const Case c : {Case{200, false}, Case{400, false}, Case{413, false}, Case{429, true}, Case{503, true}}) {
        SCOPED_TRACE(c.status);
        FakeIngest ingest(c.status);
        ASSERT_EQ(Reporter::init(options(ingest.dsn())), 0);
        Reporter::captureEvent(Reporter::Level::Error, "tesmir", "answer " + std::to_string(c.status));
        ASSERT_TRUE(waitFor([&] { return ingest.requests().size() == 1; }));
        Reporter::close();
        EXPECT_EQ(envelopeFiles().size(), c.kept ? 1 : 0);
        for (const QString& name : envelopeFiles())
            QFile::remove(databasePath() + "/" + name);
    }
}

// The transfer under way when the reporter closes ends after the shutdown wait, its envelope kept.
TEST_F(ServiceReportTest, AServiceThatNeverAnswersDoesNotHoldTheCloseAndLosesNothing)
{
    FakeIngest silent(0);
    ASSERT_EQ(Reporter::init(options(silent.dsn())), 0);
    Reporter::captureEvent(Reporter::Level::Error, "tesmir", "unanswered");
    ASSERT_TRUE(waitFor([&] { return silent.requests().size() == 1; }));
    Reporter::close();
    EXPECT_EQ(envelopeFiles().size(), 1);
}

TEST_F(ServiceReportTest, OversizedOrEmptyFilesInTheFolderAreDroppedUnsent)
{
    ASSERT_TRUE(QDir().mkpath(databasePath()));
    QFile big(databasePath() + "/big.envelope");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(static_cast<qint64>(Outbox::MAX_ENVELOPE_BYTES) + 1));
    big.close();
    QFile empty(databasePath() + "/empty.envelope");
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();

    FakeIngest ingest;
    sendOne(ingest, "only this", 1);
    ASSERT_EQ(ingest.requests().size(), 1u);
    EXPECT_EQ(messageOf(ingest.events().at(0)), "only this");
}

// A crash just after the start: the outbox, scanning the folder meanwhile, must not take the
// report that the handler is still writing for an empty file to drop.
TEST_F(ServiceReportTest, TheOutboxLeavesItsOwnCrashReportToTheNextStart)
{
    ASSERT_TRUE(QDir().mkpath(databasePath()));
    const QString ownCrash = databasePath() + "/own.envelope";
    QFile beingWritten(ownCrash);
    ASSERT_TRUE(beingWritten.open(QIODevice::WriteOnly));
    beingWritten.close();
    FakeIngest ingest;
    {
        Outbox outbox(databasePath().toStdString(), *Dsn::parse(ingest.dsn()), false, ownCrash.toStdString());
        outbox.post("0123456789abcdef0123456789abcdef", EventJson::envelopeHead("0123456789abcdef0123456789abcdef") + "{}\n");
        ASSERT_TRUE(waitFor([&] { return ingest.requests().size() == 1; }));
    }
    EXPECT_TRUE(QFileInfo::exists(ownCrash));
}

// The child dies of its signal; its report waits in the folder until the next start sends it.
TEST_F(ServiceReportTest, AFatalSignalLeavesAReportThatTheNextStartSends)
{
    FakeIngest ingest;
    ASSERT_NO_FATAL_FAILURE(crashChild(options(FakeIngest::unreachableDsn()), [] {
        Reporter::addBreadcrumb("default", "tesmir.engine", "error", "tick \"late\"");
        Reporter::addBreadcrumb("default", "tesmir", "critical", "giving up");
    }));
    ASSERT_EQ(envelopeFiles().size(), 1);

    ASSERT_EQ(Reporter::init(options(ingest.dsn())), 0);
    ASSERT_TRUE(waitFor([&] { return ingest.requests().size() == 1 && envelopeFiles().empty(); }));
    const QJsonObject crash = ingest.events().at(0);
    EXPECT_EQ(crash["level"].toString(), "fatal");
    EXPECT_EQ(crash["release"].toString(), "tesmir@1.5.6");
    EXPECT_EQ(crash["environment"].toString(), "production");
    EXPECT_GT(crash["timestamp"].toDouble(), 1.6e9);
    const QJsonObject exception = crash["exception"]["values"][0].toObject();
    EXPECT_EQ(exception["type"].toString(), "SIGABRT");
    EXPECT_EQ(exception["mechanism"]["meta"]["signal"]["number"].toInt(), SIGABRT);
    EXPECT_FALSE(exception["mechanism"]["handled"].toBool(true));
    const QJsonArray breadcrumbs = crash["breadcrumbs"]["values"].toArray();
    ASSERT_EQ(breadcrumbs.size(), 2);
    EXPECT_EQ(breadcrumbs[0]["message"].toString(), "tick \"late\"");
    EXPECT_EQ(breadcrumbs[1]["level"].toString(), "critical");
}

// What happens to the names of `folder`, from the moment this is made: each name with its events.
class FolderEvents {
public:
    explicit FolderEvents(const QString& folder) : _fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        EXPECT_GE(inotify_add_watch(_fd, folder.toLocal8Bit().constData(), IN_CREATE | IN_MODIFY | IN_MOVED_TO), 0);
    }
    ~FolderEvents() { ::close(_fd); }
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    std::vector<std::pair<QString, std::uint32_t>> read() const
    {
        std::vector<std::pair<QString, std::uint32_t>> events;
        alignas(inotify_event) char buffer[64 * 1024];
        for (ssize_t got; (got = ::read(_fd, buffer, sizeof(buffer))) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                events.emplace_back(QString::fromLocal8Bit(event->name), event->mask);
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return events;
    }

private:
    const int _fd;
};

// Another instance starting while a crash report is written sends (and removes) what it finds:
// the report takes its name only once it is whole, so there is never a half-written one to find.
TEST_F(ServiceReportTest, ACrashReportTakesItsNameOnlyOnceWhole)
{
    ASSERT_TRUE(QDir().mkpath(databasePath()));
    const FolderEvents events(databasePath());
    ASSERT_NO_FATAL_FAILURE(crashChild(options(FakeIngest::unreachableDsn()), [] {}));

    int named = 0;
    for (const auto& [name, mask] : events.read()) {
        if (!name.endsWith(Outbox::SUFFIX))
            continue;
        EXPECT_EQ(mask, std::uint32_t{IN_MOVED_TO}) << name.toStdString() << " is made or written under its name";
        ++named;
    }
    EXPECT_EQ(named, 1);
    ASSERT_EQ(envelopeFiles().size(), 1);
    QFile report(databasePath() + "/" + envelopeFiles().front());
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = report.readAll().split('\n');
    ASSERT_EQ(lines.size(), 4) << "envelope, item and event lines";
    const QJsonObject event = parsed(lines[2]);
    EXPECT_EQ(event["exception"]["values"][0]["type"].toString(), "SIGABRT");
}

// What the process writes on stderr while this lives.
class StderrCapture {
public:
    StderrCapture() : _file(std::tmpfile()), _saved(::dup(STDERR_FILENO))
    {
        std::fflush(stderr);
        ::dup2(fileno(_file), STDERR_FILENO);
    }
    ~StderrCapture()
    {
        std::fflush(stderr);
        ::dup2(_saved, STDERR_FILENO);
        ::close(_saved);
        std::fclose(_file);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    QByteArray text() const
    {
        std::fflush(stderr);
        QFile file;
        EXPECT_TRUE(file.open(::dup(fileno(_file)), QIODevice::ReadOnly, QFileDevice::AutoCloseHandle));
        file.seek(0);
        return file.readAll();
    }

private:
    std::FILE* const _file;
    const int _saved;
};

void ServiceReportTest::expectTheStartRemovesThePartsNotKept(const std::vector<LeftPart>& parts)
{
    ASSERT_TRUE(QDir().mkpath(databasePath()));
    for (const LeftPart& part : parts) {
        QFile file(QString::fromStdString(part.path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(EventJson::envelopeHead("0123456789abcdef0123456789abcdef") + "{\"cut\":");
    }
    FakeIngest ingest;
    Options o = options(ingest.dsn());
    o.debug = true;
    QByteArray log;
    {
        const StderrCapture capture;
        ASSERT_EQ(Reporter::init(o), 0);
        // The folder is looked through before anything else, and closing waits for it.
        Reporter::close();
        log = capture.text();
    }
    for (const LeftPart& part : parts) {
        SCOPED_TRACE(part.path);
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(part.path)), part.kept);
        EXPECT_EQ(log.contains(QByteArray("removed, cut off before its rename by a process no longer running: ")
                      + part.path.c_str() + "\n"),
            !part.kept)
            << log.toStdString();
    }
    EXPECT_TRUE(ingest.requests().empty());
}

// A report cut off before its rename never takes its name: the next start removes the part once
// its writer has gone (an older version's name gives none) and says so; the part of a process
// still running is that process's to finish.
TEST_F(ServiceReportTest, TheNextStartRemovesThePartsThatProcessesNoLongerRunningLeft)
{
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0)
        _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    // Runs until its end of the pipe closes.
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t running = fork();
    ASSERT_GE(running, 0);
    if (running == 0) {
        char byte = 0;
        ::close(pipe[1]);
        _exit(static_cast<int>(::read(pipe[0], &byte, 1)));
    }
    ::close(pipe[0]);
    const std::string folder = databasePath().toStdString() + "/";
    expectTheStartRemovesThePartsNotKept({{CrashHandler::partialPath(folder + "a.envelope", gone), false},
        {folder + "b.envelope" + CrashHandler::PARTIAL_SUFFIX, false},
        {CrashHandler::partialPath(folder + "c.envelope", running), true}});
    ::close(pipe[1]);
    EXPECT_EQ(waitpid(running, nullptr, 0), running);
}

// This process writes no part before it has looked through the folder: one named by its own id was
// left by an earlier run that had that id too, as a program that always starts as process 1 in
// its container does.
TEST_F(ServiceReportTest, APartNamedByThisProcesssOwnIdIsRemovedAtStart)
{
    expectTheStartRemovesThePartsNotKept(
        {{CrashHandler::partialPath(databasePath().toStdString() + "/a.envelope", getpid()), false}});
}

void returnAtOnce(int) {}

// A handler of the program's own that returns from the signal: the code it interrupted goes on
// with errno as it left it, also when the report could not be written (its folder gone).
TEST_F(ServiceReportTest, TheInterruptedCodeFindsErrnoAsItLeftIt)
{
    for (const bool folderKept : {true, false}) {
        SCOPED_TRACE(folderKept);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            signal(SIGABRT, &returnAtOnce);
            if (Reporter::init(options(FakeIngest::unreachableDsn())) != 0)
                _exit(3);
            if (!folderKept)
                QDir(databasePath()).removeRecursively();
            errno = E2BIG;
            raise(SIGABRT);
            _exit(errno == E2BIG ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
}

} // namespace
} // namespace crashreport
