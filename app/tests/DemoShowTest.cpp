#include "app/ScriptHeader.h"
#include "app/StartUp.h"
#include "app/Station.h"
#include "app/tests/ShowFileWriter.h"
#include "app/tests/TemporaryHome.h"
#include "fuzz/app/OpenShowBytes.h"

#include "common/testing/SameBytes.h"
#include "model/show/ActionParam.h"
#include "model/show/Module.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"
#include "outputs/OutputModules.h"
#include "scripting/BuiltInModuleEngine.h"
#include "scripting/BuiltInModuleEngineFactory.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

namespace tesmir {
namespace {

class DemoShow : public ::testing::Test {
protected:
    DemoShow()
    {
        StartUp::initialize();
        station.setShow(&show);
    }
    ~DemoShow() override { station.setShow(nullptr); }

    testing::TemporaryHome home;
    Show show;
    Station station;
};

TEST_F(DemoShow, HoldsTheExampleContent)
{
    ASSERT_TRUE(station.newDemoShow());
    EXPECT_EQ(station.showPath(), QString::fromLatin1(Station::DEMO_SHOW_PATH));
    ASSERT_EQ(show.targetList()->count(), 4);
    EXPECT_EQ(show.getTarget(1)->name(), QStringLiteral("LEAD"));
    EXPECT_EQ(show.getTarget(1)->avatarPath(), QStringLiteral("qrc:/Tesmir/Avatar/001-man.svg"));
    EXPECT_EQ(show.trackerList()->count(), 16);
    EXPECT_EQ(show.actionAreaList()->count(), 4);
    EXPECT_EQ(show.lumivexDeviceList()->count(), 0);
    ASSERT_NE(show.getModule(1), nullptr);
    ASSERT_NE(show.getModule(4), nullptr);
    EXPECT_EQ(show.getModule(1)->name(), QStringLiteral("PosiStageNet"));
    EXPECT_EQ(show.getModule(4)->name(), QStringLiteral("TesmirOSC"));
    EXPECT_EQ(show.getModule(1)->properties()->count(), 9);
    EXPECT_EQ(show.getModule(4)->properties()->count(), 7);

    const UserScreen* screen = show.getUserScreen(1, 1);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->pageList()->count(), 6);
    // Page 3: action areas, camera video, 3D stage and application log in four quarters.
    const std::map<uint, QRect> page3 = {{105, QRect(0, 0, 350, 600)}, {1, QRect(350, 0, 650, 600)},
        {201, QRect(0, 600, 350, 400)}, {3, QRect(350, 600, 650, 400)}};
    const AreaList* areas = show.getUserPage(1, 1, 3)->areaList();
    ASSERT_EQ(areas->count(), 4);
    for (const auto& row : areas->rows()) {
        ASSERT_EQ(page3.count(row.item->viewId()), 1u) << row.item->viewId();
        EXPECT_EQ(row.item->area(), page3.at(row.item->viewId())) << row.item->viewId();
    }

    ASSERT_EQ(show.actionScriptList()->count(), 69);
    std::map<std::string, int> perCategory;
    for (const auto& row : show.actionScriptList()->rows()) {
        const QByteArray text = row.item->script().toUtf8();
        EXPECT_TRUE(text.startsWith("// Tesmir contributors\n// MIT License\n")) << text.constData();
        const auto header = extractInfoFromScript(text.toStdString());
        EXPECT_EQ(header.name.value_or(""), row.item->name().toStdString());
        EXPECT_EQ(header.category.value_or(""), row.item->category().toStdString());
        ++perCategory[row.item->category().toStdString()];
    }
    const std::map<std::string, int> expected = {{"ADM-OSC", 4}, {"Coda", 4}, {"Documentation", 3}, {"DS100", 8},
        {"EOS", 1}, {"GMA2", 18}, {"GMA3", 14}, {"Tesmir", 5}, {"L-ISA", 4}, {"OSC", 8}};
    EXPECT_EQ(perCategory, expected);
}

// Each module parameter of the demo has the type its module declares, so that its value is the
// one the module uses; and nothing in the demo listens beyond this machine.
TEST_F(DemoShow, ModulesTakeTheirParametersAsDeclaredAndListenOnLoopbackOnly)
{
    registerOutputModules();
    ASSERT_TRUE(station.newDemoShow());
    for (const auto& row : show.moduleList()->rows()) {
        const Module* demo = row.item;
        SCOPED_TRACE(demo->name().toStdString());
        Module declared;
        std::unique_ptr<BuiltInModuleEngine> engine(BuiltInModuleEngineFactory::createBuiltInModuleEngine(
            static_cast<fbs::ModuleBuiltInUid>(demo->pluginUid()), nullptr));
        ASSERT_NE(engine, nullptr);
        engine->setParams(declared.properties());
        engine->callOnInitProperties();
        for (const auto& param : demo->properties()->rows()) {
            const ActionParam* own = declared.getProperty(param.item->name());
            ASSERT_NE(own, nullptr) << param.item->name().toStdString();
            EXPECT_EQ(param.item->type(), own->type()) << param.item->name().toStdString();
            if (param.item->name().endsWith(QLatin1String("Address")) && param.item->name().startsWith(QLatin1String("input"))) {
                EXPECT_EQ(param.item->value().toString(), QStringLiteral("127.0.0.1"));
            }
        }
    }
    EXPECT_EQ(show.getModule(4)->getProperty(QStringLiteral("inputAddress"))->value(), QVariant(QStringLiteral("127.0.0.1")));
}

TEST_F(DemoShow, EachCopyIsANewShowAndANamedInternalCopyIsSaved)
{
    ASSERT_TRUE(station.newDemoShow());
    const QUuid first = show.showUuid();
    ASSERT_TRUE(station.newDemoShow());
    EXPECT_NE(show.showUuid(), first);

    QSignalSpy feedback(&station, &Station::snackBarFeedback);
    ASSERT_TRUE(station.newInternalDemoShow(QStringLiteral("Gala")));
    ASSERT_EQ(feedback.count(), 3);
    EXPECT_EQ(feedback.at(0).at(1).toString(), QStringLiteral("Successfully open show :/Tesmir/Data/show.tesmir"));
    EXPECT_EQ(feedback.at(1).at(1).toString(), QStringLiteral("Successfully saved show Gala"));
    EXPECT_EQ(feedback.at(2).at(1).toString(), QStringLiteral("New show created Gala"));
    EXPECT_EQ(show.name(), QStringLiteral("Gala"));
    EXPECT_TRUE(station.isShowInternal());

    Show copy;
    Station reader;
    reader.setShow(&copy);
    ASSERT_TRUE(reader.openShowFromFile(Station::getInternalShowPath(QStringLiteral("Gala"))));
    EXPECT_EQ(copy.actionScriptList()->count(), 69);
    EXPECT_EQ(copy.getUserScreen(1, 1)->pageList()->count(), 6);
    reader.setShow(nullptr);
    // The resource is read-only: saving back to it fails.
    ASSERT_TRUE(station.newDemoShow());
    EXPECT_FALSE(station.saveShow());
}

// A show made from the template, or saved under another name, is that name in its file: opened
// later (from the recent list or the command line) it reads the name typed, not the template's.
TEST_F(DemoShow, AnInternalShowsFileHoldsTheNameTyped)
{
    ASSERT_TRUE(station.newInternalDemoShow(QStringLiteral("My Show")));
    ASSERT_TRUE(station.saveInternalShow(QStringLiteral("Encore")));
    Show opened;
    Station reader;
    reader.setShow(&opened);
    for (const char* name : {"My Show", "Encore"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(reader.openShow(Station::getInternalShowPath(QString::fromLatin1(name))));
        EXPECT_EQ(opened.name(), QString::fromLatin1(name));
    }
    reader.setShow(nullptr);

    // A save refused after the name was taken leaves the show its own name.
    testing::writeAll(home.path("elsewhere.tesmir"), "outside");
    ASSERT_TRUE(QFile::link(home.path("elsewhere.tesmir"), Station::getInternalShowPath(QStringLiteral("link"))));
    EXPECT_FALSE(station.saveInternalShow(QStringLiteral("link")));
    EXPECT_EQ(show.name(), QStringLiteral("Encore"));
}

// Every truncation of the demo file, and single-byte changes of it: every byte of its head,
// where the tree's root, vtables and offsets lie, and a spread over the rest, which is mostly
// script text (an accepted change costs a whole open, too slow for all 48 kB under the
// sanitizers; the fuzz target app_open_show covers the rest). No crash, and a refused buffer
// leaves the live show exactly as it was.
TEST_F(DemoShow, DamagedCopiesNeverHarmTheLiveShow)
{
    // Damaged password hashes read as clear passwords, which are hashed: at the cheapest cost here.
    PasswordHasher::setCost(PasswordHasher::minimumCost());
    QFile file(QString::fromLatin1(Station::DEMO_SHOW_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray demo = file.readAll();
    show.setName(QStringLiteral("live"));
    QByteArray live = station.showBytes();
    const auto refusalKeepsTheShow = [&](const QByteArray& bytes) {
        if (fuzz::openShowBytes(station, reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()))) {
            live = station.showBytes();
            return !live.isEmpty();
        }
        return station.showBytes() == live;
    };
    for (int size = 0; size < demo.size(); ++size)
        ASSERT_TRUE(refusalKeepsTheShow(demo.left(size))) << "truncated to " << size;
    constexpr int HEAD = 512;
    constexpr int STRIDE = 97;
    for (int at = 0; at < demo.size(); at += at < HEAD ? 1 : STRIDE) {
        QByteArray changed = demo;
        changed[at] = char(changed[at] ^ 0x5A);
        ASSERT_TRUE(refusalKeepsTheShow(changed)) << "byte " << at << " changed";
    }
}

QByteArray demoFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The demo is kept as the generator wrote it, with its show uuid fixed, so that a change of
// how shows are written shows up as a changed file. After a deliberate change of the format,
// renew it: tesmir_demo_show app/tests/data/demo-show.tesmir <the uuid below>
TEST(DemoShowFile, TheGeneratorWritesTheKeptFileByteForByte)
{
    const QString uuid = QStringLiteral("{d3a05e1c-0000-4000-8000-00000000d3a0}");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString written = dir.filePath(QStringLiteral("demo.tesmir"));
    QProcess generator;
    generator.setProcessChannelMode(QProcess::ForwardedChannels);
    generator.start(QStringLiteral(TESMIR_DEMO_SHOW), {written, uuid});
    ASSERT_TRUE(generator.waitForFinished(120000));
    ASSERT_EQ(generator.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(generator.exitCode(), 0);
    const QByteArray kept = demoFileBytes(QStringLiteral(TESMIR_APP_TEST_DATA "/demo-show.tesmir"));
    ASSERT_FALSE(kept.isEmpty());
    const QByteArray bytes = demoFileBytes(written);
    EXPECT_TRUE(common::testing::sameBytes(std::string_view(bytes.constData(), std::size_t(bytes.size())),
        std::string_view(kept.constData(), std::size_t(kept.size()))));
}

} // namespace
} // namespace tesmir
