/*
 * Checks that a tick repairs the selected uids of a page and of its area views once the object
 * they name is gone. SelectionRig builds a show with one page and a started engine, and AreaRig
 * adds one area with the state of six view kinds. A test changes the show's lists or the
 * selection, calls tick(), and only then reads the uids back. Two tests also watch signals, to
 * show that a tick with nothing to repair writes nothing.
 */
#include "engines/SelectionEngine.h"

#include "model/layout/Area.h"
#include "model/layout/AreaViewUid.h"
#include "model/show/Show.h"
#include "model/layout/User.h"
#include "model/layout/UserPage.h"
#include "model/layout/UserScreen.h"
#include "model/Timestamp.h"

#include "common/testing/ManualClock.h"
#include "lumivex/Device.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace tesmir {
namespace {

using Clock = common::testing::ManualClock<Timestamp, std::uint64_t>;

// A show with one user, one screen and one page, and a running selection engine on it.
struct SelectionRig {
    // The member order matters: the clock and the show are built before the engine and destroyed
    // after it, so the show the engine was pointed at outlives it.
    Clock clock{100'000};
    Show show;
    // Points at the page inside `show`; the rig never deletes it.
    UserPage* page = nullptr;
    SelectionEngine engine;

    SelectionRig()
    {
        page = show.userList()->append()->screenList()->append()->pageList()->append();
        // The engine gets the address of this rig's own member, so a copied or moved rig would
        // leave its engine on the other rig's show.
        engine.setShow(&show);
        engine.start();
    }

    void tick()
    {
        // Time moves before the update, so the engine sees a step of 33 rather than none.
        clock.advance(33);
        engine.update();
    }

    // Devices are chosen by whether they have cameras, so the count is the caller's choice; 0
    // gives a device that the engine has to pass over.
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
    // With every list still empty there is no uid to offer, so the page has to keep 0 rather than
    // take some made-up value.
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 0u) << "nothing to select yet";
    // 4 goes in before 2, and the page is expected to get 2: the lowest uid wins, not the one
    // inserted first.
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
    // From 3, 6 and 9 the selected 6 goes away. The selection falls to 3, the lowest one left, and
    // not on to the next higher uid, 9.
    rig.show.actionAreaList()->eraseImpl(6);
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 3u);
    rig.show.actionAreaList()->eraseImpl(3);
    rig.show.actionAreaList()->eraseImpl(9);
    // Uid 9 has just been erased, so this selects something that does not exist while the list is
    // empty. The tick has nothing to put in its place and leaves 9, not 0.
    rig.page->setActionAreaUid(9);
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 9u) << "a dangling uid stays when the list is empty";
}

TEST(SelectionEngine, FirstDeviceWithCamerasIsChosenAndAnExistingDeviceKeepsItsCamera)
{
    SelectionRig rig;
    // This device comes first but has no camera, so the choice has to skip it and land on the next
    // one.
    rig.device(0);
    lumivex::Device* withCameras = rig.device(2);
    const std::uint32_t firstCamera = withCameras->cameras()->rows().front().uid;
    rig.tick();
    EXPECT_EQ(rig.page->deviceUid(), withCameras->uid());
    EXPECT_EQ(rig.page->cameraUid(), firstCamera);

    const std::uint32_t otherCamera = withCameras->cameras()->rows().back().uid;
    rig.page->setCameraUid(otherCamera);
    // The camera is selected and then erased while its device stays. The repair is triggered by
    // the device's absence alone, so the camera uid is left naming a camera that is gone.
    withCameras->cameras()->eraseImpl(otherCamera);
    rig.tick();
    EXPECT_EQ(rig.page->cameraUid(), otherCamera) << "the device exists: its camera is not looked at";
}

// Actions differ from the other lists in the empty case. With actions 4 and 8 and 8 selected,
// erasing 8 gives 4, and erasing 4 gives 0, where a page's area uid would have stayed.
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
    // Neither group 3 nor any other group exists. The group uid therefore stays, and action 12
    // stays with it because there is no group whose actions it could be checked against.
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
    // Group and action are selected by hand so that both already name existing objects; the other
    // selections are left for the first tick to fill.
    rig.page->setActionGroupUid(1);
    rig.page->setActionUid(1);
    rig.device(1);
    // This tick does the filling and may emit signals. The spies are attached after it, so they
    // count only what the second, idle tick does.
    rig.tick();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject& meta = *rig.page->metaObject();
    // Starting at methodOffset() takes the methods declared by the page's own class and leaves out
    // inherited ones, such as QObject's destroyed().
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        if (meta.method(i).methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(rig.page, meta.method(i)));
    }
    // Without this check an empty list of spies would let the loop below pass without looking at
    // anything.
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
    // The show has an area but no user, hence no page to repair. The update only has to get
    // through without one.
    engine.start();
    clock.advance(33);
    engine.update();
    SelectionRig rig;
    // Once stopped, the engine ignores updates: the page stays at 0 both before and after an area
    // exists that a running engine would have selected.
    rig.engine.stop();
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 0u);
    rig.show.actionAreaList()->insert(1);
    rig.tick();
    EXPECT_EQ(rig.page->actionAreaUid(), 0u);
}

} // namespace
} // namespace tesmir

namespace tesmir {
namespace {

// The page's one area, holding the saved state of every view kind the engine repairs.
struct AreaRig : SelectionRig {
    Area* area = nullptr;

    AreaRig()
    {
        area = page->areaList()->append();
        // Setting each view id in turn is what gives the area the state of that kind. The states
        // of the earlier views are still needed after the area has moved on to the last one.
        for (auto view : {AreaViewUid::CameraVideoView, AreaViewUid::ShowExplorerView, AreaViewUid::ActionAreaView,
                 AreaViewUid::ModuleView, AreaViewUid::ActionEditorView, AreaViewUid::ActionView})
            area->setViewId(view);
    }

    // qobject_cast gives null for a null slot or another type. The accessors below pass that on,
    // so a case that uses their result relies on the constructor having visited that view.
    template <class View>
    View* state(QObject* slot) const
    {
        return qobject_cast<View*>(slot);
    }
    CameraVideoView* video() const { return state<CameraVideoView>(area->cameraVideo()); }
    ShowExplorerView* explorer() const { return state<ShowExplorerView>(area->showExplorer()); }
    ActionAreaView* areas() const { return state<ActionAreaView>(area->actionAreaView()); }
    ModuleView* modules() const { return state<ModuleView>(area->moduleView()); }
    ActionEditorView* editor() const { return state<ActionEditorView>(area->actionEditorView()); }
    ActionView* actions() const { return state<ActionView>(area->actionView()); }
};

// One repair of an area's view state: a selection of an object that is then deleted.
struct AreaRepairCase {
    const char* name;
    // Makes the objects (uids 2 and 5 of the kind), selects 5, and deletes it.
    std::function<void(AreaRig&)> loseSelection;
    // What the view state selects after the tick.
    std::function<uint(const AreaRig&)> selected;
    // The two device cases pack two uids into this one number, device times ten plus camera, so 21
    // means device 2 with camera 1. This works while camera uids stay below 10.
    uint expected;
};

TEST(SelectionEngine, EachViewStateOfAnAreaFollowsItsList)
{
    const std::vector<AreaRepairCase> cases{
        {"camera video device",
            [](AreaRig& r) {
                // The appended devices get uids 1, 2 and 3. Device 3 is selected and erased,
                // device 1 has no camera, so device 2 with its camera 1 is left: 2 * 10 + 1 = 21.
                r.device(0);
                r.device(2);
                r.device(1);
                r.video()->setDeviceUid(3);
                r.show.lumivexDeviceList()->eraseImpl(3);
            },
            [](const AreaRig& r) { return r.video()->deviceUid() * 10 + r.video()->cameraUid(); }, 21},
        {"show explorer device",
            [](AreaRig& r) {
                r.device(1);
                // Uid 9 never existed. It is repaired just like a deleted one, to device 1 and
                // camera 1, which gives 11.
                r.explorer()->setDeviceUid(9);
            },
            [](const AreaRig& r) { return r.explorer()->deviceUid() * 10 + r.explorer()->cameraUid(); }, 11},
        {"show explorer target",
            [](AreaRig& r) {
                r.show.targetList()->insert(5);
                r.show.targetList()->insert(2);
                r.explorer()->setTargetUid(5);
                r.show.targetList()->eraseImpl(5);
            },
            [](const AreaRig& r) { return r.explorer()->targetUid(); }, 2},
        {"action area view",
            [](AreaRig& r) {
                r.show.actionAreaList()->insert(5);
                r.show.actionAreaList()->insert(2);
                r.areas()->setActionAreaUid(5);
                r.show.actionAreaList()->eraseImpl(5);
            },
            [](const AreaRig& r) { return r.areas()->actionAreaUid(); }, 2},
        {"module view",
            [](AreaRig& r) {
                r.show.moduleList()->insert(5);
                r.show.moduleList()->insert(2);
                r.modules()->setModuleUid(5);
                r.show.moduleList()->eraseImpl(5);
            },
            [](const AreaRig& r) { return r.modules()->moduleUid(); }, 2},
        {"action editor view",
            [](AreaRig& r) {
                r.show.actionScriptList()->insert(5);
                r.show.actionScriptList()->insert(2);
                r.editor()->setActionScriptUid(5);
                r.show.actionScriptList()->eraseImpl(5);
            },
            [](const AreaRig& r) { return r.editor()->actionScriptUid(); }, 2},
        {"action view group",
            [](AreaRig& r) {
                r.show.actionGroupList()->insert(5);
                r.show.actionGroupList()->insert(2);
                // The view has to be expanded for this case to mean anything: a collapsed one ends
                // with group 0 whatever groups exist.
                r.actions()->setActionGroupExpanded(true);
                r.actions()->setActionGroupUid(5);
                r.show.actionGroupList()->eraseImpl(5);
            },
            [](const AreaRig& r) { return r.actions()->actionGroupUid(); }, 2},
        {"action view action",
            [](AreaRig& r) {
                // The selected group 2 exists and is kept, so only the action is repaired, from 5
                // to the remaining 3.
                auto* actions = r.show.actionGroupList()->insert(2)->actions();
                actions->insert(5);
                actions->insert(3);
                r.actions()->setActionGroupExpanded(true);
                r.actions()->setActionGroupUid(2);
                r.actions()->setActionUid(5);
                actions->eraseImpl(5);
            },
            [](const AreaRig& r) { return r.actions()->actionUid(); }, 3},
        {"action view action of an emptied group stays",
            [](AreaRig& r) {
                // Here the view state differs from the page: when the group runs out of actions,
                // the page's action becomes 0, but the view keeps its 5.
                auto* actions = r.show.actionGroupList()->insert(2)->actions();
                actions->insert(5);
                r.actions()->setActionGroupExpanded(true);
                r.actions()->setActionGroupUid(2);
                r.actions()->setActionUid(5);
                actions->eraseImpl(5);
            },
            [](const AreaRig& r) { return r.actions()->actionUid(); }, 5},
        {"collapsed action view has no group",
            [](AreaRig& r) {
                r.show.actionGroupList()->insert(2);
                // Group 2 exists and is selected, yet the tick clears it to 0, because the view
                // was never expanded.
                r.actions()->setActionGroupUid(2);
            },
            [](const AreaRig& r) { return r.actions()->actionGroupUid(); }, 0},
    };
    for (const auto& c : cases) {
        // A fresh rig for each case keeps the uids given by append() predictable and stops one
        // case's objects from serving as another's replacement.
        AreaRig rig;
        c.loseSelection(rig);
        rig.tick();
        EXPECT_EQ(c.selected(rig), c.expected) << c.name;
    }
}

TEST(SelectionEngine, ASteadyShowWritesNoViewState)
{
    AreaRig rig;
    rig.device(1);
    rig.show.targetList()->insert(1);
    rig.show.actionAreaList()->insert(1);
    rig.show.moduleList()->insert(1);
    rig.show.actionScriptList()->insert(1);
    rig.show.actionGroupList()->insert(1)->actions()->insert(1);
    // This first tick selects the objects made above. Only after it are the states settled enough
    // for silence to be expected.
    rig.tick();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QObject* state : {static_cast<QObject*>(rig.video()), static_cast<QObject*>(rig.explorer()),
             static_cast<QObject*>(rig.areas()), static_cast<QObject*>(rig.modules()),
             static_cast<QObject*>(rig.editor()), static_cast<QObject*>(rig.actions())}) {
        // A null state would crash at metaObject() on the next line; the assertion ends the test
        // with a message instead.
        ASSERT_NE(state, nullptr);
        const QMetaObject& meta = *state->metaObject();
        for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
            if (meta.method(i).methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(state, meta.method(i)));
        }
    }
    // The collapsed action view too: its group stays 0 rather than going to 1 and back.
    EXPECT_EQ(rig.actions()->actionGroupUid(), 0u);
    rig.tick();
    for (const auto& spy : spies)
        EXPECT_EQ(spy->count(), 0) << spy->signal().toStdString();
}

} // namespace
} // namespace tesmir
