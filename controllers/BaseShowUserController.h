#pragma once

#include "commands/AreaListAreaDragMacro.h"
#include "commands/ItemJson.h"
#include "commands/ShowCommandStack.h"
#include "common/qt/Finite.h"
#include "controllers/ShowController.h"
#include "model/Logger.h"
#include "replication/command/IStack.h"
#include "replication/obj/Path.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lumivex {
class Device;
} // namespace lumivex

namespace netrep::model {
class BaseList;
} // namespace netrep::model

namespace tesmir {

// The part of the front end's edit controller that does not depend on the property edited: it
// binds to the stack of its user in the show controller, resolves QML paths, pushes commands
// with a debug line, and offers the edits that are more than one property change (drag, selection
// and mask-page macros; area split and merge; requests; duplicates; mask painting).
//
// Nobody edits unbound: the user uid starts, and resets, at 0, which no stack has. A path that
// names no object builds no command, so a stale path never falls back on the show itself. Edits
// of what the views offer only in admin mode are refused, with a warning, while the show's admin
// flag is off, and so are infinite and NaN numbers, and numbers too large for the float they are
// kept as. Main thread only.
class BaseShowUserController : public QObject, public netrep::command::IStack {
    Q_OBJECT
    Q_INTERFACES(netrep::command::IStack)
    Q_PROPERTY(int userUid READ userUid WRITE setUserUid RESET resetUserUid NOTIFY userUidChanged)
    Q_PROPERTY(tesmir::ShowController* controller READ controller WRITE setController NOTIFY controllerChanged)
    Q_PROPERTY(bool canUndo READ canUndo NOTIFY canUndoChanged)
    Q_PROPERTY(bool canRedo READ canRedo NOTIFY canRedoChanged)

public:
    // The uid a view gives the item it creates: the smallest one no item holds (the one append
    // gives), or the one after the largest uid of the list, whatever lower uids are free.
    enum NewUid { SmallestFreeUid, AfterLargestUid };
    Q_ENUM(NewUid)

    explicit BaseShowUserController(QObject* parent = nullptr);
    ~BaseShowUserController() override;

    int userUid() const { return _userUid; }
    virtual bool setUserUid(int userUid);
    void resetUserUid() { setUserUid(0); }
    ShowController* controller() const { return _controller; }
    void setController(ShowController* controller);
    ShowCommandStack* stack() const { return _stack; }
    void setStack(ShowCommandStack* stack);
    bool canUndo() const { return _stack && _stack->canUndo(); }
    bool canRedo() const { return _stack && _stack->canRedo(); }

    // The object path a QML value names from the bound stack's root: a list of uids or names,
    // or a text of them joined by "/". Nothing without a stack or when a step finds no object
    // (uid 0 included); the empty list names the show itself.
    std::optional<netrep::obj::Path> getPath(const QVariant& path) const;
    // The compact JSON text of a QML object; null for anything else and for an empty object.
    static QString getJson(const QVariant& value);

    // Takes the command: onto the bound stack, with a debug line, or deleted when none is bound.
    void push(netrep::command::Command* command) override;
    bool hasAuthority() const override;

    // Why the views may not give the target or module at `uid` (0: a new one) of the show this
    // name (the rule setTargetName and setModuleName refuse by, names in use included), or
    // nothing when they may.
    Q_INVOKABLE QString targetNameRefusal(const QString& name, uint uid) const;
    Q_INVOKABLE QString moduleNameRefusal(const QString& name, uint uid) const;
    // The name a view offers a new target or module: `name`, or the next one by its number when
    // another answers to it ("Target 3" for a taken "Target 2", "PosiStageNet 2").
    Q_INVOKABLE QString freeTargetName(const QString& name) const;
    Q_INVOKABLE QString freeModuleName(const QString& name) const;

    // One step of a split-handle drag: begin, one resize per area beside the handle, end. The
    // steps of one gesture (one non-zero drag uid) merge into one undo step.
    void beginDragSplitHandle(std::uint32_t dragUid);
    void dragSplitHandleMacroPartResizeArea(const netrep::obj::Path& areaPath, const QRect& area);
    void endDragSplitHandle();

    void areaListSplitArea(const netrep::obj::Path& path, uint areaUid, bool horizontal, double position);
    void areaListSplitAreaMergeableWithDrag(
        const netrep::obj::Path& path, uint areaUid, bool horizontal, double position, uint dragUid);
    void areaListMergeArea(const netrep::obj::Path& path, uint areaUidFrom, uint areaUidTo);
    void cameraVideoViewSelectDeviceAndCameraMacroCommand(const netrep::obj::Path& path, uint deviceUid, uint cameraUid);
    void showExplorerViewSelectDeviceAndCameraMacroCommand(const netrep::obj::Path& path, uint deviceUid, uint cameraUid);

public slots:
    void undo();
    void redo();
    void clear();
    void actionRequestReload(const QVariant& path);
    void actionRequestClearLog(const QVariant& path);
    void actionListDuplicateAction(const QVariant& path, uint actionUid);
    void actionGroupListDuplicateActionGroup(const QVariant& path, uint actionGroupUid);
    void actionParamTrigger(const QVariant& path);
    void actionScriptRequestTestLive(const QVariant& path);
    void actionScriptRequestStopLive(const QVariant& path);
    void actionScriptRequestReload(const QVariant& path);
    void actionScriptRequestClearLog(const QVariant& path);
    void areaListSplitArea(const QVariant& path, uint areaUid, bool horizontal, double position);
    void areaListSplitAreaMergeableWithDrag(
        const QVariant& path, uint areaUid, bool horizontal, double position, uint dragUid);
    void areaListMergeArea(const QVariant& path, uint areaUidFrom, uint areaUidTo);
    void cameraVideoViewSelectLumivexDevice(const QVariant& path, uint deviceUid);
    void cameraVideoViewSelectLumivexCamera(const QVariant& path, uint deviceUid, uint cameraUid);
    void showExplorerViewSelectLumivexDevice(const QVariant& path, uint deviceUid);
    void showExplorerViewSelectLumivexCamera(const QVariant& path, uint deviceUid, uint cameraUid);
    void pushDrawMaskPage(const QVariant& userScreenPath, uint deviceUid, uint cameraUid);
    void drawLineMask(const QVariant& path, double fromX, double fromY, double toX, double toY, double brushWidth,
        bool additive, int touchId);
    void clearMask(const QVariant& path);
    // A camera's exposure region, its static gain bounds (static gain control on), and the bounds
    // a thermal camera measures on its last frame: each one undo step. A measure that gives no
    // bounds, or the bounds the camera has, is `refused` with the reason.
    void setLumivexCameraRoi(const QVariant& path, double x, double y, double width, double height);
    void setLumivexCameraStaticAgc(const QVariant& path, double lowerBound, double upperBound);
    void lumivexCameraAutoCalibrateStaticAgc(const QVariant& path);
    // The calibration steps of the device at `path`, each one undo step of everything it moves:
    // the marker rectangle; where a camera sees a point, that camera and the linked ones then
    // placed from their points; the device's world pose, its cameras placed from it; the points
    // projected from the cameras' poses; the device's pose computed from the points.
    void setLumivexDeviceCalibrationLayoutRectangle(
        const QVariant& path, double x, double y, double z, double width, double depth);
    void setLumivexCalibrationPointPosition(const QVariant& path, uint cameraUid, uint pointUid, double x, double y);
    void setLumivexDeviceWorldPosition(
        const QVariant& path, double tx, double ty, double tz, double rx, double ry, double rz);
    void lumivexDeviceProjectCalibrationPoints(const QVariant& path);
    void lumivexDeviceComputePosition(const QVariant& path);
    // A target switched to manual or automatic and given its tracker (0: none): one undo step,
    // none when both stand already.
    void patchTarget(const QVariant& path, bool manual, uint trackerUid);
    // An item created in the list at `listPath` with the properties of the JSON object `json`,
    // at the uid `rule` gives, then selected by this controller's slot `selectSlot` (a path and a
    // uid) on `selectPath`, when one is named: one undo step, under the insert's text. Inside
    // another edit's macro, the uids of the items created there before count as held. The uid
    // created; 0 when nothing was.
    uint createListItem(const QVariant& listPath, tesmir::BaseShowUserController::NewUid rule, const QVariant& json,
        const QString& selectSlot, const QVariant& selectPath);
    // The uid `rule` gives the next item of the list at `listPath`; 0 for no list, or a full one.
    uint newItemUid(const QVariant& listPath, tesmir::BaseShowUserController::NewUid rule);
    // The action group `groupUid` of the list at `listPath`, or the action `actionUid` of the
    // group at `groupPath` with that group, selected on every page of every user: one undo step.
    void selectActionGroupOnEveryPage(const QVariant& listPath, uint groupUid);
    void selectActionOnEveryPage(const QVariant& groupPath, uint actionUid);
    void findStackInController();

signals:
    // An edit the operator asked for was not made, or an undo or redo of the bound stack: why, for
    // the window to show.
    void refused(const QString& reason);
    void userUidChanged(int userUid);
    void controllerChanged();
    void canUndoChanged();
    void canRedoChanged();

protected:
    // The path of an edit named `slot`; nothing, with a debug line, when it names no object.
    // Edits of the object edited last share its path's storage, as copies of a path do: a
    // gesture's many steps build one path.
    std::optional<netrep::obj::Path> resolve(const char* slot, const QVariant& path);
    // False, with a warning, while the show's admin flag is off: the views offer such an edit
    // only in admin mode.
    bool inAdminMode(const char* slot) const;

    // A property edit: one command of `SetClass` for the object at `path`.
    template <class SetClass, class T>
    void pushProperty(const char* slot, const QVariant& path, const T& value, bool mergeable)
    {
        if (!isFinite(slot, value))
            return;
        if (auto resolved = resolve(slot, path)) {
            auto* command = new SetClass(std::move(*resolved), value, _gathering);
            command->mergeable = mergeable;
            submit(command);
        }
    }

    // A password edit: the command carries the stored form only, never the clear text.
    template <class SetClass>
    void pushSecret(const char* slot, const QVariant& path, const QString& clear)
    {
        if (auto resolved = resolve(slot, path)) {
            if (auto stored = storedPassword(slot, clear))
                submit(new SetClass(std::move(*resolved), *stored, _gathering));
        }
    }
    // The stored form of a clear password (empty for no password); nothing, with a warning,
    // when it cannot be hashed.
    std::optional<QString> storedPassword(const char* slot, const QString& clear) const;
    // False, with a warning, for a value that does not fit a port: narrowing would wrap it.
    bool isPort(const char* slot, int value) const;
    // False, with a warning and `refused`, for an infinite or NaN number, alone or in a vector:
    // every number edited is a size, a position, a level or a time (a number too large for a
    // float property comes as an infinity).
    template <class... T>
    bool isFinite(const char* slot, const T&... values)
    {
        if ((common::qt::isFinite(values) && ...))
            return true;
        refuseNonFinite(slot);
        return false;
    }
    void refuseNonFinite(const char* slot);
    // False, with a warning and `refused`, for a number kept as a float that does not fit one
    // (infinite, NaN or beyond the float range): narrowed, it would be stored as an infinity.
    template <class... T>
    bool fitsFloat(const char* slot, const T&... values)
    {
        if ((common::qt::fitsFloat(values) && ...))
            return true;
        refuseUnfit(slot, {double(values)...});
        return false;
    }
    void refuseUnfit(const char* slot, std::initializer_list<double> values);

    // A command built from the resolved path and `arguments`.
    template <class CommandClass, class... Arguments>
    void pushOnPath(const char* slot, const QVariant& path, Arguments&&... arguments)
    {
        if (auto resolved = resolve(slot, path))
            submit(new CommandClass(std::move(*resolved), std::forward<Arguments>(arguments)..., _gathering));
    }

    // The same, refused outside admin mode.
    template <class CommandClass, class... Arguments>
    void pushAdminOnPath(const char* slot, const QVariant& path, Arguments&&... arguments)
    {
        if (inAdminMode(slot))
            pushOnPath<CommandClass>(slot, path, std::forward<Arguments>(arguments)...);
    }

    // False, with a warning and `refused` giving the reason, for a name the object at `path` may
    // not take (a name the views also held to its rule). A path that names no such object builds
    // no command anyway.
    template <class Object>
    bool isName(const char* slot, const QVariant& path, const QString& name)
    {
        const auto* object = objectAt<Object>(path);
        return acceptName(slot, object ? object->renameRefusal(name) : QString());
    }
    // The same for the item an insert of the JSON text `json` would create in the list at `path`:
    // the name checked is the one the item would be stored with.
    template <class List>
    bool isNewName(const char* slot, const QVariant& path, const QString& json)
    {
        const auto* list = objectAt<List>(path);
        return acceptName(slot, list ? List::Item::nameRefusal(command::nameOfItemJson(json), list, 0) : QString());
    }
    // True for no refusal; else false, with the warning and `refused`.
    bool acceptName(const char* slot, const QString& refusal);

    // The object of class `Object` at `path`; null without a stack or when none is there.
    template <class Object>
    const Object* objectAt(const QVariant& path) const
    {
        const auto resolved = getPath(path);
        return resolved ? resolved->template find<const Object>(_stack->root()) : nullptr;
    }

    // This controller's insert slot of `list`, as the command catalogue names it; null for a list
    // the views insert nothing into.
    virtual const char* insertSlotOf(const netrep::model::BaseList& list) const = 0;

    // A command the slot helpers built: pushed, or already a child of the macro being gathered.
    void submit(netrep::command::Command* command)
    {
        if (!_gathering)
            push(command);
    }

private:
    // Runs `build` with every command the slot helpers make going into one macro, pushed after
    // under its first command's text unless it stayed empty; inside another gathering, `build`
    // adds to that one's macro.
    void gather(const std::function<void()>& build);
    // The list at `path`; null, with a debug line, for none.
    const netrep::model::BaseList* listAt(const char* slot, const QVariant& path);
    // The uid `rule` gives the next item of `list`, besides those the macro being gathered takes.
    std::uint32_t newUidOf(const netrep::model::BaseList& list, NewUid rule) const;
    // The pages' action group and, when given, their action of it, for every page of the show.
    void selectOnEveryPage(uint groupUid, std::optional<uint> actionUid);
    // Runs this controller's slot `name` with the arguments; false, with a warning, when it has none.
    template <class... Arguments>
    bool invokeSlot(const char* slot, const QByteArray& name, Arguments... arguments);

    // Runs `step` on the device at `path`, puts back what it wrote and pushes that as one macro
    // of `label`; nothing when the step fails or changes nothing.
    void pushCalibrationStep(
        const char* slot, const QVariant& path, const char* label, const std::function<bool(lumivex::Device&)>& step);
    template <class DeviceCommand, class CameraCommand>
    void selectDeviceAndCamera(const netrep::obj::Path& path, uint deviceUid, uint cameraUid);
    void connectToController();
    void disconnectFromController();

    int _userUid = 0;
    QPointer<ShowController> _controller;
    QPointer<ShowCommandStack> _stack;
    std::unique_ptr<command::AreaListAreaDragMacro> _pendingDrag;
    // The path resolve() returned last.
    netrep::obj::Path _lastPath;
    // While set, the slot helpers build their commands as its children instead of pushing them.
    netrep::command::Command* _gathering = nullptr;
    // The uids the items created in that macro take, with their lists: no list holds them until
    // the macro is pushed.
    std::vector<std::pair<const netrep::model::BaseList*, std::uint32_t>> _gatheredUids;
};

} // namespace tesmir
