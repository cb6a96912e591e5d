/*
 * Holds a pane's rectangle and a lazily created state object per view kind, and answers the
 * geometry questions that splitting and merging ask. Rectangle changes go through setArea, which
 * stores, signals and marks the group. When the view id changes, spawnBackendForCurrentView has
 * createReplicatedChild build a missing state object and put it in its slot, then registers it
 * under the view id. slotOf decides which ids have state, and the default branches of the other
 * switches rely on that. An area's own table carries rectangle, view id and panels, not the state
 * objects.
 */
#include "model/layout/Area.h"

#include "model/layout/AreaViewUid.h"
#include "model/Logger.h"
#include "model/layout/Position.h"

#include <limits>

namespace tesmir {

namespace {

// A negative size, or an edge that no int holds, is no rectangle of a page: such a stored
// rectangle is not applied.
bool isStorable(const fbs::AreaRect& rect)
{
    // QRect keeps the last unit, start + size - 1, so an empty span needs start - 1 to fit too.
    // The sums are done in 64 bits: start 2147483000 with size 1000 gives 2147484000, above the
    // int maximum, and is refused.
    const auto fits = [](qint64 start, qint64 size) {
        return size >= 0 && start - 1 >= std::numeric_limits<int>::min() && start + size <= std::numeric_limits<int>::max();
    };
    return fits(rect.x(), rect.width()) && fits(rect.y(), rect.height());
}

} // namespace

Area::Area(QObject* parent) : TableObject(parent)
{
    // Connected in the constructor, so a view id set by the user interface or by a read gets its
    // state object in the same way.
    connect(this, &Area::viewIdChanged, this, &Area::spawnBackendForCurrentView);
}

bool Area::setArea(const QRect& value)
{
    // An equal rectangle returns early, which keeps repeated writes from signalling and
    // replicating again.
    if (_area == value)
        return false;
    _area = value;
    emit areaChanged(_area);
    setReplicatedAttributeChanged(RECT_GROUP);
    return true;
}

bool Area::setScaledX(int value)
{
    QRect moved = _area;
    // moveLeft shifts the whole rectangle, while the size setters below move the far edge. With
    // left 100 and width 400, setting x to 200 moves the last column from 499 to 599.
    moved.moveLeft(value);
    return setArea(moved);
}

bool Area::setScaledY(int value)
{
    QRect moved = _area;
    moved.moveTop(value);
    return setArea(moved);
}

bool Area::setScaledWidth(int value)
{
    QRect resized = _area;
    resized.setWidth(value);
    return setArea(resized);
}

bool Area::setScaledHeight(int value)
{
    QRect resized = _area;
    resized.setHeight(value);
    return setArea(resized);
}

QObject** Area::slotOf(std::uint32_t viewId)
{
    // The cast to const Area picks the other overload; without it this would call itself forever.
    // Dropping const from the result is valid because this object isn't const here.
    return const_cast<QObject**>(static_cast<const Area*>(this)->slotOf(viewId));
}

QObject* const* Area::slotOf(std::uint32_t viewId) const
{
    switch (viewId) {
    case AreaViewUid::CameraVideoView:
        return &_cameraVideo;
    case AreaViewUid::ShowExplorerView:
        return &_showExplorer;
    case AreaViewUid::ActionEditorView:
        return &_actionEditorView;
    case AreaViewUid::ModuleView:
        return &_moduleView;
    case AreaViewUid::ActionView:
        return &_actionView;
    case AreaViewUid::ActionAreaView:
        return &_actionAreaView;
    case AreaViewUid::AppLogView:
        return &_appLogView;
    default:
        return nullptr;
    }
}

// Returns false for an id without a slot or for an unchanged pointer. The object previously in the
// slot is not deleted here; destroyReplicatedChild does that itself.
bool Area::setSlot(std::uint32_t viewId, QObject* value)
{
    QObject** slot = slotOf(viewId);
    if (!slot || *slot == value)
        return false;
    *slot = value;
    switch (viewId) {
    case AreaViewUid::CameraVideoView:
        emit cameraVideoChanged();
        break;
    case AreaViewUid::ShowExplorerView:
        emit showExplorerChanged();
        break;
    case AreaViewUid::ActionEditorView:
        emit actionEditorViewChanged();
        break;
    case AreaViewUid::ModuleView:
        emit moduleViewChanged();
        break;
    case AreaViewUid::ActionView:
        emit actionViewChanged();
        break;
    case AreaViewUid::ActionAreaView:
        emit actionAreaViewChanged();
        break;
    // slotOf has already rejected unknown ids, so this branch can only mean AppLogView. A new view
    // kind needs its own case here and in createReplicatedChild, or it would be taken for the log
    // view.
    default:
        emit appLogViewChanged();
        break;
    }
    return true;
}

// createReplicatedChild and destroyReplicatedChild call setSlot directly, so an override of one of
// these virtual setters doesn't run for their changes.
bool Area::setCameraVideo(CameraVideoView* value) { return setSlot(AreaViewUid::CameraVideoView, value); }
bool Area::setShowExplorer(ShowExplorerView* value) { return setSlot(AreaViewUid::ShowExplorerView, value); }
bool Area::setActionEditorView(ActionEditorView* value) { return setSlot(AreaViewUid::ActionEditorView, value); }
bool Area::setModuleView(ModuleView* value) { return setSlot(AreaViewUid::ModuleView, value); }
bool Area::setActionView(ActionView* value) { return setSlot(AreaViewUid::ActionView, value); }
bool Area::setActionAreaView(ActionAreaView* value) { return setSlot(AreaViewUid::ActionAreaView, value); }
bool Area::setAppLogView(AppLogView* value) { return setSlot(AreaViewUid::AppLogView, value); }

// Same column: equal left edge and width. other must not be null; the canMerge methods check that
// before calling.
bool Area::verticalMatch(const Area* other) const
{
    return scaledX() == other->scaledX() && scaledWidth() == other->scaledWidth();
}

bool Area::horizontalMatch(const Area* other) const
{
    return scaledY() == other->scaledY() && scaledHeight() == other->scaledHeight();
}

// With this area at y 500 and the other at y 0 with height 500, the other's far edge is 500 and it
// lies on top.
bool Area::canMergeTop(const Area* other) const
{
    return other && other != this && verticalMatch(other)
        && scaledY() == farEdge(other->scaledY(), other->scaledHeight());
}

bool Area::canMergeBottom(const Area* other) const
{
    return other && other != this && verticalMatch(other) && farEdge(scaledY(), scaledHeight()) == other->scaledY();
}

bool Area::canMergeLeft(const Area* other) const
{
    return other && other != this && horizontalMatch(other)
        && scaledX() == farEdge(other->scaledX(), other->scaledWidth());
}

bool Area::canMergeRight(const Area* other) const
{
    return other && other != this && horizontalMatch(other) && farEdge(scaledX(), scaledWidth()) == other->scaledX();
}

// The first matching side wins. Two sides can match at once only when both areas have no extent in
// a shared direction.
int Area::canMerge(const Area* other) const
{
    if (canMergeTop(other))
        return Position::Top;
    if (canMergeBottom(other))
        return Position::Bottom;
    if (canMergeLeft(other))
        return Position::Left;
    if (canMergeRight(other))
        return Position::Right;
    return Position::None;
}

bool Area::containsPoint(int x, int y, bool leftInclude, bool rightInclude, bool topInclude, bool bottomInclude) const
{
    // The far edges are one past the last unit, where a neighbour would start. In an area with x 0
    // and width 1000, x = 1000 counts only with rightInclude.
    const qint64 right = farEdge(scaledX(), scaledWidth());
    const qint64 bottom = farEdge(scaledY(), scaledHeight());
    return (leftInclude ? x >= scaledX() : x > scaledX()) && (rightInclude ? x <= right : x < right)
        && (topInclude ? y >= scaledY() : y > scaledY()) && (bottomInclude ? y <= bottom : y < bottom);
}

bool Area::isSplitAllowed(bool horizontal, double position) const
{
    // toUnits truncates, so 0.3335 is checked as 333.
    return isSplitAllowed(horizontal, toUnits(position));
}

bool Area::isSplitAllowed(bool horizontal, int position) const
{
    // A horizontal cut runs across the area and is therefore measured along y. With y 200 and
    // height 300, positions 201 to 499 pass, while 200 and 500 are refused.
    const int start = horizontal ? scaledY() : scaledX();
    const qint64 stop = horizontal ? farEdge(scaledY(), scaledHeight()) : farEdge(scaledX(), scaledWidth());
    if (start < position && position < stop)
        return true;
    Logger::AREAVIEW->error("[{}] Can't {} split area {} at position {} that is outside of {}-{}",
        static_cast<const void*>(this), horizontal ? "horizontal" : "vertical", uid(), position / double(PAGE_UNITS),
        start / double(PAGE_UNITS), stop / double(PAGE_UNITS));
    return false;
}

void Area::spawnBackendForCurrentView()
{
    const QObject* const* slot = slotOf(viewId());
    // A filled slot is left alone, so switching back to an earlier view finds its state as it was.
    if (!slot || *slot)
        return;
    // createReplicatedChild fills the slot but doesn't register the child, so that step belongs to
    // this caller.
    if (netrep::obj::ObjectNode* child = createReplicatedChild(viewId()))
        registerReplicatedChild(viewId(), child);
}

netrep::obj::ObjectNode* Area::createReplicatedChild(std::uint32_t uid)
{
    const QObject* const* slot = slotOf(uid);
    // Refusing a filled slot keeps a second request for the same id from replacing, and losing
    // track of, the existing object.
    if (!slot || *slot)
        return nullptr;
    netrep::model::Object* child = nullptr;
    switch (uid) {
    case AreaViewUid::CameraVideoView:
        child = new CameraVideoView(this);
        break;
    case AreaViewUid::ShowExplorerView:
        child = new ShowExplorerView(this);
        break;
    case AreaViewUid::ActionEditorView:
        child = new ActionEditorView(this);
        break;
    case AreaViewUid::ModuleView:
        child = new ModuleView(this);
        break;
    case AreaViewUid::ActionView:
        child = new ActionView(this);
        break;
    case AreaViewUid::ActionAreaView:
        child = new ActionAreaView(this);
        break;
    default:
        child = new AppLogView(this);
        break;
    }
    // The slot's change signal fires here, before spawnBackendForCurrentView registers the child.
    setSlot(uid, child);
    return child;
}

void Area::destroyReplicatedChild(netrep::obj::ObjectNode* child)
{
    auto* object = dynamic_cast<QObject*>(child);
    for (const std::uint32_t viewId : {AreaViewUid::CameraVideoView, AreaViewUid::ShowExplorerView,
             AreaViewUid::ActionEditorView, AreaViewUid::ModuleView, AreaViewUid::ActionView,
             AreaViewUid::ActionAreaView, AreaViewUid::AppLogView}) {
        // The null check matters: a failed cast would otherwise compare equal to the first empty
        // slot.
        if (object && *slotOf(viewId) == object) {
            // deleteLater postpones the deletion, so the object still exists while setSlot tells
            // listeners that the slot is empty.
            object->deleteLater();
            setSlot(viewId, nullptr);
            return;
        }
    }
}

flatbuffers::uoffset_t Area::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const
{
    // The table can be opened at once because what goes into it is scalars and inline structs; a
    // string or nested table would have to be created before this line.
    fbs::AreaBuilder table(builder);
    // The group number is a shift count, whereas the option is itself a mask: 8 means bit 3.
    if (((attributes >> RECT_GROUP) & 1u) && !(flags & WITHOUT_RECT_OPTION)) {
        const fbs::AreaRect rect(scaledX(), scaledY(), scaledWidth(), scaledHeight());
        table.add_rect(&rect);
    }
    // View id and panels are written whatever attributes says, so a reader may apply them without
    // testing for a group.
    table.add_viewId(viewId());
    const fbs::AreaPanels panels(leftPanelOpened(), leftPanelInteractive(), rightPanelOpened(), rightPanelInteractive(),
        bottomPanelOpened(), bottomPanelInteractive());
    table.add_panels(&panels);
    return table.Finish().o;
}

bool Area::flatbuffersReadTable(const fbs::Area& table, const netrep::Flags&)
{
    // A missing or unstorable rectangle keeps the current one, and the rest of the table is still
    // applied. This is also how a table written without its rectangle restores just view and
    // panels.
    if (const auto* rect = table.rect(); rect && isStorable(*rect))
        setArea(QRect(rect->x(), rect->y(), rect->width(), rect->height()));
    setViewId(table.viewId());
    if (const auto* panels = table.panels()) {
        setLeftPanelOpened(panels->leftPanelOpened());
        setLeftPanelInteractive(panels->leftPanelInteractive());
        setRightPanelOpened(panels->rightPanelOpened());
        setRightPanelInteractive(panels->rightPanelInteractive());
        setBottomPanelOpened(panels->bottomPanelOpened());
        setBottomPanelInteractive(panels->bottomPanelInteractive());
    }
    return true;
}

} // namespace tesmir
