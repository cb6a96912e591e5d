/*
 * Turns a view's display flags into tabs and its current tool uid into a row number. setView
 * detaches the old view before attaching the new one, which builds the tabs at once. Later flag
 * changes pass through a SignalMerger to recreate, while a tool change goes straight to
 * evaluateCurrentIndex.
 */
#include "ui/ActionEditorViewToolModel.h"

#include "common/Assign.h"
#include "model/SignalMerger.h"

namespace tesmir {

ActionEditorViewToolModel::ActionEditorViewToolModel(QObject* parent)
    : ivra::Ivra<ActionEditorViewToolEntryModel>(parent)
{
}

bool ActionEditorViewToolModel::setView(ActionEditorView* view)
{
    if (view == _view)
        return false;
    disconnectFromView();
    _view = view;
    // The tabs and the index are built in here, so receivers of viewChanged already see those of
    // the new view.
    connectToView();
    emit viewChanged();
    return true;
}

bool ActionEditorViewToolModel::setCurrentIndex(int value)
{
    return common::assignAndNotify(this, _currentIndex, value, &ActionEditorViewToolModel::currentIndexChanged);
}

ActionEditorViewToolEntryModel* ActionEditorViewToolModel::getFromUid(int uid) const
{
    for (int row = 0; row < count(); ++row) {
        if (get(row)->uid() == uid)
            return get(row);
    }
    return nullptr;
}

void ActionEditorViewToolModel::connectToView()
{
    if (!_view)
        return;
    auto* merger = new SignalMerger(this);
    _merger = merger;
    connect(merger, &SignalMerger::triggered, this, &ActionEditorViewToolModel::recreate);
    for (auto changed : {&ActionEditorView::displayConsoleChanged, &ActionEditorView::displayConfigurationChanged,
             &ActionEditorView::displayPreviewChanged})
        connect(_view, changed, merger, &SignalMerger::trigger);
    connect(_view, &ActionEditorView::currentToolUidChanged, this, &ActionEditorViewToolModel::evaluateCurrentIndex);
    // The area drops its view state when it shows another view.
    connect(_view, &QObject::destroyed, this, [this] {
        // The guarded pointer is already null when destroyed is emitted, so view() has changed
        // without setView and needs its own signal.
        disconnectFromView();
        emit viewChanged();
    });
    recreate();
}

void ActionEditorViewToolModel::disconnectFromView()
{
    // The merger, not _view, tells whether there is something to undo: a destroyed view reads as
    // null while its tabs and merger remain.
    if (!_merger)
        return;
    if (_view) {
        disconnect(_view, nullptr, this, nullptr);
        disconnect(_view, nullptr, _merger, nullptr);
    }
    // Cutting this link first keeps a trigger still pending in the merger from rebuilding the tabs
    // before deleteLater takes effect.
    disconnect(_merger, nullptr, this, nullptr);
    _merger->deleteLater();
    _merger = nullptr;
    clear();
    setCurrentIndex(0);
}

void ActionEditorViewToolModel::recreate()
{
    clear();
    if (_view) {
        const std::pair<bool, ToolUid> tools[]
            = {{_view->displayConfiguration(), Configuration}, {_view->displayPreview(), Preview}, {_view->displayConsole(), Console}};
        const char* texts[] = {QT_TR_NOOP("Configuration"), QT_TR_NOOP("Preview"), QT_TR_NOOP("Console")};
        QList<ActionEditorViewToolEntryModel*> tabs;
        for (const auto& [shown, uid] : tools) {
            // The uid also indexes texts, so that array must stay in the order of the ToolUid
            // values, whatever the order of tools.
            if (shown)
                tabs.append(new ActionEditorViewToolEntryModel(tr(texts[uid]), uid, this));
        }
        if (!tabs.isEmpty())
            append(tabs);
    }
    evaluateCurrentIndex();
}

void ActionEditorViewToolModel::evaluateCurrentIndex()
{
    // Uid and row differ once a tab is hidden: without Configuration, Console has uid 2 but row 1.
    const ActionEditorViewToolEntryModel* tab = _view ? getFromUid(_view->currentToolUid()) : nullptr;
    setCurrentIndex(tab ? indexOf(tab) : 0);
}

} // namespace tesmir
