#pragma once

#include "ui/ActionEditorViewToolEntryModel.h"

#include "listmodel/Ivra.h"
#include "model/layout/ActionEditorView.h"

#include <QPointer>

namespace tesmir {

// The tabs of the script editor's tools, built from an area's `ActionEditorView`: Configuration
// (0), Preview (1) and Console (2), each while its display flag is on, in that order; and the row
// of the view's current tool (0 when it has no tab). The flags rebuild the tabs at most once per
// event-loop turn; the current tool is followed at once. Main thread.
class ActionEditorViewToolModel : public ivra::Ivra<ActionEditorViewToolEntryModel> {
    Q_OBJECT
    Q_PROPERTY(tesmir::ActionEditorView* view READ view WRITE setView RESET resetView NOTIFY viewChanged)
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)

public:
    enum ToolUid { Configuration = 0, Preview = 1, Console = 2, Documentation = 3 };
    Q_ENUM(ToolUid)

    explicit ActionEditorViewToolModel(QObject* parent = nullptr);

    ActionEditorView* view() const { return _view; }
    int currentIndex() const { return _currentIndex; }
    virtual bool setView(tesmir::ActionEditorView* view);
    virtual bool setCurrentIndex(int value);
    void resetView() { setView(nullptr); }

    ActionEditorViewToolEntryModel* getFromUid(int uid) const;

public slots:
    void recreate();
    void evaluateCurrentIndex();

signals:
    void viewChanged();
    void currentIndexChanged(int currentIndex);

private:
    void connectToView();
    void disconnectFromView();

    // Guarded: the view state goes when its area shows another view.
    QPointer<ActionEditorView> _view;
    int _currentIndex = 0;
    // Exists exactly while a view is set.
    QObject* _merger = nullptr;
};

} // namespace tesmir
