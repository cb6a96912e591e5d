#include "engines/SelectionEngine.h"

#include "model/Show.h"
#include "model/User.h"
#include "model/UserPage.h"
#include "model/UserScreen.h"
#include "model/Timestamp.h"

#include "common/testing/ManualClock.h"
#include "lumivex/Device.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tesmir {
namespace {

using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;

// A show with one user, one screen and one page, and a running selection engine on it.
struct SelectionRig {
    Clock clock{100'000};
    Show show;
    UserPage* page = nullptr;
    SelectionEngine engine;

    SelectionRig()
    {
        page = show.userList()->append()->screenList()->append()->pageList()->append();
        engine.setShow(&show);
        engine.start();
    }

    void tick()
    {
        clock.advance(33);
        engine.update();
    }

    lumivex::Device* device(int cameras)
    {
        lumivex::Device* device = show.lumivexDeviceList()->append();
        for (int i = 0; i < cameras; ++i)
            device->cameras()->append();
        return device;
    }
};

TEST(SelectionEngine, PageWithNothingSelectedGetsTheFirstsOnceTheyExist)
{
    SelectionRig rig;
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 0u) << "nothing to select yet";
    rig.show.actionAreaList()->insert(4);
    rig.show.actionAreaList()->insert(2);
    rig.show.moduleList()->insert(7);
    rig.show.actionScriptList()->insert(3);
    rig.show.actionGroupList()->insert(5);
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 2u);
    EXPECT_EQ(rig.page->moduleUid(), 7u);
    EXPECT_EQ(rig.page->actionScriptUid(), 3u);
    EXPECT_EQ(rig.page->actionGroupUid(), 5u);
    EXPECT_EQ(rig.page->actionUid(), 0u) << "no action selected stays so";
}

TEST(SelectionEngine, DeletedSelectionMovesToTheLowestRemainingOrStaysWhenNoneIsLeft)
{
    SelectionRig rig;
    for (std::uint32_t uid : {3u, 6u, 9u})
        rig.show.actionAreaList()->insert(uid);
    rig.page->setActionAreaUid(6);
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 6u);
    rig.show.actionAreaList()->eraseImpl(6);
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 3u);
    rig.show.actionAreaList()->eraseImpl(3);
    rig.show.actionAreaList()->eraseImpl(9);
    rig.page->setActionAreaUid(9);
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 9u) << "a dangling uid stays when the list is empty";
}

TEST(SelectionEngine, FirstDeviceWithCamerasIsChosenAndAnExistingDeviceKeepsItsCamera)
{
    SelectionRig rig;
    rig.device(0);
    lumivex::Device* withCameras = rig.device(2);
    const std::uint32_t firstCamera = withCameras->cameras()->rows().front().uid;
    rig.tick();
    EXPECT_EQ(rig.page->deviceUid(), withCameras->uid());
    EXPECT_EQ(rig.page->cameraUid(), firstCamera);

    const std::uint32_t otherCamera = withCameras->cameras()->rows().back().uid;
    rig.page->setCameraUid(otherCamera);
    withCameras->cameras()->eraseImpl(otherCamera);
    rig.tick();
    EXPECT_EQ(rig.page->cameraUid(), otherCamera) << "the device exists: its camera is not looked at";
}

TEST(SelectionEngine, ActionThatLeftItsGroupBecomesTheFirstActionOrNone)
{
    SelectionRig rig;
    ActionGroup* group = rig.show.actionGroupList()->insert(1);
    for (std::uint32_t uid : {4u, 8u})
        group->actions()->insert(uid);
    rig.page->setActionGroupUid(1);
    rig.page->setActionUid(8);
    rig.tick();
    EXPECT_EQ(rig.page->actionUid(), 8u);
    group->actions()->eraseImpl(8);
    rig.tick();
    EXPECT_EQ(rig.page->actionUid(), 4u);
    group->actions()->eraseImpl(4);
    rig.tick();
    EXPECT_EQ(rig.page->actionUid(), 0u) << "an empty group leaves no action selected";
}

TEST(SelectionEngine, ActionOfAMissingGroupStays)
{
    SelectionRig rig;
    rig.page->setActionGroupUid(3);
    rig.page->setActionUid(12);
    rig.tick();
    EXPECT_EQ(rig.page->actionGroupUid(), 3u) << "no group to move to";
    EXPECT_EQ(rig.page->actionUid(), 12u);
}

TEST(SelectionEngine, TickWithNothingToRepairEmitsNothing)
{
    SelectionRig rig;
    rig.show.actionAreaList()->insert(1);
    rig.show.moduleList()->insert(1);
    rig.show.actionScriptList()->insert(1);
    rig.show.actionGroupList()->insert(1)->actions()->insert(1);
    rig.page->setActionGroupUid(1);
    rig.page->setActionUid(1);
    rig.device(1);
    rig.tick();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject& meta = *rig.page->metaObject();
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(rig.page, meta.method(i)));
    }
    ASSERT_FALSE(spies.empty());
    rig.tick();
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
}

TEST(SelectionEngine, ShowWithoutUsersOrAStoppedEngineChangesNothing)
{
    Clock clock(100'000);
    Show show;
    show.actionAreaList()->insert(1);
    SelectionEngine engine;
    engine.setShow(&show);
    engine.start();
    clock.advance(33);
    engine.update();
    SelectionRig rig;
    rig.engine.stop();
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 0u);
    rig.show.actionAreaList()->insert(1);
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 0u);
}

} // namespace
} // namespace tesmir
