/*
 * Builds the application object that the QML cases run against, fills its show with known content
 * and lets the cases act on it and inspect it. FrontEndQmlSetup creates the fixture in
 * registerTypes(), then calls prepare() and reset() on it for an engine. What a case can check
 * afterwards comes from three records: Qt's messages in a file-level list, logger lines in _log
 * and links in _openedUrls; reset() empties all three. path() looks objects up by the uids that
 * reset() inserts, so the two must change together.
 */
#include "FrontEndFixture.h"

#include "app/FrontEnd.h"
#include "app/Station.h"
#include "controllers/ShowController.h"
#include "lumivex/CameraList.h"
#include "lumivex/DeviceList.h"
#include "model/show/Action.h"
#include "model/show/ImuBeaconList.h"
#include "model/show/ActionAreaList.h"
#include "model/show/ActionGroupList.h"
#include "model/show/ActionList.h"
#include "model/show/ActionParamList.h"
#include "model/show/ActionScriptList.h"
#include "model/layout/AreaList.h"
#include "model/layout/AreaViewUid.h"
#include "model/show/ModuleBuiltInUid.h"
#include "model/show/ModuleList.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "model/layout/UserList.h"
#include "model/layout/UserPageList.h"
#include "model/layout/UserReference.h"
#include "model/layout/UserScreenList.h"
#include "replication/model/QmlPath.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QSettings>

namespace tesmir::test {

namespace {

// Kept at file level because Qt takes a plain function as message handler, so recordMessage() has
// no fixture to write to.
QStringList recordedMessages;
// Null until the first prepare(), so it also tells whether recordMessage() is installed.
QtMessageHandler previousHandler = nullptr;

} // namespace

FrontEndFixture::FrontEndFixture(const EngineSlots& places)
{
    // reset() hashes a password for both users on each run, so the cost is lowered before the
    // first hash is made.
    PasswordHasher::setCost(PasswordHasher::minimumCost());
    // _home is declared before _application, so it is constructed before the application and
    // destroyed after it.
    _application = std::make_unique<Application>(places);
    _application->registerToQml();
    registerFrontEndQmlTypes();
    loadFrontEndResources();
    // Links of these schemes go to openUrl() and end up in openedUrls() instead of opening a
    // browser or mail program. Qt finds the slot by this name at run time, so renaming it compiles
    // but breaks the recording.
    for (const char* scheme : {"https", "mailto"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

FrontEndFixture::~FrontEndFixture()
{
    // The handlers are registered for the whole process, so they are removed while the object they
    // call still exists.
    for (const char* scheme : {"https", "mailto"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void FrontEndFixture::prepare(QQmlEngine* engine)
{
    registerImageProviders(*_application, *engine);
    // Image providers belong to one engine, but the message handler serves the process and is
    // installed once. A second installation would return recordMessage() as the previous handler,
    // and it would then call itself without end.
    if (!previousHandler)
        previousHandler = qInstallMessageHandler(&FrontEndFixture::recordMessage);
}

void FrontEndFixture::recordMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    recordedMessages << message;
    // Passing the message on keeps the output that the earlier handler gives.
    previousHandler(type, context, message);
}

void FrontEndFixture::reset()
{
    Show* show = _application->showObject();
    Station* station = _application->stationObject();
    // No fixture user has uid 0, so the station refers to none of them while the list is emptied
    // and refilled; user 1 is set again near the end.
    station->userReference()->setRefId(0);
    // The lists filled below are emptied first, so the fixed uids are inserted anew and nothing a
    // case added to them stays.
    show->userList()->clear();
    show->targetList()->clear();
    show->lumivexDeviceList()->clear();
    show->actionAreaList()->clear();
    show->moduleList()->clear();
    show->debugActionList()->clear();
    show->imuBeaconList()->clear();
    show->actionGroupList()->clear();
    show->actionScriptList()->clear();
    const std::pair<uint, const char*> users[] = {{1, "admin"}, {2, "operator"}};
    for (const auto& [uid, name] : users) {
        User* user = show->userList()->insert(uid);
        user->setName(QString::fromLatin1(name));
        user->setPasswordHash(PasswordHasher::hash(QString::fromLatin1(ADMIN_PASSWORD)));
        UserScreen* screen = user->screenList()->insert(1);
        Area* area = screen->pageList()->insert(1)->areaList()->insert(1);
        // The view id is set before the spawn, which works on the area's current view.
        // path("ShowExplorerView") later reads showExplorer() from this area.
        area->setViewId(AreaViewUid::ShowExplorerView);
        area->spawnBackendForCurrentView();
        screen->setCurrentPageUid(1);
        screen->setFullScreenView(2);
    }
    // Uid, name, manual flag and prediction in milliseconds; -1 means no prediction, while 0 is a
    // real one.
    const std::tuple<uint, const char*, bool, int> targets[] = {
        {1, "Lead", true, -1}, {2, "Chorus", false, 0}, {3, "Dancer", true, 50}};
    for (const auto& [uid, name, manual, prediction] : targets) {
        Target* target = show->targetList()->insert(uid);
        target->setName(QString::fromLatin1(name));
        target->setManual(manual);
        target->setPrediction(prediction);
    }
    lumivex::Device* device = show->lumivexDeviceList()->insert(1);
    device->setName(QStringLiteral("Left rig"));
    device->setAddress(QStringLiteral("10.0.0.7"));
    // Position runs against uid: camera 2 at x = 1 lies left of camera 1 at x = 2, so ordering by
    // position gives 2, 1 and ordering by uid gives 1, 2.
    device->cameras()->insert(1)->setIntrinsicPosition({2, 0, 0});
    device->cameras()->insert(2)->setIntrinsicPosition({1, 0, 0});
    lumivex::Device* right = show->lumivexDeviceList()->insert(2);
    right->setName(QStringLiteral("Right rig"));
    right->setAddress(QStringLiteral("10.0.0.8"));
    show->actionAreaList()->insert(1)->setName(QStringLiteral("Stage"));
    Module* module = show->moduleList()->insert(1);
    module->setName(QStringLiteral("Console"));
    module->setPluginUid(static_cast<quint32>(ModuleBuiltInUid::Osc));
    // The uids leave out 2, so the second script is uid 3 and a mix-up of uid and position shows.
    const std::tuple<uint, const char*, const char*, const char*> scripts[] = {
        {1, "Follow", "OSC", "Sends the lead's position"}, {3, "Blink", "Tesmir", "Flashes on entry"}};
    for (const auto& [uid, name, category, description] : scripts) {
        ActionScript* script = show->actionScriptList()->insert(uid);
        script->setName(QString::fromLatin1(name));
        script->setCategory(QString::fromLatin1(category));
        script->setDescription(QString::fromLatin1(description));
        script->setScript(QStringLiteral("action.onUpdate(function () {\n})\n"));
    }
    ActionGroup* stage = show->actionGroupList()->insert(2);
    stage->setName(QStringLiteral("Stage"));
    // The last value is the uid of a script inserted above: "Spot" uses "Follow" (1), "Fade" uses
    // "Blink" (3).
    const std::tuple<uint, const char*, uint> actions[] = {{1, "Spot", 1}, {4, "Fade", 3}};
    for (const auto& [uid, name, scriptUid] : actions) {
        Action* action = stage->actions()->insert(uid);
        action->setName(QString::fromLatin1(name));
        action->setScriptUid(scriptUid);
    }
    show->actionGroupList()->insert(5)->setName(QStringLiteral("Spare"));
    Action* liveTest = show->debugActionList()->insert(1);
    liveTest->params()->insert(1);
    liveTest->resetScriptError();
    ImuBeacon* beacon = show->imuBeaconList()->insert(1);
    beacon->setIdentifier(0xABCDEF);
    // These readings are exact in binary (9.8125 is 157/16), so they widen from float to QML's
    // double without rounding and can be compared for equality.
    beacon->setAccelerometer({0.5F, -1.25F, 9.8125F});
    beacon->setGravity({0, 0, 9.8125F});
    beacon->setGyroscope({0.125F, 0, -0.25F});
    beacon->setLinearAcceleration({1, 2, 3});
    beacon->setRotationVector({0, 0.5F, 1});
    // The Show and Station objects outlive a reset, so flags a case may have changed are set back
    // one by one.
    show->setEnableOsselSimulator(false);
    show->setEnableVornSimulator(false);
    show->setAdmin(true);
    show->setEnabled(true);
    station->setIsMaster(true);
    station->setShowPath({});
    station->userReference()->setRefId(1);
    // Histories and records are emptied last, so what the rebuilding above left in them does not
    // count towards the next case.
    _application->showControllerObject()->doForeach([](ShowCommandStack& stack) { stack.clear(); });
    _log.clear();
    recordedMessages.clear();
    _openedUrls.clear();
}

void FrontEndFixture::logIn(uint userUid)
{
    // Sets the reference directly, with no password check.
    _application->stationObject()->userReference()->setRefId(userUid);
}

void FrontEndFixture::setMaster(bool master)
{
    _application->stationObject()->setIsMaster(master);
}

void FrontEndFixture::addScreen(uint userUid, uint screenUid)
{
    // The user must already exist, as 1 and 2 do after reset(). The new screen gets no page or
    // area here, unlike those of reset().
    _application->showObject()->userList()->item(userUid)->screenList()->insert(screenUid);
}

void FrontEndFixture::setScriptError(QObject* action, const QString& name, const QString& message, int line)
{
    // QML hands over a plain QObject; one that is not an Action, or null, is ignored.
    if (auto* found = qobject_cast<Action*>(action))
        found->setScriptError(name, message, line, {});
}

QObject* FrontEndFixture::addParam(QObject* owner, uint uid, int type, const QString& name, bool secret)
{
    // Actions keep their parameters in params() and modules in properties(), both of the same list
    // type. Another kind of owner, or null, yields null and changes nothing.
    ActionParamList* params = nullptr;
    if (auto* action = qobject_cast<Action*>(owner))
        params = action->params();
    else if (auto* module = qobject_cast<Module*>(owner))
        params = module->properties();
    if (!params)
        return nullptr;
    ActionParam* param = params->insert(uid);
    param->setName(name);
    param->setType(type);
    param->setSecret(secret);
    return param;
}

bool FrontEndFixture::setFileAge(const QString& path, int seconds) const
{
    QFile file(path);
    // setFileTime() needs an open file, and ReadWrite opens without truncating, so the content
    // survives. A missing file is created; 3600 seconds dates it one hour back.
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(QDateTime::currentDateTime().addSecs(-seconds), QFileDevice::FileModificationTime);
}

void FrontEndFixture::setShowPath(const QString& path)
{
    _application->stationObject()->setShowPath(path);
}

int FrontEndFixture::undoCount(uint userUid) const
{
    // A user without a stack counts as having nothing to undo.
    const ShowCommandStack* stack = _application->showControllerObject()->getUserStack(userUid);
    return stack ? stack->index() : 0;
}

QString FrontEndFixture::undoText(uint userUid) const
{
    const ShowCommandStack* stack = _application->showControllerObject()->getUserStack(userUid);
    return stack ? stack->undoText() : QString();
}

void FrontEndFixture::announceDevice(uint deviceUid)
{
    // Emits the detection signal alone; the device is not added to the show's list here.
    emit _application->lumivexDeviceDetected(deviceUid);
}

void FrontEndFixture::addDevices(uint first, uint count)
{
    // addDevices(3, 2) inserts uids 3 and 4, and a count of 0 inserts nothing. Uids 1 and 2 are
    // taken after reset().
    for (uint uid = first; uid < first + count; ++uid)
        _application->showObject()->lumivexDeviceList()->insert(uid)->setAddress(QStringLiteral("10.0.1.%1").arg(uid));
}

QVariant FrontEndFixture::path(const QString& name) const
{
    Show* show = _application->showObject();
    // Looked up afresh on each call, since reset() replaces the list items. The fixed uids must
    // still be present, because the chained lookups use their results directly.
    const netrep::obj::ObjectNode* found = nullptr;
    if (name == QLatin1String("Show"))
        found = show;
    else if (name == QLatin1String("ImuBeaconList"))
        found = show->imuBeaconList();
    else if (name == QLatin1String("ActionAreaList"))
        found = show->actionAreaList();
    else if (name == QLatin1String("LumivexDevice"))
        found = show->lumivexDeviceList()->item(1);
    else if (name == QLatin1String("LumivexDevice2"))
        found = show->lumivexDeviceList()->item(2);
    else if (name == QLatin1String("LumivexCamera"))
        found = show->lumivexDeviceList()->item(1)->cameras()->item(1);
    else if (name == QLatin1String("Target"))
        found = show->targetList()->item(1);
    else if (name == QLatin1String("ActionArea"))
        found = show->actionAreaList()->item(1);
    else if (name == QLatin1String("ActionParam"))
        found = show->debugActionList()->item(1)->params()->item(1);
    else if (name == QLatin1String("ShowExplorerView"))
        found = dynamic_cast<const netrep::obj::ObjectNode*>(
            show->userList()->item(1)->screenList()->item(1)->pageList()->item(1)->areaList()->item(1)->showExplorer());
    else if (name == QLatin1String("UserPage"))
        found = show->userList()->item(1)->screenList()->item(1)->pageList()->item(1);
    else if (name == QLatin1String("UserScreen"))
        found = show->userList()->item(1)->screenList()->item(1);
    // The path runs from the show down to the object; an unknown name gives an invalid QVariant.
    return found ? netrep::model::getPathBetweenObjects(show, found) : QVariant();
}

QStringList FrontEndFixture::logLines() const
{
    // Qt's messages come first and the loggers' lines after them, so the order across the two
    // sources is not the order in time.
    QStringList lines = recordedMessages;
    for (const std::string& line : _log.lines())
        lines << QString::fromStdString(line);
    return lines;
}

QVariant FrontEndFixture::setting(const QString& key) const
{
    // A new QSettings reads the application's default store; a key that was not set gives an
    // invalid QVariant.
    return QSettings().value(key);
}

} // namespace tesmir::test
