#pragma once

#include "model/UidToUid.h"
#include "tesmir/fbs/CameraVideoView_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// What a camera video area shows: a device, the camera chosen for each device (so that going
// back to a device finds its camera), and whether action areas are drawn over the video.
class CameraVideoView : public netrep::obj::TableObject<fbs::CameraVideoView, netrep::model::Object> {
    Q_OBJECT
#include "model/layout/CameraVideoViewProperties.h"
    Q_PROPERTY(uint cameraUid READ cameraUid NOTIFY cameraUidChanged)

public:
    static constexpr std::uint8_t STATE_GROUP = 0;
    static constexpr const char* IDENTIFIER = "TSEV";

    explicit CameraVideoView(QObject* parent = nullptr);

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
    bool flatbuffersReadTable(const fbs::CameraVideoView& table, const netrep::Flags& flags) override;

private:
    UidToUid _cameraUids;
};

} // namespace tesmir
