/*
 * Builds the fixed tree of the show, passes on insertions from its lists as signals of its own,
 * and finds objects by uid, by path or by address. Lookups by uid go down one level per method,
 * each relying on the one above, so a null at any level ends the chain. Paths are built from uids
 * alone, alternating the fixed uid of a list with the uid of an item in it, and getObject turns
 * such a path back into an object. The children are made once in the constructor and stay; clear
 * only empties or resets them.
 */
#include "model/show/Show.h"

#include "replication/model/QmlPath.h"

#include <QMetaType>

namespace tesmir {

Show::Show(QObject* parent)
    : TableObject(parent)
    , _trackers(new TrackerList(this))
    , _targets(new TargetList(this))
    , _users(new UserList(this))
    , _lumivexDevices(new lumivex::DeviceList(this))
    , _vorn(new Vorn(this))
    , _actionAreas(new ActionAreaList(this))
    , _actionScripts(new ActionScriptList(this))
    , _debugActions(new ActionList(this))
    , _modules(new ModuleList(this))
    , _actionGroups(new ActionGroupList(this))
    , _imuBeacons(new ImuBeaconList(this))
    , _sessionRecorder(new SessionRecorder(this))
    , _timecode(new Timecode(this))
    , _uwb(new Uwb(this))
{
    registerPathType();
    // The uid given here is the element by which a path enters the child: LUMIVEX_DEVICES_UID is
    // 4, so device 7 is at {4, 7}. The uid identifies the child, not its place in this array.
    const std::pair<ChildUid, netrep::obj::ObjectNode*> children[] = {{ACTION_AREAS_UID, _actionAreas},
        {TARGETS_UID, _targets}, {TRACKERS_UID, _trackers}, {USERS_UID, _users},
        {LUMIVEX_DEVICES_UID, _lumivexDevices}, {VORN_UID, _vorn}, {ACTION_SCRIPTS_UID, _actionScripts},
        {DEBUG_ACTIONS_UID, _debugActions}, {MODULES_UID, _modules}, {ACTION_GROUPS_UID, _actionGroups},
        {IMU_BEACONS_UID, _imuBeacons}, {SESSION_RECORDER_UID, _sessionRecorder}, {TIMECODE_UID, _timecode},
        {UWB_UID, _uwb}};
    for (const auto& [uid, child] : children)
        registerPersistentChild(uid, child);
    injectChildren();
}

// Paths handed to QML are uid vectors, read there (and by getObject) as lists.
void Show::registerPathType()
{
    // The static runs the registration once per process, however many shows are made; Qt refuses a
    // second converter for the same pair of types.
    static const bool registered = [] {
        qRegisterMetaType<QVector<uint>>();
        return QMetaType::registerConverter<QVector<uint>, QVariantList>([](const QVector<uint>& uids) {
            QVariantList list;
            list.reserve(uids.size());
            for (const uint uid : uids)
                list.append(uid);
            return list;
        });
    }();
    Q_UNUSED(registered)
}

bool Show::setShowUid(const QUuid& value)
{
    // False means the uid was already this one, and then neither a change mark nor a signal
    // follows. On a real change the mark is set before the signal.
    if (_showUuid == value)
        return false;
    _showUuid = value;
    setReplicatedAttributeChanged(INFO_GROUP);
    emit showUuidChanged();
    return true;
}

void Show::injectChildren()
{
    // Each object name is spelled like the property that exposes the child to QML.
    const std::pair<QObject*, const char*> names[] = {{_trackers, "trackers"}, {_targets, "targets"},
        {_users, "users"}, {_lumivexDevices, "lumivexDevices"}, {_vorn, "vorn"}, {_actionAreas, "actionAreas"},
        {_actionScripts, "actionScripts"}, {_debugActions, "debugActions"}, {_modules, "modules"},
        {_actionGroups, "actionGroups"}, {_imuBeacons, "imuBeacons"}, {_sessionRecorder, "sessionRecorder"},
        {_timecode, "timecode"}, {_uwb, "uwb"}};
    for (const auto& [child, name] : names)
        child->setObjectName(QString::fromLatin1(name));
    _users->onInserted(this, [this](User* user) { injectUser(user); });
    // This drops every connection from the user to the show, not just those of injectUser. Without
    // it a removed user that lives on would still announce its screens here, and one added again
    // would announce them twice.
    _users->onRemoved(this, [this](User* user, std::uint32_t) { disconnect(user, nullptr, this, nullptr); });
    _actionAreas->onInserted(this, [this](ActionArea* area) { emit actionAreaInserted(area); });
}

// Every user registered in the list, created or loaded, is announced, and so is everything
// later inserted below it. The lists below it carry their names from their making (a user's
// screens and pages may exist before it joins the list). A removed user's list signal drops
// these connections.
void Show::injectUser(User* user)
{
    // Goes out before the connections below exist, so what a listener adds to the user while
    // handling it directly is not announced by them; they cover what is inserted afterwards.
    emit userInserted(user);
    // The captured user is also the sender, so the pointer is valid whenever the function runs.
    // Giving `this` as context ends the connection with the show, and is what lets the removal
    // handler find it.
    connect(user, &User::screenInserted, this, [this, user](UserScreen* screen) { emit userScreenInserted(user, screen); });
    connect(user, &User::pageInserted, this,
        [this, user](UserScreen* screen, UserPage* page) { emit userPageInserted(user, screen, page); });
    connect(user, &User::areaInserted, this, [this, user](UserScreen* screen, UserPage* page, Area* area) {
        emit userAreaInserted(user, screen, page, area);
    });
}

// A negative uid is not rejected but wraps: -1 looks up 4294967295, and gives null unless an item
// has that uid. The other lookups convert in the same way.
User* Show::getUser(int userUid) const { return _users->item(static_cast<std::uint32_t>(userUid)); }

UserScreen* Show::getUserScreen(int userUid, int screenUid) const
{
    const User* user = getUser(userUid);
    return user ? user->screenList()->item(static_cast<std::uint32_t>(screenUid)) : nullptr;
}

UserPage* Show::getUserPage(int userUid, int screenUid, int pageUid) const
{
    const UserScreen* screen = getUserScreen(userUid, screenUid);
    return screen ? screen->pageList()->item(static_cast<std::uint32_t>(pageUid)) : nullptr;
}

Area* Show::getArea(int userUid, int screenUid, int pageUid, int areaUid) const
{
    const UserPage* page = getUserPage(userUid, screenUid, pageUid);
    return page ? page->areaList()->item(static_cast<std::uint32_t>(areaUid)) : nullptr;
}

lumivex::Device* Show::getLumivexDevice(int uid) const { return _lumivexDevices->item(static_cast<std::uint32_t>(uid)); }
Tracker* Show::getTracker(int uid) const { return _trackers->item(static_cast<std::uint32_t>(uid)); }
Target* Show::getTarget(int uid) const { return _targets->item(static_cast<std::uint32_t>(uid)); }
ActionScript* Show::getActionScript(int uid) const { return _actionScripts->item(static_cast<std::uint32_t>(uid)); }
Module* Show::getModule(int uid) const { return _modules->item(static_cast<std::uint32_t>(uid)); }
ActionGroup* Show::getActionGroup(int uid) const { return _actionGroups->item(static_cast<std::uint32_t>(uid)); }

namespace {

bool choosesDevice(std::uint32_t device, std::uint32_t chosen, const UidToUid& cameras)
{
    // The second test catches a device that is no longer the chosen one but still has a camera
    // kept under its uid. With device 3 chosen and cameras kept for 3 and 5, both 3 and 5 count,
    // and 4 does not.
    return chosen == device || cameras.entries().count(device) > 0;
}

template <class View>
bool viewChoosesDevice(const QObject* state, std::uint32_t device)
{
    // The cast gives null both for a missing state and for one of another type, so either counts
    // as not choosing the device.
    const auto* view = qobject_cast<const View*>(state);
    return view && choosesDevice(device, view->deviceUid(), view->cameraUids());
}

// The page's own choice, or a state kept by one of its areas, whatever view the area shows now.
bool pageChoosesDevice(const UserPage& page, std::uint32_t device)
{
    if (choosesDevice(device, page.deviceUid(), page.cameraUids()))
        return true;
    for (const auto& row : page.areaList()->rows()) {
        const Area& area = *row.item;
        if (viewChoosesDevice<CameraVideoView>(area.cameraVideo(), device)
            || viewChoosesDevice<ShowExplorerView>(area.showExplorer(), device))
            return true;
    }
    return false;
}

} // namespace

bool Show::refersToDevice(std::uint32_t deviceUid) const
{
    // The search stops at the first match, testing a screen's own current device before its pages.
    // Uid 0 gets no special treatment: it matches a screen whose current device uid is 0.
    for (const auto& user : _users->rows()) {
        for (const auto& screen : user.item->screenList()->rows()) {
            if (screen.item->currentLumivexDeviceUid() == deviceUid)
                return true;
            for (const auto& page : screen.item->pageList()->rows()) {
                if (pageChoosesDevice(*page.item, deviceUid))
                    return true;
            }
        }
    }
    return false;
}

Action* Show::getAction(int actionGroupUid, int actionUid) const
{
    // An action's uid is looked up only within its group, so both uids are needed to name it.
    const ActionGroup* group = getActionGroup(actionGroupUid);
    return group ? group->actions()->item(static_cast<std::uint32_t>(actionUid)) : nullptr;
}

QVector<uint> Show::getUserScreenPathVector(uint userUid, uint userScreenUid) const
{
    // Screen 1 of user 2 is {3, 2, User::SCREENS_UID, 1}. Each deeper builder appends one list uid
    // and one item uid, so a page path has six elements and an area path eight. No uid is checked,
    // and a path may name nothing.
    return {USERS_UID, userUid, User::SCREENS_UID, userScreenUid};
}

QVector<uint> Show::getUserPagePathVector(uint userUid, uint userScreenUid, uint userPageUid) const
{
    return getUserScreenPathVector(userUid, userScreenUid) << UserScreen::PAGES_UID << userPageUid;
}

QVector<uint> Show::getAreaPathVector(uint userUid, uint userScreenUid, uint userPageUid, uint areaUid) const
{
    return getUserPagePathVector(userUid, userScreenUid, userPageUid) << UserPage::AREAS_UID << areaUid;
}

QVector<uint> Show::getLumivexDevicePathVector(uint deviceUid) const { return {LUMIVEX_DEVICES_UID, deviceUid}; }

QVariant Show::getUserScreenPath(uint userUid, uint userScreenUid) const
{
    // The variant holds a QVector<uint>, not a QVariantList; reading it as a list depends on the
    // converter from registerPathType.
    return QVariant::fromValue(getUserScreenPathVector(userUid, userScreenUid));
}

QVariant Show::getUserPagePath(uint userUid, uint userScreenUid, uint userPageUid) const
{
    return QVariant::fromValue(getUserPagePathVector(userUid, userScreenUid, userPageUid));
}

QVariant Show::getAreaPath(uint userUid, uint userScreenUid, uint userPageUid, uint areaUid) const
{
    return QVariant::fromValue(getAreaPathVector(userUid, userScreenUid, userPageUid, areaUid));
}

QVariant Show::getLumivexDevicePath(uint deviceUid) const
{
    return QVariant::fromValue(getLumivexDevicePathVector(deviceUid));
}

uint Show::getActionGroupUidFromAction(Action* action) const
{
    for (const auto& group : _actionGroups->rows()) {
        for (const auto& row : group.item->actions()->rows()) {
            // Compared by address and never dereferenced, so an action that is in no group, or
            // null, simply matches nothing.
            if (row.item == action)
                return group.uid;
        }
    }
    return 0;
}

QObject* Show::getObject(const QVariant& path) const
{
    // The method is const but hands out objects that may be changed, so the show itself needs the
    // cast when the path is empty.
    auto* self = const_cast<Show*>(this);
    if (path.isNull() || !path.isValid())
        return self;
    // A value that cannot be read as a path ends here with null, unlike an empty one, which means
    // the show.
    const auto resolved = netrep::model::getPath(this, path);
    if (!resolved)
        return nullptr;
    // The cast gives null for a path that leads nowhere as well as for a node that is not a
    // QObject.
    return dynamic_cast<QObject*>(resolved->find(this));
}

void Show::clear()
{
    // Users go first, so no screen, page or area refers to a device any more by the time the
    // devices are removed. The list objects themselves stay, and with them the pointers others
    // hold and the handlers set by injectChildren.
    _users->clear();
    _trackers->clear();
    _targets->clear();
    _lumivexDevices->clear();
    // A single object and not a list, so it is put back in place rather than emptied.
    _vorn->reset();
    _actionGroups->clear();
    _debugActions->clear();
    _actionScripts->clear();
    _actionAreas->clear();
    _modules->clear();
}

} // namespace tesmir
