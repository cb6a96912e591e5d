#pragma once

#include "tesmir/fbs/Area_generated.h"

#include "model/layout/ActionAreaView.h"
#include "model/layout/ActionEditorView.h"
#include "model/layout/ActionView.h"
#include "model/layout/AppLogView.h"
#include "model/layout/CameraVideoView.h"
#include "model/layout/ModuleView.h"
#include "model/layout/ShowExplorerView.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QRect>

#include <cstdint>

namespace tesmir {

// One rectangular pane of a user page, in thousandths of the page (1000 x 1000 units, right and
// bottom inclusive as in QRect), with the view it shows, that view's side panels, and one saved
// state child per view kind it has shown (local uid = the view id).
class Area : public netrep::obj::TableObject<fbs::Area, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(QRect area READ area NOTIFY areaChanged)
    Q_PROPERTY(double x READ x NOTIFY areaChanged)
    Q_PROPERTY(double y READ y NOTIFY areaChanged)
    Q_PROPERTY(double width READ width NOTIFY areaChanged)
    Q_PROPERTY(double height READ height NOTIFY areaChanged)
#include "model/layout/AreaProperties.h"
    Q_PROPERTY(QObject* cameraVideo READ cameraVideo NOTIFY cameraVideoChanged)
    Q_PROPERTY(QObject* showExplorer READ showExplorer NOTIFY showExplorerChanged)
    Q_PROPERTY(QObject* actionEditorView READ actionEditorView NOTIFY actionEditorViewChanged)
    Q_PROPERTY(QObject* moduleView READ moduleView NOTIFY moduleViewChanged)
    Q_PROPERTY(QObject* actionView READ actionView NOTIFY actionViewChanged)
    Q_PROPERTY(QObject* actionAreaView READ actionAreaView NOTIFY actionAreaViewChanged)
    Q_PROPERTY(QObject* appLogView READ appLogView NOTIFY appLogViewChanged)

public:
    static constexpr std::uint8_t RECT_GROUP = 0;
    static constexpr std::uint8_t VIEW_GROUP = 1;
    static constexpr std::uint8_t PANELS_GROUP = 2;
    // The write option of the merge command's memento: everything but the rectangle.
    static constexpr std::uint64_t WITHOUT_RECT_OPTION = 8;
    static constexpr int PAGE_UNITS = 1000;
    static constexpr const char* IDENTIFIER = "TARV";

    explicit Area(QObject* parent = nullptr);

    QRect area() const { return _area; }
    int scaledX() const { return _area.left(); }
    int scaledY() const { return _area.top(); }
    int scaledWidth() const { return _area.width(); }
    int scaledHeight() const { return _area.height(); }
    double x() const { return scaledX() / double(PAGE_UNITS); }
    double y() const { return scaledY() / double(PAGE_UNITS); }
    double width() const { return scaledWidth() / double(PAGE_UNITS); }
    double height() const { return scaledHeight() / double(PAGE_UNITS); }

    virtual bool setArea(const QRect& value);
    bool setScaledX(int value);
    bool setScaledY(int value);
    bool setScaledWidth(int value);
    bool setScaledHeight(int value);

    QObject* cameraVideo() const { return _cameraVideo; }
    QObject* showExplorer() const { return _showExplorer; }
    QObject* actionEditorView() const { return _actionEditorView; }
    QObject* moduleView() const { return _moduleView; }
    QObject* actionView() const { return _actionView; }
    QObject* actionAreaView() const { return _actionAreaView; }
    QObject* appLogView() const { return _appLogView; }
    virtual bool setCameraVideo(CameraVideoView* value);
    virtual bool setShowExplorer(ShowExplorerView* value);
    virtual bool setActionEditorView(ActionEditorView* value);
    virtual bool setModuleView(ModuleView* value);
    virtual bool setActionView(ActionView* value);
    virtual bool setActionAreaView(ActionAreaView* value);
    virtual bool setAppLogView(AppLogView* value);

    // Geometry against another area of the page.
    bool verticalMatch(const Area* other) const;
    bool horizontalMatch(const Area* other) const;
    Q_INVOKABLE bool canMergeTop(const Area* other) const;
    Q_INVOKABLE bool canMergeBottom(const Area* other) const;
    Q_INVOKABLE bool canMergeLeft(const Area* other) const;
    Q_INVOKABLE bool canMergeRight(const Area* other) const;
    // The side on which `other` lies along one whole edge (a Position), None when it does not.
    Q_INVOKABLE int canMerge(const Area* other) const;
    Q_INVOKABLE bool containsPoint(
        int x, int y, bool leftInclude, bool rightInclude, bool topInclude, bool bottomInclude) const;
    // A cut strictly inside the area (a cut on an edge would leave an empty area); logs a refusal.
    Q_INVOKABLE bool isSplitAllowed(bool horizontal, double position) const;
    bool isSplitAllowed(bool horizontal, int position) const;
    static int toUnits(double fraction) { return static_cast<int>(fraction * PAGE_UNITS); }
    // The far edge of a span, in 64 bits so that no stored rectangle can overflow it.
    static qint64 farEdge(int start, int size) { return qint64(start) + size; }

    Q_INVOKABLE void spawnBackendForCurrentView();

    netrep::obj::ObjectNode* createReplicatedChild(std::uint32_t uid) override;
    void destroyReplicatedChild(netrep::obj::ObjectNode* child) override;

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void areaChanged(const QRect& area);
    void cameraVideoChanged();
    void showExplorerChanged();
    void actionEditorViewChanged();
    void moduleViewChanged();
    void actionViewChanged();
    void actionAreaViewChanged();
    void appLogViewChanged();

protected:
    bool flatbuffersReadTable(const fbs::Area& table, const netrep::Flags& flags) override;

private:
    // The view-state slot of a view id, or null for an id that keeps no state.
    QObject** slotOf(std::uint32_t viewId);
    QObject* const* slotOf(std::uint32_t viewId) const;
    bool setSlot(std::uint32_t viewId, QObject* value);

    QRect _area{0, 0, PAGE_UNITS, PAGE_UNITS};
    QObject* _cameraVideo = nullptr;
    QObject* _showExplorer = nullptr;
    QObject* _actionEditorView = nullptr;
    QObject* _moduleView = nullptr;
    QObject* _actionView = nullptr;
    QObject* _actionAreaView = nullptr;
    QObject* _appLogView = nullptr;
};

} // namespace tesmir
