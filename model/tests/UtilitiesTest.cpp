/*
 * Exercises the version object, the logger table with its sinks, and the copying of object trees.
 * The loggers are shared by the whole process, so both logger tests take their sinks off again;
 * the second compares complete sink lists and would fail on a leftover. The copy tests build small
 * documents and compare them by their saved trees.
 */
#include "model/show/ActionAreaList.h"
#include "model/DuplicateObject.h"
#include "model/Logger.h"
#include "model/show/TargetList.h"
#include "model/show/Timecode.h"
#include "model/Version.h"
#include "model/testing/TestSupport.h"

#include "replication/Logger.h"

#include <QQmlEngine>
#include <QSignalSpy>

#include <spdlog/sinks/null_sink.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

namespace tesmir {
namespace {

TEST(Version, StartsAt156AndItsSettersLeaveReadableAlone)
{
    Version version;
    EXPECT_EQ(version.objectName(), "applicationVersion");
    EXPECT_EQ(version.readable(), "1.5.6");
    EXPECT_EQ(version.tag(), 0u);
    QSignalSpy major(&version, &Version::majorChanged);
    EXPECT_TRUE(version.setMajor(2));
    EXPECT_FALSE(version.setMajor(2));
    // The second setMajor(2) finds the value already set, so two calls give one signal.
    EXPECT_EQ(major.count(), 1);
    EXPECT_EQ(version.major(), 2u);
    // The readable text is not built from the numbers: with major at 2 it still says 1.5.6.
    EXPECT_EQ(version.readable(), "1.5.6");
}

TEST(Version, OneProcessInstanceForEveryQmlEngine)
{
    QQmlEngine first;
    QQmlEngine second;
    QObject* a = Version::setVersion(&first, &first);
    QObject* b = Version::setVersion(&second, &second);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, Version::instance());
    // With C++ ownership no engine deletes the object. Otherwise the first engine to go could take
    // the instance the second one still uses.
    EXPECT_EQ(QQmlEngine::objectOwnership(a), QQmlEngine::CppOwnership);
}

using Sinks = std::vector<spdlog::sink_ptr>;

TEST(Logger, SeventeenDistinctLoggersAtInfoReachedByOneSinkAndNoOtherLibrarys)
{
    std::set<std::string> names;
    for (const auto& logger : Logger::LOGGERS) {
        names.insert(logger->name());
        EXPECT_EQ(logger->level(), spdlog::level::info) << logger->name();
    }
    // The set drops repeats, so this counts different names rather than entries in the table.
    EXPECT_EQ(names.size(), 17u);
    EXPECT_TRUE(names.count("tesmir.engine.action"));

    const auto sink = std::make_shared<spdlog::sinks::null_sink_st>();
    Logger::registerSink(sink);
    for (const auto& logger : Logger::LOGGERS)
        EXPECT_EQ(std::count(logger->sinks().begin(), logger->sinks().end(), sink), 1) << logger->name();
    for (const auto& logger : netrep::Logger::loggers())
        EXPECT_EQ(std::count(logger->sinks().begin(), logger->sinks().end(), sink), 0) << logger->name();
    Logger::unRegisterSink(sink);
}

TEST(Logger, RemovingTheThirdSinkKeepsTheOthersInOrder)
{
    Sinks sinks;
    for (int i = 0; i < 4; ++i) {
        sinks.push_back(std::make_shared<spdlog::sinks::null_sink_st>());
        Logger::registerSink(sinks.back());
    }
    Logger::unRegisterSink(sinks[2]);
    // This sink was never registered, so removing it must leave the lists as they are.
    Logger::unRegisterSink(std::make_shared<spdlog::sinks::null_sink_st>());
    for (const auto& logger : Logger::LOGGERS)
        EXPECT_EQ(logger->sinks(), (Sinks{sinks[0], sinks[1], sinks[3]})) << logger->name();
    // The loop also passes sinks[2], which is already off; removing an absent sink changes
    // nothing.
    for (const auto& sink : sinks)
        Logger::unRegisterSink(sink);
}

// Show-like root: lists of targets and areas and the timecode at fixed uids.
class Document : public netrep::model::Object {
public:
    Document()
    {
        // The default member initializers run before this body, so the three children exist when
        // they are registered.
        registerPersistentChild(1, targets);
        registerPersistentChild(6, areas);
        registerPersistentChild(13, timecode);
    }

    TargetList* targets = new TargetList(this);
    ActionAreaList* areas = new ActionAreaList(this);
    Timecode* timecode = new Timecode(this);
};

TEST(DuplicateObject, ADefaultDocumentResetsAFilledOne)
{
    const Document fresh;
    Document filled;
    filled.targets->append([](Target* t) { t->setName("Ana"); });
    filled.targets->append([](Target* t) { t->setName("Bo"); });
    filled.areas->append([](ActionArea* a) { a->setName("wings"); });
    filled.timecode->setFps(25.0);

    // The source lists are empty, so the copy has to remove two targets and one area, not just add
    // or overwrite.
    ASSERT_TRUE(duplicateObject(&fresh, &filled));
    EXPECT_EQ(filled.targets->size(), 0);
    EXPECT_EQ(filled.areas->size(), 0);
    Document reference;
    // The saved tree also covers the timecode, whose 25 fps must be back at the default.
    EXPECT_EQ(test::saveTree(filled), test::saveTree(reference));
    EXPECT_EQ(fresh.targets->size(), 0) << "the source is only read";
}

TEST(DuplicateObject, CopiesEveryChildIntoAnEmptyObject)
{
    Document source;
    source.targets->append([](Target* t) { t->setName("Ana"); });
    source.timecode->setFps(30.0);
    Document copy;
    ASSERT_TRUE(duplicateObject(&source, &copy));
    EXPECT_EQ(test::saveTree(copy), test::saveTree(source));
    // A null on either side is refused with false.
    EXPECT_FALSE(duplicateObject(nullptr, &copy));
    EXPECT_FALSE(duplicateObject(&source, nullptr));
}

} // namespace
} // namespace tesmir
