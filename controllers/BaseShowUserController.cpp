/*
 * Turns calls that carry a path and plain values into undoable commands on one user's command
 * stack. A slot checks its values where needed, resolves the path against the stack's root, builds
 * a command or a macro and hands it to push, which takes ownership. The stack comes from the
 * controller by user uid and is looked up again when either changes; without a stack, edits do
 * nothing. Resizes made during a split-handle drag take another way: they gather in _pendingDrag
 * between begin and end and reach the stack as one step.
 */
#include "controllers/BaseShowUserController.h"

#include "commands/AreaListMergeArea.h"
#include "commands/AreaListSplitAreaMergeableWithDrag.h"
#include "commands/LumivexCameraClearMaskCommand.h"
#include "commands/LumivexCameraDrawLineMaskCommand.h"
#include "commands/generated/AreaCommands.h"
#include "commands/generated/CameraVideoViewCommands.h"
#include "commands/generated/LumivexCameraCommands.h"
#include "commands/generated/MethodCommands.h"
#include "commands/generated/ShowExplorerViewCommands.h"
#include "commands/generated/TargetCommands.h"
#include "commands/generated/UserScreenCommands.h"
#include "controllers/ShowController.h"
#include "lumivex/Camera.h"
#include "model/layout/FullScreenView.h"
#include "model/layout/PasswordHasher.h"
#include "model/show/ModuleList.h"
#include "model/show/OscNameOwner.h"
#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "replication/command/MacroCommand.h"
#include "replication/command/UniqueCommand.h"
#include "replication/model/QmlPath.h"

#include <QCoreApplication>
#include <QJSValue>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tesmir {

namespace {

// Gives the log lines a plain address, since the formatting library prints only void pointers.
const void* address(const QObject* object)
{
    return static_cast<const void*>(object);
}

} // namespace

BaseShowUserController::BaseShowUserController(QObject* parent)
    : QObject(parent)
{
    // The signal itself drives the lookup, so a new uid switches the stack without setUserUid
    // having to know about stacks.
    connect(this, &BaseShowUserController::userUidChanged, this, &BaseShowUserController::findStackInController);
}

BaseShowUserController::~BaseShowUserController() = default;

bool BaseShowUserController::setUserUid(int userUid)
{
    if (userUid == _userUid)
        return false;
    // Stored before the signal, because findStackInController reads the member and not the
    // signal's argument.
    _userUid = userUid;
    emit userUidChanged(userUid);
    return true;
}

void BaseShowUserController::setController(ShowController* controller)
{
    if (controller == _controller)
        return;
    // Has to run while _controller is still the old one: it cuts the connections to that
    // controller's stack list and drops its stack.
    disconnectFromController();
    _controller = controller;
    connectToController();
    emit controllerChanged();
}

void BaseShowUserController::setStack(ShowCommandStack* stack)
{
    if (stack == _stack)
        return;
    // Without this a former stack would go on sending its undo, redo and refusal signals through
    // this object.
    if (_stack)
        disconnect(_stack, nullptr, this, nullptr);
    _stack = stack;
    if (_stack) {
        connect(_stack, &QUndoStack::canRedoChanged, this, &BaseShowUserController::canRedoChanged);
        connect(_stack, &QUndoStack::canUndoChanged, this, &BaseShowUserController::canUndoChanged);
        connect(_stack, &netrep::command::Stack::stepRefused, this, &BaseShowUserController::refused);
    }
    // Sent on each switch, even to no stack, because the new stack signals only its own later
    // changes. _stack is already set, so listeners that ask back get the new state.
    emit canUndoChanged();
    emit canRedoChanged();
}

// Resolves a path without the remembered last path, neither using nor changing it, unlike
// resolve().
std::optional<netrep::obj::Path> BaseShowUserController::getPath(const QVariant& path) const
{
    if (!_stack)
        return std::nullopt;
    return netrep::model::getPath(_stack->root(), path);
}

// Returns compact JSON for a non-empty map, for example {"a":1}. A script value is converted to a
// plain one first; lists, numbers and empty maps give an empty string.
QString BaseShowUserController::getJson(const QVariant& value)
{
    const QVariant plain = value.userType() == qMetaTypeId<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
    if (plain.type() != QVariant::Map)
        return {};
    const QVariantMap map = plain.toMap();
    if (map.isEmpty())
        return {};
    return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(map)).toJson(QJsonDocument::Compact));
}

// Takes ownership in every case: the command is deleted here when there is no stack, otherwise it
// passes to the stack. Callers must not touch it afterwards.
void BaseShowUserController::push(netrep::command::Command* command)
{
    std::unique_ptr<netrep::command::Command> owned(command);
    if (!owned || !_stack)
        return;
    // Comes first so that both the log line and the stack see the command as this call leaves it.
    _stack->keepSecretsOut(owned.get());
    // The undo text is made into a line only when it is written.
    if (Logger::CONTROLLER->should_log(spdlog::level::debug))
        Logger::CONTROLLER->debug("[{}] Exec {}", address(this), owned->text().toStdString());
    _stack->push(owned.release());
}

bool BaseShowUserController::hasAuthority() const
{
    return _stack && _stack->hasAuthority();
}

// Resolves a path for an edit, passing the last path that worked as a further argument, and
// remembers the result. A failure leaves _lastPath alone and is only logged at debug level; no
// refused signal is sent. A result also proves that _stack is set, which callers rely on when they
// use its root.
std::optional<netrep::obj::Path> BaseShowUserController::resolve(const char* slot, const QVariant& path)
{
    if (!_stack)
        return std::nullopt;
    auto resolved = netrep::model::getPath(_stack->root(), path, _lastPath);
    if (resolved)
        _lastPath = *resolved;
    else
        Logger::CONTROLLER->debug("[{}] {}: the path names no object, nothing is edited", address(this), slot);
    return resolved;
}

bool BaseShowUserController::inAdminMode(const char* slot) const
{
    // Refusal needs a Show at the root with admin off. Without a stack the answer is true, and
    // push then drops the command.
    const auto* show = _stack ? dynamic_cast<const Show*>(_stack->root()) : nullptr;
    if (!show || show->admin())
        return true;
    Logger::CONTROLLER->warn("[{}] Refused {}: the show is not in admin mode", address(this), slot);
    return false;
}

// An empty refusal means that the name is accepted; any other text is logged and sent to the user
// as it is.
bool BaseShowUserController::acceptName(const char* slot, const QString& refusal)
{
    if (refusal.isEmpty())
        return true;
    Logger::CONTROLLER->warn("[{}] Refused {}: {}", address(this), slot, refusal.toStdString());
    emit refused(refusal);
    return false;
}

QString BaseShowUserController::targetNameRefusal(const QString& name, uint uid) const
{
    // The empty path stands for the root, here the Show itself. Without one the name is checked
    // against no list.
    const auto* show = objectAt<Show>(QVariantList{});
    return Target::nameRefusal(name, show ? show->targetList() : nullptr, uid);
}

QString BaseShowUserController::moduleNameRefusal(const QString& name, uint uid) const
{
    const auto* show = objectAt<Show>(QVariantList{});
    return Module::nameRefusal(name, show ? show->moduleList() : nullptr, uid);
}

QString BaseShowUserController::freeTargetName(const QString& name) const
{
    const auto* show = objectAt<Show>(QVariantList{});
    // With no show there is no list to compare with, so the name comes back unchanged.
    return show ? freeOscName(*show->targetList(), name) : name;
}

QString BaseShowUserController::freeModuleName(const QString& name) const
{
    const auto* show = objectAt<Show>(QVariantList{});
    return show ? freeOscName(*show->moduleList(), name) : name;
}

// Has three outcomes that callers must tell apart: an empty string for an empty password, the hash
// for any other, and no value when hashing failed and the edit has to be dropped.
std::optional<QString> BaseShowUserController::storedPassword(const char* slot, const QString& clear) const
{
    if (clear.isEmpty())
        return QString();
    QString stored = PasswordHasher::hash(clear);
    if (stored.isEmpty()) {
        Logger::CONTROLLER->warn("[{}] {}: the password could not be hashed, nothing is edited", address(this), slot);
        return std::nullopt;
    }
    return stored;
}

bool BaseShowUserController::isPort(const char* slot, int value) const
{
    if (value >= 0 && value <= std::numeric_limits<quint16>::max())
        return true;
    Logger::CONTROLLER->warn("[{}] Refused {}: {} is no port (0 to 65535)", address(this), slot, value);
    return false;
}

void BaseShowUserController::refuseNonFinite(const char* slot)
{
    Logger::CONTROLLER->warn("[{}] Refused {}: a number is infinite or NaN", address(this), slot);
    emit refused(tr("A number too large, or not a number, is refused"));
}

// Reports the first value that does not fit a float and does nothing when all fit. For 1, 1e39 and
// NaN, only 1e39 is named, as too large a number.
void BaseShowUserController::refuseUnfit(const char* slot, std::initializer_list<double> values)
{
    const double* unfit = std::find_if_not(values.begin(), values.end(), &common::qt::fitsFloat);
    if (unfit == values.end())
        return;
    Logger::CONTROLLER->warn("[{}] Refused {}: {} does not fit a float", address(this), slot, *unfit);
    const QString number = QString::number(*unfit);
    emit refused(std::isnan(*unfit) ? tr("%1 is not a number").arg(number) : tr("%1 is too large a number").arg(number));
}

void BaseShowUserController::undo()
{
    if (_stack)
        _stack->undo();
}

void BaseShowUserController::redo()
{
    if (_stack)
        _stack->redo();
}

void BaseShowUserController::clear()
{
    if (_stack)
        _stack->clear();
}

void BaseShowUserController::beginDragSplitHandle(std::uint32_t dragUid)
{
    if (_pendingDrag) {
        Logger::CONTROLLER->error("[{}] begin macro while old macro is not done yet", address(this));
        // Drops the unfinished drag together with the resizes gathered in it; they never reach the
        // stack.
        _pendingDrag.reset();
    }
    _pendingDrag = std::make_unique<command::AreaListAreaDragMacro>(
        QCoreApplication::translate("QObject", "Drag Split Handle to resize Areas"));
    // A dragUid of 0 means that the drag has no uid, so no such child is added. Otherwise the
    // macro owns the child through the parent pointer.
    if (dragUid != 0)
        new netrep::command::UniqueCommand(dragUid, _pendingDrag.get());
}

void BaseShowUserController::dragSplitHandleMacroPartResizeArea(const netrep::obj::Path& areaPath, const QRect& area)
{
    // During a drag the pending macro becomes the parent, so the resize waits there and is owned
    // by it. Outside a drag the parent is null and the resize is pushed on its own.
    auto* resize = new command::SetAreaArea(areaPath, area, _pendingDrag.get());
    resize->mergeable = true;
    if (!_pendingDrag)
        push(resize);
}

void BaseShowUserController::endDragSplitHandle()
{
    // release() empties _pendingDrag as it hands the macro over, so a second end without a begin
    // does nothing.
    if (_pendingDrag)
        push(_pendingDrag.release());
}

// Takes a path already resolved and checks nothing itself; the overload with a QVariant path
// checks the position and resolves first.
void BaseShowUserController::areaListSplitArea(
    const netrep::obj::Path& path, uint areaUid, bool horizontal, double position)
{
    push(new command::AreaListSplitArea(path, areaUid, horizontal, position));
}

void BaseShowUserController::areaListSplitAreaMergeableWithDrag(
    const netrep::obj::Path& path, uint areaUid, bool horizontal, double position, uint dragUid)
{
    auto* split = new command::AreaListSplitAreaMergeableWithDrag(path, areaUid, horizontal, position);
    // Set before the push, since the command belongs to the stack after it.
    split->setDragUid(dragUid);
    push(split);
}

void BaseShowUserController::areaListMergeArea(const netrep::obj::Path& path, uint areaUidFrom, uint areaUidTo)
{
    push(new command::AreaListMergeArea(path, areaUidFrom, areaUidTo));
}

// Puts both selections into one macro, so that a single undo brings back the former device and
// camera together. The macro owns the two commands made with it as parent.
template <class DeviceCommand, class CameraCommand>
void BaseShowUserController::selectDeviceAndCamera(const netrep::obj::Path& path, uint deviceUid, uint cameraUid)
{
    auto* macro = new netrep::command::MacroCommand();
    new DeviceCommand(path, deviceUid, macro);
    new CameraCommand(path, cameraUid, macro);
    push(macro);
}

void BaseShowUserController::cameraVideoViewSelectDeviceAndCameraMacroCommand(
    const netrep::obj::Path& path, uint deviceUid, uint cameraUid)
{
    selectDeviceAndCamera<command::SetCameraVideoViewDeviceUid, command::SetCameraVideoViewCameraUid>(
        path, deviceUid, cameraUid);
}

void BaseShowUserController::showExplorerViewSelectDeviceAndCameraMacroCommand(
    const netrep::obj::Path& path, uint deviceUid, uint cameraUid)
{
    selectDeviceAndCamera<command::SetShowExplorerViewDeviceUid, command::SetShowExplorerViewCameraUid>(
        path, deviceUid, cameraUid);
}

void BaseShowUserController::setLumivexCameraRoi(const QVariant& path, double x, double y, double width, double height)
{
    const char* slot = "setLumivexCameraRoi";
    // Tested before the path is resolved, so refused numbers also leave the remembered path
    // unchanged.
    if (!fitsFloat(slot, x, y, width, height))
        return;
    if (auto resolved = resolve(slot, path)) {
        // Four commands in one macro: the rectangle changes and is undone as a whole, never one
        // side at a time.
        auto* macro = new netrep::command::MacroCommand(QStringLiteral("Set Camera ROI"));
        new command::SetLumivexCameraAesRoiX(*resolved, float(x), macro);
        new command::SetLumivexCameraAesRoiY(*resolved, float(y), macro);
        new command::SetLumivexCameraAesRoiWidth(*resolved, float(width), macro);
        new command::SetLumivexCameraAesRoiHeight(*resolved, float(height), macro);
        push(macro);
    }
}

void BaseShowUserController::setLumivexCameraStaticAgc(const QVariant& path, double lowerBound, double upperBound)
{
    const char* slot = "setLumivexCameraStaticAgc";
    if (!fitsFloat(slot, lowerBound, upperBound))
        return;
    if (auto resolved = resolve(slot, path)) {
        auto* macro = new netrep::command::MacroCommand(QStringLiteral("Set Camera Static AGC"));
        // Switching to static mode is part of the same step as the bounds, so one undo takes back
        // all three.
        new command::SetLumivexCameraAgcStatic(*resolved, true, macro);
        new command::SetLumivexCameraAgcLowerBound(*resolved, float(lowerBound), macro);
        new command::SetLumivexCameraAgcUpperBound(*resolved, float(upperBound), macro);
        push(macro);
    }
}

void BaseShowUserController::lumivexCameraAutoCalibrateStaticAgc(const QVariant& path)
{
    const char* slot = "lumivexCameraAutoCalibrateStaticAgc";
    auto resolved = resolve(slot, path);
    // The camera object itself is needed for measuring, so a path that leads to something else
    // ends here without an edit.
    auto* camera = resolved ? resolved->find<lumivex::Camera>(_stack->root()) : nullptr;
    if (!camera)
        return;
    // The camera measures; the measure then goes through the stack like any edit.
    const lumivex::Camera::StaticAgcBounds bounds = camera->measureStaticAgc();
    if (!bounds.refusal.isEmpty()) {
        emit refused(bounds.refusal);
        return;
    }
    // An unchanged result is told to the user instead of pushing a step that would undo to the
    // same values.
    if (bounds.lower == camera->agcLowerBound() && bounds.upper == camera->agcUpperBound()) {
        emit refused(tr("The AGC bounds already fit this picture"));
        return;
    }
    // Only the two bounds are edited; the static mode flag is left as it is.
    auto* macro = new netrep::command::MacroCommand(QStringLiteral("Auto Calibrate Camera AGC"));
    new command::SetLumivexCameraAgcLowerBound(*resolved, bounds.lower, macro);
    new command::SetLumivexCameraAgcUpperBound(*resolved, bounds.upper, macro);
    push(macro);
}

void BaseShowUserController::patchTarget(const QVariant& path, bool manual, uint trackerUid)
{
    auto resolved = resolve("patchTarget", path);
    auto* target = resolved ? resolved->find<Target>(_stack->root()) : nullptr;
    if (!target)
        return;
    // Held by a unique_ptr because it may turn out empty and is then deleted on return. If manual
    // already matches and only the tracker uid differs, it holds one command; if both match,
    // nothing is pushed and no undo step appears.
    auto macro = std::make_unique<netrep::command::MacroCommand>(QStringLiteral("Patch Target"));
    if (target->manual() != manual)
        new command::SetTargetManual(*resolved, manual, macro.get());
    if (target->trackerUid() != trackerUid)
        new command::SetTargetTrackerUid(*resolved, trackerUid, macro.get());
    if (macro->childCount() > 0)
        push(macro.release());
}

void BaseShowUserController::actionRequestReload(const QVariant& path)
{
    // The text repeats the name of the slot, as do the other calls of this kind, and has to follow
    // when the slot is renamed.
    pushOnPath<command::ActionRequestReloadCommand>("actionRequestReload", path);
}

void BaseShowUserController::actionRequestClearLog(const QVariant& path)
{
    pushOnPath<command::ActionRequestClearLogCommand>("actionRequestClearLog", path);
}

void BaseShowUserController::actionListDuplicateAction(const QVariant& path, uint actionUid)
{
    pushOnPath<command::ActionListDuplicateActionCommand>("actionListDuplicateAction", path, actionUid);
}

void BaseShowUserController::actionGroupListDuplicateActionGroup(const QVariant& path, uint actionGroupUid)
{
    pushOnPath<command::ActionGroupListDuplicateActionGroupCommand>(
        "actionGroupListDuplicateActionGroup", path, actionGroupUid);
}

void BaseShowUserController::actionParamTrigger(const QVariant& path)
{
    pushOnPath<command::ActionParamTriggerCommand>("actionParamTrigger", path);
}

void BaseShowUserController::actionScriptRequestTestLive(const QVariant& path)
{
    // The four script requests go through the admin variant, unlike the plain action requests
    // above.
    pushAdminOnPath<command::ActionScriptRequestTestLiveCommand>("actionScriptRequestTestLive", path);
}

void BaseShowUserController::actionScriptRequestStopLive(const QVariant& path)
{
    pushAdminOnPath<command::ActionScriptRequestStopLiveCommand>("actionScriptRequestStopLive", path);
}

void BaseShowUserController::actionScriptRequestReload(const QVariant& path)
{
    pushAdminOnPath<command::ActionScriptRequestReloadCommand>("actionScriptRequestReload", path);
}

void BaseShowUserController::actionScriptRequestClearLog(const QVariant& path)
{
    pushAdminOnPath<command::ActionScriptRequestClearLogCommand>("actionScriptRequestClearLog", path);
}

void BaseShowUserController::areaListSplitArea(const QVariant& path, uint areaUid, bool horizontal, double position)
{
    // Only infinity and NaN are refused here: the position is passed on as a double, so it need
    // not fit a float.
    if (!isFinite("areaListSplitArea", position))
        return;
    if (auto resolved = resolve("areaListSplitArea", path))
        areaListSplitArea(*resolved, areaUid, horizontal, position);
}

void BaseShowUserController::areaListSplitAreaMergeableWithDrag(
    const QVariant& path, uint areaUid, bool horizontal, double position, uint dragUid)
{
    if (!isFinite("areaListSplitAreaMergeableWithDrag", position))
        return;
    if (auto resolved = resolve("areaListSplitAreaMergeableWithDrag", path))
        areaListSplitAreaMergeableWithDrag(*resolved, areaUid, horizontal, position, dragUid);
}

void BaseShowUserController::areaListMergeArea(const QVariant& path, uint areaUidFrom, uint areaUidTo)
{
    if (auto resolved = resolve("areaListMergeArea", path))
        areaListMergeArea(*resolved, areaUidFrom, areaUidTo);
}

void BaseShowUserController::cameraVideoViewSelectLumivexDevice(const QVariant& path, uint deviceUid)
{
    // Choosing a device resets the camera uid to 0 in the same step, so no camera of the former
    // device stays selected.
    cameraVideoViewSelectLumivexCamera(path, deviceUid, 0);
}

void BaseShowUserController::cameraVideoViewSelectLumivexCamera(const QVariant& path, uint deviceUid, uint cameraUid)
{
    if (auto resolved = resolve("cameraVideoViewSelectLumivexCamera", path))
        cameraVideoViewSelectDeviceAndCameraMacroCommand(*resolved, deviceUid, cameraUid);
}

void BaseShowUserController::showExplorerViewSelectLumivexDevice(const QVariant& path, uint deviceUid)
{
    // Follows the same rule as the camera video view: a new device starts with camera uid 0.
    showExplorerViewSelectLumivexCamera(path, deviceUid, 0);
}

void BaseShowUserController::showExplorerViewSelectLumivexCamera(const QVariant& path, uint deviceUid, uint cameraUid)
{
    if (auto resolved = resolve("showExplorerViewSelectLumivexCamera", path))
        showExplorerViewSelectDeviceAndCameraMacroCommand(*resolved, deviceUid, cameraUid);
}

void BaseShowUserController::pushDrawMaskPage(const QVariant& userScreenPath, uint deviceUid, uint cameraUid)
{
    const auto path = resolve("pushDrawMaskPage", userScreenPath);
    if (!path)
        return;
    // Opens the mask view and selects its device and camera in one step, so one undo also restores
    // the former view and selection.
    auto* macro = new netrep::command::MacroCommand();
    new command::SetUserScreenFullScreenView(*path, static_cast<int>(FullScreenView::Mask), macro);
    new command::SetUserScreenCurrentLumivexDeviceUid(*path, deviceUid, macro);
    new command::SetUserScreenCurrentLumivexCameraUid(*path, cameraUid, macro);
    push(macro);
}

void BaseShowUserController::drawLineMask(const QVariant& path, double fromX, double fromY, double toX, double toY,
    double brushWidth, bool additive, int touchId)
{
    if (!isFinite("drawLineMask", fromX, fromY, toX, toY, brushWidth))
        return;
    // The explicit conversions are needed because brace initialization does not accept a narrowing
    // from double to float.
    const command::LumivexCameraDrawLineMaskCommand::DrawOp stroke{
        float(fromX), float(fromY), float(toX), float(toY), float(brushWidth)};
    pushAdminOnPath<command::LumivexCameraDrawLineMaskCommand>("drawLineMask", path, stroke, additive, touchId);
}

void BaseShowUserController::clearMask(const QVariant& path)
{
    pushAdminOnPath<command::LumivexCameraClearMaskCommand>("clearMask", path);
}

void BaseShowUserController::findStackInController()
{
    // The uid is cast to unsigned here and in the match below, so both agree: -1 is looked up as
    // 4294967295. Without a controller the current stack stays.
    if (_controller)
        setStack(_controller->getUserStack(static_cast<std::uint32_t>(_userUid)));
}

void BaseShowUserController::connectToController()
{
    if (!_controller)
        return;
    // Reads _userUid through this at the time of the call, so a uid set after connecting is
    // matched without connecting again.
    const auto matches = [this](ShowCommandStack* stack) {
        return stack->userUid() == static_cast<std::uint32_t>(_userUid);
    };
    // Covers a stack that is added after the controller was set; one already in the list is found
    // by the lookup at the end.
    _controller->stackList()->onInserted(this, [this, matches](ShowCommandStack* stack) {
        if (matches(stack))
            setStack(stack);
    });
    // Lets go of the pointer when the stack in use leaves the list; the removal of other users'
    // stacks changes nothing.
    _controller->stackList()->onRemoved(this, [this](ShowCommandStack* stack) {
        if (stack == _stack)
            setStack(nullptr);
    });
    findStackInController();
}

void BaseShowUserController::disconnectFromController()
{
    if (!_controller)
        return;
    // Ends the insert and remove callbacks first, then drops the stack, so the old controller can
    // no longer set one here.
    disconnect(_controller->stackList(), nullptr, this, nullptr);
    setStack(nullptr);
}

} // namespace tesmir
