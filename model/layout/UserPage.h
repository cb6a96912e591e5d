#pragma once

#include "tesmir/fbs/UserPage_generated.h"

#include "model/layout/AreaList.h"
#include "model/UidToUid.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QColor>
#include <QImage>

#include <cstdint>

namespace tesmir {

// One page of a user screen: its look, its areas (replicated child 1), and the selections that
// the page's views follow. The selected action is kept per action group and the selected camera
// per device, so that going back to a group or device brings back what was chosen there.
class UserPage : public netrep::obj::TableObject<fbs::UserPage, netrep::model::Object> {
    Q_OBJECT
#include "model/layout/UserPageProperties.h"
    Q_PROPERTY(uint actionGroupUid READ actionGroupUid WRITE setActionGroupUid RESET resetActionGroupUid NOTIFY
            actionGroupUidChanged)
    Q_PROPERTY(uint actionUid READ actionUid WRITE setActionUid NOTIFY actionUidChanged)
    Q_PROPERTY(uint deviceUid READ deviceUid WRITE setDeviceUid RESET resetDeviceUid NOTIFY deviceUidChanged)
    Q_PROPERTY(uint cameraUid READ cameraUid WRITE setCameraUid NOTIFY cameraUidChanged)
    Q_PROPERTY(QObject* areas READ areas CONSTANT)

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t SELECTION_GROUP = 1;
    static constexpr std::uint32_t AREAS_UID = 1;
    static constexpr const char* IDENTIFIER = "TUSP";

    explicit UserPage(QObject* parent = nullptr);

    uint actionGroupUid() const { return _actionGroupUid; }
    uint deviceUid() const { return _deviceUid; }
    // The entries of the current group and device; 0 when there is none.
    uint actionUid() const { return _actionUids.valueUid(_actionGroupUid); }
    uint cameraUid() const { return _cameraUids.valueUid(_deviceUid); }
    AreaList* areaList() const { return _areas; }
    QObject* areas() const { return _areas; }
    const UidToUid& actionUids() const { return _actionUids; }
    const UidToUid& cameraUids() const { return _cameraUids; }

    virtual bool setActionGroupUid(const uint& value);
    virtual bool setDeviceUid(const uint& value);
    bool setActionUid(const uint& value);
    bool setCameraUid(const uint& value);
    void resetActionGroupUid() { setActionGroupUid(0); }
    void resetDeviceUid() { setDeviceUid(0); }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void actionGroupUidChanged(uint actionGroupUid);
    void actionUidChanged(uint actionUid);
    void deviceUidChanged(uint deviceUid);
    void cameraUidChanged(uint cameraUid);
    void areaInserted(tesmir::Area* area);

protected:
    bool flatbuffersReadTable(const fbs::UserPage& table, const netrep::Flags& flags) override;

private:
    void readDescription(const fbs::UserPageDescription& description);
    void readSelection(const fbs::UserPageSelection& selection);

    uint _actionGroupUid = 0;
    uint _deviceUid = 0;
    UidToUid _actionUids;
    UidToUid _cameraUids;
    AreaList* _areas;
};

} // namespace tesmir
