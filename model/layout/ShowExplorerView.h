#pragma once

#include "model/UidToUid.h"
#include "tesmir/fbs/ShowExplorerView_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// The show explorer's state in one area: the page shown, the object selected on each page (a
// camera per device) and which sections are unfolded. QML reads it; edits are commands.
class ShowExplorerView : public netrep::obj::TableObject<fbs::ShowExplorerView, netrep::model::Object> {
    Q_OBJECT
#include "model/layout/ShowExplorerViewProperties.h"
    Q_PROPERTY(uint cameraUid READ cameraUid NOTIFY cameraUidChanged)

public:
    static constexpr std::uint8_t CATEGORY_GROUP = 0;
    static constexpr std::uint8_t SHOW_GROUP = 1;
    static constexpr std::uint8_t DEVICE_GROUP = 2;
    static constexpr std::uint8_t TRACKER_GROUP = 3;
    static constexpr std::uint8_t TARGET_GROUP = 4;
    static constexpr std::uint8_t ACTION_AREA_GROUP = 5;
    static constexpr std::uint8_t VORN_GROUP = 6;
    static constexpr const char* IDENTIFIER = "TSEV";

    explicit ShowExplorerView(QObject* parent = nullptr);

    // The camera chosen for the current device, 0 when none was.
    uint cameraUid() const { return _cameraUids.valueUid(deviceUid()); }
    // Chooses the camera for the current device; a first choice of 0 is a change too.
    bool setCameraUid(const uint& value);
    const UidToUid& cameraUids() const { return _cameraUids; }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void cameraUidChanged();

protected:
    bool flatbuffersReadTable(const fbs::ShowExplorerView& table, const netrep::Flags& flags) override;

private:
    void readDevice(const fbs::ShowExplorerViewDeviceState& device);
    void readVorn(const fbs::ShowExplorerViewVornState& vorn);

    UidToUid _cameraUids;
};

} // namespace tesmir
