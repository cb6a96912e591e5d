#include "platform/crashreport/CrashStack.h"
#include "platform/crashreport/StackSymbols.h"
#include "platform/crashreport/testing/FakeIngest.h"
#include "platform/crashreport/tests/ReporterTestSupport.h"

#include "common/testing/WaitFor.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>

#include <csignal>
#include <utility>
#include <vector>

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

// A child process that reports into `o`'s folder and dies of `fault`.
void spawnChild(const Options& o, const char* fault, pid_t& child, const std::string& program = CRASHREPORT_CRASH_CHILD)
{
    char* const argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(o.databasePath.c_str()),
        const_cast<char*>(o.dsn.c_str()), const_cast<char*>(fault), nullptr};
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ), 0);
}

// It dies of SIGSEGV, as it would without the reporter.
void expectSegmentationFault(pid_t child)
{
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
}

void runChild(const Options& o, const char* fault, const std::string& program = CRASHREPORT_CRASH_CHILD)
{
    pid_t child = 0;
    ASSERT_NO_FATAL_FAILURE(spawnChild(o, fault, child, program));
    expectSegmentationFault(child);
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

// The function names of the frames, the crashing one first.
QStringList functionsOf(const QJsonArray& frames)
{
    QStringList functions;
    for (int i = frames.size(); i-- > 0;)
        functions << frames[i]["function"].toString();
    return functions;
}

class CrashStackTest : public testing::ReporterFixture {
protected:
    // The one report of the local file of `folder`, whole, with its frames named as the next
    // start names them.
    static QJsonObject namedLocalReport(const std::string& folder)
    {
        QFile file(QString::fromStdString(folder) + "/" + Reporter::REPORT_FILE_NAME);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << folder;
        const QByteArray text = file.readAll();
        EXPECT_TRUE(text.endsWith('\n')) << text.toStdString();
        EXPECT_EQ(text.count('\n'), 1) << text.toStdString();
        QJsonObject report = parsed(text);
        StackSymbols::name(report);
        return report;
    }
    // The named report of a child that died of SIGSEGV by `fault` in a folder of its own, with the
    // child's last breadcrumb checked; empty after a fatal failure.
    QJsonObject reportOfChild(const char* fault, const std::string& program = CRASHREPORT_CRASH_CHILD) const
    {
        Options o = options();
        o.databasePath = folderOf(fault, program);
        runChild(o, fault, program);
        if (HasFatalFailure())
            return {};
        const QJsonObject report = namedLocalReport(o.databasePath);
        EXPECT_EQ(lastBreadcrumb(report), QString("about to fail: ") + fault);
        return report;
    }
    std::string folderOf(const char* fault, const std::string& program) const
    {
        return options().databasePath + fault + (program == CRASHREPORT_CRASH_CHILD ? "" : "-optimised");
    }
    static QJsonArray framesOf(const QJsonObject& report)
    {
        return report["exception"]["values"][0]["stacktrace"]["frames"].toArray();
    }
    static QString lastBreadcrumb(const QJsonObject& report)
    {
        return report["breadcrumbs"]["values"].toArray().last()["message"].toString();
    }
};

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

// The jump itself is the crashing frame, where no file is mapped; the function that made it is
// the next one, then its own caller.
TEST_F(CrashStackTest, ACallToAnUnmappedAddressNamesTheFunctionThatMadeIt)
{
    struct Case {
        const char* fault;
        const char* address;
        const char* callers[2];
    };
    for (const Case c : {Case{"jump", "0x41414141", {"callThrough", "callThroughUnmapped"}},
             Case{"call-null", "0x0", {"callThrough", "main"}}}) {
        SCOPED_TRACE(c.fault);
        const QJsonArray frames = framesOf(reportOfChild(c.fault));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_GE(frames.size(), 3);
        const QJsonObject jump = frames.last().toObject();
        EXPECT_EQ(jump["instruction_addr"].toString(), c.address);
        EXPECT_FALSE(jump.contains("package"));
        const QStringList functions = functionsOf(frames);
        EXPECT_TRUE(functions[1].contains(c.callers[0])) << functions.join(", ").toStdString();
        EXPECT_TRUE(functions[2].contains(c.callers[1])) << functions.join(", ").toStdString();
        EXPECT_EQ(frames[frames.size() - 2]["package"].toString(), childPath());
    }
}

// The frames after the crashing one hold `callers` in this order, the first of them right after it
// when `adjacent`.
void expectCallers(const QStringList& functions, const std::vector<const char*>& callers, bool adjacent)
{
    int at = 1;
    for (const char* caller : callers) {
        while (at < functions.size() && !functions[at].contains(caller) && !adjacent)
            ++at;
        ASSERT_LT(at, functions.size()) << caller << " in " << functions.join(", ").toStdString();
        EXPECT_TRUE(functions[at].contains(caller)) << caller << " in " << functions.join(", ").toStdString();
        adjacent = false;
        ++at;
    }
}

// Code that may run where no file is mapped, the kernel's vDSO or the pages a JIT writes, is
// unwound from the interrupted registers: its callers follow it, and no value it pushed passes
// for one of them.
TEST_F(CrashStackTest, AFaultInCodeOfNoFileKeepsItsCallers)
{
    struct Case {
        const char* fault;
        std::vector<const char*> callers;
        bool adjacent;
    };
    std::vector<Case> cases = {{"vdso", {"readClockThroughUnmapped", "main"}, false}};
#if defined(__x86_64__)
    cases.push_back({"jit", {"callThrough", "main"}, true});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        const QJsonArray frames = framesOf(reportOfChild(c.fault));
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_FALSE(frames.isEmpty());
        EXPECT_FALSE(frames.last().toObject().contains("package"));
        const QStringList functions = functionsOf(frames);
        ASSERT_NO_FATAL_FAILURE(expectCallers(functions, c.callers, c.adjacent));
        EXPECT_TRUE(functions.filter("decoy").isEmpty()) << functions.join(", ").toStdString();
    }
}

// A line of a memory map: where the mapping lies, whether code may run there, and its file.
struct Mapping {
    quint64 start = 0;
    quint64 end = 0;
    bool executable = false;
    QString path;
};

// The memory map that a child kept in `folder`.
std::vector<Mapping> mapsIn(const QString& folder)
{
    QFile file(folder + "/maps");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << folder.toStdString();
    std::vector<Mapping> maps;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 5)
            continue;
        const QList<QByteArray> range = fields[0].split('-');
        maps.push_back({range.value(0).toULongLong(nullptr, 16), range.value(1).toULongLong(nullptr, 16),
            fields[1].size() > 2 && fields[1][2] == 'x', QString::fromUtf8(fields.mid(5).join(' '))});
    }
    return maps;
}

const Mapping* mappingHolding(const std::vector<Mapping>& maps, quint64 address)
{
    for (const Mapping& mapping : maps) {
        if (address >= mapping.start && address < mapping.end)
            return &mapping;
    }
    return nullptr;
}

// Past code without unwind tables (a JIT's pages, which compiled code calls and which call it),
// the callers follow from the next frame that has them, in a build with frame pointers and in
// one without: every frame lies in code, and none is made up of a value on the stack.
TEST_F(CrashStackTest, CallersPastCodeWithoutUnwindTablesFollowIt)
{
    struct Case {
        const char* fault;
        // The crashing frame's function, or nullptr when the JIT's code itself faults.
        const char* crashing;
        std::vector<const char*> callers;
        bool adjacent;
    };
    std::vector<Case> cases = {{"script", "readThroughNull", {"runScript", "main"}, false}};
#if defined(__x86_64__)
    cases.push_back({"jit", nullptr, {"callThrough", "main"}, true});
    cases.push_back({"jit-leaf", nullptr, {"callThrough", "main"}, true});
    cases.push_back({"jit-calls-native", "readThroughNull", {"callThrough", "main"}, true});
#endif
    for (const std::string program : {CRASHREPORT_CRASH_CHILD, CRASHREPORT_OPTIMISED_CRASH_CHILD}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(program + " " + c.fault);
            const QJsonArray frames = framesOf(reportOfChild(c.fault, program));
            ASSERT_FALSE(HasFatalFailure());
            const std::vector<Mapping> maps = mapsIn(QString::fromStdString(folderOf(c.fault, program)));
            const QStringList functions = functionsOf(frames);
            const std::string listed = functions.join(", ").toStdString();
            // The first frame in code of no file is the JIT's.
            int jit = -1;
            for (int i = 0; i < functions.size(); ++i) {
                const quint64 address = addressOf(frames[frames.size() - 1 - i]["instruction_addr"]);
                const Mapping* mapping = mappingHolding(maps, address);
                EXPECT_TRUE(mapping && mapping->executable) << "frame " << i << " of " << listed;
                if (jit < 0 && mapping && (mapping->path.isEmpty() || mapping->path.startsWith("/memfd:")))
                    jit = i;
            }
            ASSERT_GE(jit, 0) << listed;
            if (c.crashing)
                EXPECT_TRUE(functions[0].contains(c.crashing)) << listed;
            else
                EXPECT_EQ(jit, 0) << listed;
            ASSERT_NO_FATAL_FAILURE(expectCallers(functions.mid(jit), c.callers, c.adjacent));
            EXPECT_TRUE(functions.filter("decoy").isEmpty()) << listed;
        }
    }
}

// Each worker thread of the program gets a signal stack of its own as it starts: one that used up
// its stack, or whose stack pointer went wild, still has its report written.
TEST_F(CrashStackTest, AWorkerThreadLeftWithoutAStackStillLeavesItsReport)
{
    struct Case {
        const char* fault;
        const char* function;
    };
    std::vector<Case> cases = {{"worker-overflow", "descend"}};
#if defined(__x86_64__)
    cases.push_back({"worker-wild", nullptr});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        Options o = options();
        o.databasePath += c.fault;
        pid_t child = 0;
        ASSERT_NO_FATAL_FAILURE(spawnChild(o, c.fault, child));
        ASSERT_NO_FATAL_FAILURE(expectSegmentationFault(child));
        const QJsonObject report = namedLocalReport(o.databasePath);
        EXPECT_EQ(lastBreadcrumb(report), QString("about to fail: ") + c.fault);
        const QJsonObject exception = report["exception"]["values"][0].toObject();
        EXPECT_EQ(exception["type"].toString(), "SIGSEGV");
        EXPECT_NE(exception["thread_id"].toInt(), child) << "the worker's, not the main thread's";
        const QJsonArray frames = framesOf(report);
        ASSERT_FALSE(frames.isEmpty());
        if (c.function)
            EXPECT_TRUE(frames.last()["function"].toString().contains(c.function));
        else
            EXPECT_EQ(frames.last()["instruction_addr"].toString(), "0x41414141");
    }
}

// Threads that fault together: one writes the report while the others wait for it, so the
// process ends only once the report is whole. Many children, since the faults meet by chance.
TEST_F(CrashStackTest, FaultsInSeveralThreadsAtOnceLeaveOneWholeReport)
{
    struct Case {
        const char* fault;
        int children;
    };
    for (const Case c : {Case{"two-threads", 30}, Case{"four-threads", 15}}) {
        SCOPED_TRACE(c.fault);
        std::vector<std::pair<pid_t, Options>> children;
        for (int i = 0; i < c.children; ++i) {
            Options o = options();
            o.databasePath += c.fault + std::to_string(i);
            pid_t child = 0;
            ASSERT_NO_FATAL_FAILURE(spawnChild(o, c.fault, child));
            children.emplace_back(child, o);
        }
        for (const auto& [child, o] : children) {
            ASSERT_NO_FATAL_FAILURE(expectSegmentationFault(child));
            const QJsonObject report = namedLocalReport(o.databasePath);
            EXPECT_EQ(lastBreadcrumb(report), QString("about to fail: ") + c.fault);
            const QStringList functions = functionsOf(framesOf(report));
            ASSERT_GE(functions.size(), 2);
            EXPECT_TRUE(functions[0].contains("readThroughNull")) << functions.join(", ").toStdString();
            EXPECT_TRUE(functions[1].contains("faultTogether")) << functions.join(", ").toStdString();
        }
    }
}

#if defined(__x86_64__)
// Stack and frame pointers point nowhere either: reading the stack faults in the handler, and the
// report keeps the frame it had.
TEST_F(CrashStackTest, AFaultWhileTakingTheStackLeavesTheReportWithWhatItHad)
{
    ASSERT_NO_FATAL_FAILURE(runChild(options(), "wild"));
    const QJsonObject report = namedLocalReport(options().databasePath);
    EXPECT_EQ(report["exception"]["values"][0]["type"].toString(), "SIGSEGV");
    EXPECT_EQ(lastBreadcrumb(report), "about to fail: wild");
    const QJsonArray frames = framesOf(report);
    ASSERT_FALSE(frames.isEmpty());
    EXPECT_EQ(frames.last()["instruction_addr"].toString(), "0x41414141");
}
#endif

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
