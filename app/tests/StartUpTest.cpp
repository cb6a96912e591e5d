/*
 * Checks what must hold before the program logs anything: each library's loggers exist, are silent
 * and stand at info, the resources are registered, and attaching a sink reaches all registries.
 * The last check does not rely on a list kept by hand. It scans the source headers for registry
 * declarations and looks each one up in the catalogue at run time, so a newly declared registry is
 * covered without a change here.
 */
#include "app/ProgramLogging.h"
#include "app/StartUp.h"

#include "common/LoggerCatalogue.h"

#include "lumivex/Logger.h"
#include "model/Logger.h"
#include "net/iface/Logger.h"
#include "net/session/Logger.h"
#include "net/tcp/Logger.h"
#include "psn/Logger.h"
#include "replication/Logger.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <spdlog/sinks/null_sink.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace tesmir {
namespace {

// The template parameter hides tesmir's own Logger inside the function, so the same checks run on
// whichever library's registry is passed.
template <class Logger>
void expectLoggerSet(const char* library, std::size_t size)
{
    SCOPED_TRACE(library);
    std::set<std::string> names;
    for (const auto& logger : Logger::loggers()) {
        names.insert(logger->name());
        EXPECT_EQ(logger->level(), spdlog::level::info) << logger->name();
        EXPECT_TRUE(logger->sinks().empty()) << logger->name();
    }
    EXPECT_EQ(Logger::loggers().size(), size);
    // The set drops repeats: 17 loggers of which two share a name would pass the size check above
    // but leave 16 names here.
    EXPECT_EQ(names.size(), size) << "distinct names";
}

TEST(StartUp, EveryLibraryHasItsLoggersSilentAtInfo)
{
    expectLoggerSet<Logger>("tesmir", 17);
    expectLoggerSet<lumivex::Logger>("lumivex", 19);
    expectLoggerSet<netrep::Logger>("netrep", 12);
    expectLoggerSet<psn::Logger>("psn", 5);
    expectLoggerSet<net::tcp::Logger>("net::tcp", 4);
    expectLoggerSet<netiface::Logger>("netiface", 2);
    expectLoggerSet<netsession::Logger>("netsession", 1);
    EXPECT_EQ((*netsession::Logger::loggers().begin())->name(), "net.session");
}

TEST(StartUp, RegistersTheLibrariesResourcesAndHighDpiScaling)
{
    StartUp::initialize();
    // The second call is deliberate: initialization has to bear being repeated within one process.
    StartUp::initialize();
    for (const char* file : {":/NetIface/Debug/qmldir", ":/Psn/Debug/qmldir", ":/NetUdp/Debug/qmldir", ":/NetTcp/Debug/qmldir",
             ":/Stringify/qmldir"})
        EXPECT_TRUE(QFile::exists(file)) << file;
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling));
}

// The registries the code declares: each `Logger` class deriving from the registry template, by
// its namespace, in every header outside the tests.
std::set<std::string> registriesInTheCode()
{
    // The back reference demands that a class passes itself to the template, as in class Logger :
    // public common::LoggerRegistry<Logger>.
    const QRegularExpression declaration(QStringLiteral(R"(class\s+(\w+)\s*:\s*public\s+common::LoggerRegistry<\1>)"));
    // Matches at the start of a line and needs a name, so an anonymous namespace is passed over.
    const QRegularExpression opening(QStringLiteral(R"(^namespace\s+([\w:]+)\s*\{)"), QRegularExpression::MultilineOption);
    std::set<std::string> names;
    QDirIterator files(QStringLiteral(TESMIR_SOURCE_DIR), {QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QLatin1String("/tests/")) || path.contains(QLatin1String("/build/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto found = declaration.globalMatch(text); found.hasNext();) {
            const auto match = found.next();
            QString space;
            // Looks at the text before the declaration and keeps the last namespace opened there.
            // With net::tcp open, class Logger is recorded as net::tcp::Logger, which is the form
            // of the catalogue's keys.
            for (auto spaces = opening.globalMatch(text.left(match.capturedStart())); spaces.hasNext();)
                space = spaces.next().captured(1);
            names.insert((space + QStringLiteral("::") + match.captured(1)).toStdString());
        }
    }
    return names;
}

TEST(ProgramLogging, EveryRegistryOfTheCodeGetsTheProgramsSinks)
{
    const auto declared = registriesInTheCode();
    // Guards the loop below, which would pass without checking anything if the scan found no
    // headers.
    ASSERT_GE(declared.size(), 11u) << "the scan finds the registries";
    const auto& catalogued = common::LoggerCatalogue::registries();
    const auto sink = std::make_shared<spdlog::sinks::null_sink_mt>();
    ProgramLogging::attach(sink);
    for (const auto& name : declared) {
        SCOPED_TRACE(name);
        const auto registry = catalogued.find(name);
        ASSERT_NE(registry, catalogued.end()) << "a registry the program does not link";
        EXPECT_FALSE(registry->second.empty());
        for (const auto& logger : registry->second) {
            const auto& sinks = logger->sinks();
            EXPECT_NE(std::find(sinks.begin(), sinks.end(), sink), sinks.end()) << logger->name() << " has no sink";
        }
    }
    // The loggers outlive this test, and expectLoggerSet requires them to have no sinks, so the
    // sink must not stay behind.
    common::LoggerCatalogue::unRegisterSink(sink);
}

} // namespace
} // namespace tesmir
