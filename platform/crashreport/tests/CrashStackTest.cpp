#include "platform/crashreport/CrashStack.h"
#include "platform/crashreport/testing/FakeIngest.h"
#include "platform/crashreport/tests/ReporterTestSupport.h"

#include "common/testing/WaitFor.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <csignal>

#include <spawn.h>

extern char** environ;

namespace crashreport {
namespace {

using common::testing::waitFor;
using testing::FakeIngest;

QString childPath()
{
    return QFileInfo(QStringLiteral(CRASHREPORT_CRASH_CHILD)).canonicalFilePath();
}

quint64 addressOf(const QJsonValue& value)
{
    return value.toString().mid(2).toULongLong(nullptr, 16);
}

// A child process that reports into `o`'s folder and dies of `fault`: of SIGSEGV, as it would
// without the reporter.
void runChild(const Options& o, const char* fault)
{
    const std::string program = CRASHREPORT_CRASH_CHILD;
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(o.databasePath.c_str()),
        const_cast<char*>(o.dsn.c_str()), const_cast<char*>(fault), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
}

// The image of debug_meta that holds `address`.
QJsonObject imageHolding(const QJsonObject& event, quint64 address)
{
    for (const QJsonValue& image : event["debug_meta"]["images"].toArray()) {
        const quint64 start = addressOf(image["image_addr"]);
        if (address >= start && address - start < static_cast<quint64>(image["image_size"].toDouble()))
            return image.toObject();
    }
    return {};
}

// The crashing frame, the last one, lies in the child's file, as its own frame and debug_meta say.
void expectCrashInChild(const QJsonObject& event, const QJsonArray& frames)
{
    ASSERT_FALSE(frames.isEmpty());
    const QJsonObject crashing = frames.last().toObject();
    const quint64 address = addressOf(crashing["instruction_addr"]);
    EXPECT_EQ(crashing["package"].toString(), childPath());
    EXPECT_EQ(addressOf(crashing["image_addr"]), addressOf(imageHolding(event, address)["image_addr"]));
    const QJsonObject image = imageHolding(event, address);
    EXPECT_EQ(image["type"].toString(), "elf");
    EXPECT_EQ(image["code_file"].toString(), childPath());
    EXPECT_FALSE(image["code_id"].toString().isEmpty());
    EXPECT_EQ(image["debug_id"].toString().size(), 36);
}

class CrashStackTest : public testing::ReporterFixture {};

// Each report waits in the folder; the next start names its frames from the child's symbols and sends it.
TEST_F(CrashStackTest, TheNextStartSendsEachFaultsReportWithTheCrashingFunctionNamed)
{
    struct Case {
        const char* fault;
        const char* function;
    };
    for (const Case c : {Case{"null", "readThroughNull"}, Case{"overflow", "descend"}}) {
        SCOPED_TRACE(c.fault);
        ASSERT_NO_FATAL_FAILURE(runChild(options(FakeIngest::unreachableDsn()), c.fault));
        ASSERT_EQ(envelopeFiles().size(), 1);
        FakeIngest ingest;
        ASSERT_EQ(Reporter::init(options(ingest.dsn())), 0);
        ASSERT_TRUE(waitFor([&] { return ingest.requests().size() == 1 && envelopeFiles().empty(); }));
        Reporter::close();

        const QJsonObject crash = ingest.events().at(0);
        const QJsonObject exception = crash["exception"]["values"][0].toObject();
        EXPECT_EQ(exception["type"].toString(), "SIGSEGV");
        EXPECT_GT(exception["thread_id"].toInt(), 0);
        const QJsonArray frames = exception["stacktrace"]["frames"].toArray();
        ASSERT_NO_FATAL_FAILURE(expectCrashInChild(crash, frames));
        EXPECT_TRUE(frames.last()["function"].toString().contains(c.function)) << frames.last()["function"].toString().toStdString();
        EXPECT_EQ(crash["breadcrumbs"]["values"][0]["message"].toString(), QString("about to fail: ") + c.fault);
        if (QByteArray(c.fault) == "overflow") {
            // The stack the thread used up, as far as a report keeps it.
            ASSERT_EQ(frames.size(), static_cast<int>(CrashStack::MAX_FRAMES));
            for (const QJsonValue& frame : frames)
                EXPECT_TRUE(frame["function"].toString().contains(c.function));
        } else {
            ASSERT_GE(frames.size(), 2);
            EXPECT_EQ(frames[frames.size() - 2]["function"].toString(), "main");
        }
    }
}

// The local line keeps what the handler wrote: addresses, images and build ids, no names.
TEST_F(CrashStackTest, WithoutAServiceTheLocalLineHoldsTheUnnamedStack)
{
    ASSERT_NO_FATAL_FAILURE(runChild(options(), "null"));
    QFile file(databasePath() + "/" + Reporter::REPORT_FILE_NAME);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    ASSERT_EQ(lines.size(), 1);
    const QJsonObject crash = parsed(lines.front());
    const QJsonArray frames = crash["exception"]["values"][0]["stacktrace"]["frames"].toArray();
    ASSERT_NO_FATAL_FAILURE(expectCrashInChild(crash, frames));
    for (const QJsonValue& frame : frames)
        EXPECT_FALSE(frame.toObject().contains("function"));
}

bool sameSignalStack(const stack_t& a, const stack_t& b)
{
    return a.ss_sp == b.ss_sp && a.ss_size == b.ss_size && (a.ss_flags & SS_DISABLE) == (b.ss_flags & SS_DISABLE);
}

TEST_F(CrashStackTest, TheThreadsOwnSignalStackComesBackOnClose)
{
    stack_t before = {};
    ASSERT_EQ(sigaltstack(nullptr, &before), 0);
    ASSERT_EQ(Reporter::init(options()), 0);
    stack_t during = {};
    ASSERT_EQ(sigaltstack(nullptr, &during), 0);
    EXPECT_FALSE(during.ss_flags & SS_DISABLE);
    EXPECT_FALSE(sameSignalStack(before, during));
    Reporter::close();
    stack_t after = {};
    ASSERT_EQ(sigaltstack(nullptr, &after), 0);
    EXPECT_TRUE(sameSignalStack(before, after));
}

} // namespace
} // namespace crashreport
