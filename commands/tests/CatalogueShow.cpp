/*
 * Builds one show by direct inserts and records the path of each object under its catalogue name.
 * Inserted items get uid 1, and a nested list is reached through the item just inserted, so the
 * order runs from parent to child. Paths are stored instead of pointers, so a later lookup finds
 * whatever then stands at that place. The stack gets its root when the show is complete.
 */
#include "CatalogueShow.h"

#include "lumivex/CameraList.h"
#include "lumivex/DeviceList.h"
#include "model/show/ActionAreaList.h"
#include "model/show/ActionGroupList.h"
#include "model/show/ActionList.h"
#include "model/show/ActionParamList.h"
#include "model/show/ActionScriptList.h"
#include "model/layout/AreaList.h"
#include "model/layout/AreaViewUid.h"
#include "model/show/ImuBeaconList.h"
#include "model/show/ModuleList.h"
#include "model/show/TargetList.h"
#include "model/show/TrackerList.h"
#include "model/layout/UserList.h"
#include "model/layout/UserPageList.h"
#include "model/layout/UserScreenList.h"
#include "model/show/UwbTagList.h"

namespace tesmir::command::test {

CatalogueShow::CatalogueShow()
{
    add("Show", &show);
    add("Vorn", show.vornObject());
    add("Timecode", show.timecodeObject());
    add("SessionRecorder", show.sessionRecorderObject());
    add("TargetList", show.targetList());
    add("Target", show.targetList()->insert(1));
    add("TrackerList", show.trackerList());
    add("Tracker", show.trackerList()->insert(1));
    add("ImuBeaconList", show.imuBeaconList());
    add("ImuBeacon", show.imuBeaconList()->insert(1));
    add("UwbTagList", show.uwbObject()->tags());
    add("UwbTag", show.uwbObject()->tags()->insert(1));
    add("ActionAreaList", show.actionAreaList());
    add("ActionArea", show.actionAreaList()->insert(1));
    add("ActionScriptList", show.actionScriptList());
    add("ActionScript", show.actionScriptList()->insert(1));
    add("ModuleList", show.moduleList());
    add("Module", show.moduleList()->insert(1));
    add("ActionGroupList", show.actionGroupList());
    ActionGroup* group = show.actionGroupList()->insert(1);
    add("ActionGroup", group);
    add("ActionList", group->actions());
    Action* action = group->actions()->insert(1);
    add("Action", action);
    ActionParam* param = action->params()->insert(1);
    // A parameter's value starts invalid; the catalogue's test reads the class through a valid one.
    param->setValue(0);
    add("ActionParam", param);
    add("LumivexDeviceList", show.lumivexDeviceList());
    lumivex::Device* device = show.lumivexDeviceList()->insert(1);
    add("LumivexDevice", device);
    add("LumivexCameraList", device->cameras());
    lumivex::Camera* camera = device->cameras()->insert(1);
    add("LumivexCamera", camera);
    add("LumivexCalibrationLayout", device->calibrationLayout());
    // A camera has a point for each of its device's markers.
    lumivex::CalibrationPoint* point = camera->calibrationPoints()->item(1);
    // Point 1 is taken when the camera already has it; the insert covers a camera without one.
    add("LumivexCalibrationPoint", point ? point : camera->calibrationPoints()->insert(1));
    // One marker, as every list of the catalogue holds one item; the camera keeps its six points.
    lumivex::CalibrationMarkerList* markers = device->markers();
    // Starts at 2 so that marker 1 stays, which is recorded below without an insert.
    for (std::uint32_t uid = 2; uid <= lumivex::CalibrationLayout::MARKER_COUNT; ++uid)
        markers->eraseImpl(uid);
    add("LumivexCalibrationMarkerList", markers);
    add("LumivexCalibrationMarker", markers->item(1));
    add("UserList", show.userList());
    User* user = show.userList()->insert(1);
    add("User", user);
    add("UserTheme", user->userTheme());
    add("UserScreenList", user->screenList());
    UserScreen* screen = user->screenList()->insert(1);
    add("UserScreen", screen);
    add("UserPageList", screen->pageList());
    UserPage* page = screen->pageList()->insert(1);
    add("UserPage", page);
    Area* area = page->areaList()->insert(1);
    add("Area", area);
    // An area keeps the state of every view it has shown.
    const std::pair<AreaViewUid::Enum, const char*> views[] = {{AreaViewUid::CameraVideoView, "CameraVideoView"},
        {AreaViewUid::ShowExplorerView, "ShowExplorerView"}, {AreaViewUid::ActionEditorView, "ActionEditorView"},
        {AreaViewUid::ModuleView, "ModuleView"}, {AreaViewUid::ActionView, "ActionView"},
        {AreaViewUid::ActionAreaView, "ActionAreaView"}, {AreaViewUid::AppLogView, "AppLogView"}};
    for (const auto& [viewId, name] : views) {
        // The view has to be shown before its state is asked for: the state is a child of the
        // area, found under the view's id.
        area->setViewId(viewId);
        add(name, area->getReplicatedChild(viewId));
    }
    // Ends on view id 0, with the state of each view above still in place for its recorded path.
    area->setViewId(0);
    // None of the edits above went through the stack, so undo cannot take the show apart.
    stack.setRoot(&show);
    // User 1 was inserted above, so the stack's uid names a user that exists in the show.
    stack.setUserUid(1);
}

void CatalogueShow::add(const std::string& name, const netrep::obj::ObjectNode* object)
{
    // The object must already hang in the show, as the path is worked out at this moment and
    // value() needs one to exist. A name added twice would keep the later path.
    _paths[name] = netrep::obj::Path::pathBetweenObjects(&show, object).value();
}

} // namespace tesmir::command::test
