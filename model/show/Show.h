#pragma once

#include "tesmir/fbs/Show_generated.h"

#include "model/show/ActionAreaList.h"
#include "model/show/ActionGroupList.h"
#include "model/show/ActionList.h"
#include "model/show/ActionScriptList.h"
#include "model/show/ImuBeaconList.h"
#include "model/show/ModuleList.h"
#include "model/show/SessionRecorder.h"
#include "model/show/TargetList.h"
#include "model/show/Timecode.h"
#include "model/show/TrackerList.h"
#include "model/layout/UserList.h"
#include "model/show/Uwb.h"
#include "model/show/Vorn.h"

#include "lumivex/DeviceList.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QColor>
#include <QUuid>
#include <QVariant>
#include <QVector>
#include <QVector3D>

#include <array>
#include <cstdint>

namespace tesmir {

// The root of the show document: the show-wide settings and the fourteen fixed children
// (persistent, at local uids 1 to 14) under which everything a show file holds hangs. One
// instance lives as long as the program; a new or opened show changes it in place and is then
// repaired by sanitize. Inserted users, screens, pages and areas are announced here last.
class Show : public netrep::obj::TableObject<fbs::Show, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QString showUuid READ showUuidString NOTIFY showUuidChanged)
#include "model/show/ShowProperties.h"
    Q_PROPERTY(QObject* trackers READ trackers CONSTANT)
    Q_PROPERTY(QObject* targets READ targets CONSTANT)
    Q_PROPERTY(QObject* users READ users CONSTANT)
    Q_PROPERTY(QObject* lumivexDevices READ lumivexDevices CONSTANT)
    Q_PROPERTY(QObject* vorn READ vorn CONSTANT)
    Q_PROPERTY(QObject* actionAreas READ actionAreas CONSTANT)
    Q_PROPERTY(QObject* actionScripts READ actionScripts CONSTANT)
    Q_PROPERTY(QObject* debugActions READ debugActions CONSTANT)
    Q_PROPERTY(QObject* modules READ modules CONSTANT)
    Q_PROPERTY(QObject* actionGroups READ actionGroups CONSTANT)
    Q_PROPERTY(QObject* imuBeacons READ imuBeacons CONSTANT)
    Q_PROPERTY(QObject* sessionRecorder READ sessionRecorder CONSTANT)
    Q_PROPERTY(QObject* timecode READ timecode CONSTANT)
    Q_PROPERTY(QObject* uwb READ uwb CONSTANT)

public:
    static constexpr std::uint8_t INFO_GROUP = 0;
    static constexpr std::uint8_t ELIKO_GROUP = 1;
    static constexpr std::uint8_t STATE_GROUP = 2;
    static constexpr std::uint8_t PSN_GROUP = 3;
    static constexpr std::uint8_t LUMIVEX_GROUP = 4;
    static constexpr std::uint8_t TARGET_PATCHER_GROUP = 5;
    static constexpr std::uint8_t SIMULATOR_GROUP = 6;
    static constexpr std::uint8_t WAYFELL_GROUP = 7;
    static constexpr const char* IDENTIFIER = "TSHW";

    // The local uids of the fixed children.
    enum ChildUid : std::uint32_t {
        TARGETS_UID = 1,
        TRACKERS_UID = 2,
        USERS_UID = 3,
        LUMIVEX_DEVICES_UID = 4,
        VORN_UID = 5,
        ACTION_AREAS_UID = 6,
        ACTION_SCRIPTS_UID = 7,
        DEBUG_ACTIONS_UID = 8,
        MODULES_UID = 9,
        ACTION_GROUPS_UID = 10,
        IMU_BEACONS_UID = 11,
        SESSION_RECORDER_UID = 12,
        TIMECODE_UID = 13,
        UWB_UID = 14,
    };

    explicit Show(QObject* parent = nullptr);

    // Makes the uid vectors of the path builders readable as lists; the constructor calls it.
    static void registerPathType();

    QUuid showUuid() const { return _showUuid; }
    QString showUuidString() const { return _showUuid.toString(); }
    bool setShowUid(const QUuid& value);

    TrackerList* trackerList() const { return _trackers; }
    TargetList* targetList() const { return _targets; }
    UserList* userList() const { return _users; }
    lumivex::DeviceList* lumivexDeviceList() const { return _lumivexDevices; }
    Vorn* vornObject() const { return _vorn; }
    ActionAreaList* actionAreaList() const { return _actionAreas; }
    ActionScriptList* actionScriptList() const { return _actionScripts; }
    ActionList* debugActionList() const { return _debugActions; }
    ModuleList* moduleList() const { return _modules; }
    ActionGroupList* actionGroupList() const { return _actionGroups; }
    ImuBeaconList* imuBeaconList() const { return _imuBeacons; }
    SessionRecorder* sessionRecorderObject() const { return _sessionRecorder; }
    Timecode* timecodeObject() const { return _timecode; }
    Uwb* uwbObject() const { return _uwb; }

    QObject* trackers() const { return _trackers; }
    QObject* targets() const { return _targets; }
    QObject* users() const { return _users; }
    QObject* lumivexDevices() const { return _lumivexDevices; }
    QObject* vorn() const { return _vorn; }
    QObject* actionAreas() const { return _actionAreas; }
    QObject* actionScripts() const { return _actionScripts; }
    QObject* debugActions() const { return _debugActions; }
    QObject* modules() const { return _modules; }
    QObject* actionGroups() const { return _actionGroups; }
    QObject* imuBeacons() const { return _imuBeacons; }
    QObject* sessionRecorder() const { return _sessionRecorder; }
    QObject* timecode() const { return _timecode; }
    QObject* uwb() const { return _uwb; }

    // Calls `function` with every page of every screen of every user, each list in uid order.
    template <class Function>
    void forEachUserPage(Function function) const
    {
        for (const auto& user : _users->rows())
            for (const auto& screen : user.item->screenList()->rows())
                for (const auto& page : screen.item->pageList()->rows())
                    function(*page.item);
    }

    // Lookups by local uid; null when any level is missing.
    User* getUser(int userUid) const;
    UserScreen* getUserScreen(int userUid, int screenUid) const;
    UserPage* getUserPage(int userUid, int screenUid, int pageUid) const;
    Area* getArea(int userUid, int screenUid, int pageUid, int areaUid) const;
    lumivex::Device* getLumivexDevice(int uid) const;
    Tracker* getTracker(int uid) const;
    Target* getTarget(int uid) const;
    ActionScript* getActionScript(int uid) const;
    Module* getModule(int uid) const;
    ActionGroup* getActionGroup(int uid) const;
    Action* getAction(int actionGroupUid, int actionUid) const;

    // Whether a screen, page or area view of any user chooses this device, or keeps the camera
    // chosen for it.
    bool refersToDevice(std::uint32_t deviceUid) const;

    // Paths from the show down to an object, built without looking it up.
    QVector<uint> getUserScreenPathVector(uint userUid, uint userScreenUid) const;
    QVector<uint> getUserPagePathVector(uint userUid, uint userScreenUid, uint userPageUid) const;
    QVector<uint> getAreaPathVector(uint userUid, uint userScreenUid, uint userPageUid, uint areaUid) const;
    QVector<uint> getLumivexDevicePathVector(uint deviceUid) const;

    // The administrator password that sanitising gives a user 1 it creates or that has none; a
    // setting of the program, never part of a show. Only its hash is kept; empty sets none.
    void setDefaultAdminPassword(const QString& clear);

    // Empties the document for a new show; the IMU beacons, recorder, timecode, UWB system and
    // every setting stay.
    void clear();

    // The repair every opened or new show goes through (each step public for its tests).
    void sanitize();
    void generateShowUuid();
    void sanitizeUsers();
    void sanitizeUser(User* user);
    void sanitizeUserScreen(UserScreen* screen);
    void sanitizeUserPage(UserPage* page);
    void sanitizeArea(Area* area);
    void sanitizeUserTheme(UserTheme* theme);
    void sanitizeTrackers();
    void sanitizeTargets();
    void sanitizeDebugActions();
    void sanitizeLumivexDevices();
    void sanitizeModules();
    void sanitizeActions();

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

public slots:
    QVariant getUserScreenPath(uint userUid, uint userScreenUid) const;
    QVariant getUserPagePath(uint userUid, uint userScreenUid, uint userPageUid) const;
    QVariant getAreaPath(uint userUid, uint userScreenUid, uint userPageUid, uint areaUid) const;
    QVariant getLumivexDevicePath(uint deviceUid) const;
    // The uid of the first group (in uid order) whose actions hold `action`; 0 for none.
    uint getActionGroupUidFromAction(tesmir::Action* action) const;
    // A null or empty path is the show itself; a path that names no object gives null.
    QObject* getObject(const QVariant& path) const;
    void pushFullScreenView(int userUid, int userScreenUid, int fullScreenView);
    void popFullScreenView(int userUid, int userScreenUid);
    void start() {}
    void stop() {}

signals:
    void showUuidChanged();
    void userInserted(tesmir::User* user);
    void userScreenInserted(tesmir::User* user, tesmir::UserScreen* screen);
    void userPageInserted(tesmir::User* user, tesmir::UserScreen* screen, tesmir::UserPage* page);
    void userAreaInserted(tesmir::User* user, tesmir::UserScreen* screen, tesmir::UserPage* page, tesmir::Area* area);
    void actionAreaInserted(tesmir::ActionArea* area);
    void forceReloadPlaybackElikoFile();
    void removeElikoTags();
    void removeElikoAnchors();

protected:
    bool flatbuffersReadTable(const fbs::Show& table, const netrep::Flags& flags) override;

private:
    void injectChildren();
    void injectUser(User* user);

    void readInfo(const fbs::ShowInfo& table);
    void readEliko(const fbs::ShowEliko& table);
    void readState(const fbs::ShowState& table);
    void readPsn(const fbs::ShowPSN& table);
    void readLumivex(const fbs::ShowLumivex& table);
    void readTargetPatcher(const fbs::ShowTargetPatcher& table);
    void readSimulator(const fbs::ShowSimulator& table);
    void readWayfell(const fbs::ShowWayfell& table);

    QUuid _showUuid;
    QString _defaultAdminPasswordHash;
    TrackerList* _trackers;
    TargetList* _targets;
    UserList* _users;
    lumivex::DeviceList* _lumivexDevices;
    Vorn* _vorn;
    ActionAreaList* _actionAreas;
    ActionScriptList* _actionScripts;
    ActionList* _debugActions;
    ModuleList* _modules;
    ActionGroupList* _actionGroups;
    ImuBeaconList* _imuBeacons;
    SessionRecorder* _sessionRecorder;
    Timecode* _timecode;
    Uwb* _uwb;
};

} // namespace tesmir
