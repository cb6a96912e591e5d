#include "app/StartUp.h"

#include "lumivex/Logger.h"
#include "model/Logger.h"
#include "net/iface/Logger.h"
#include "net/session/Logger.h"
#include "net/tcp/Logger.h"
#include "psn/Logger.h"
#include "replication/Logger.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tesmir {
namespace {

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
    StartUp::initialize();
    for (const char* file : {":/NetIface/Debug/qmldir", ":/Psn/Debug/qmldir", ":/NetUdp/Debug/qmldir", ":/NetTcp/Debug/qmldir",
             ":/Stringify/qmldir"})
        EXPECT_TRUE(QFile::exists(file)) << file;
    EXPECT_TRUE(QCoreApplication::testAttribute(Qt::AA_EnableHighDpiScaling));
}

} // namespace
} // namespace tesmir
