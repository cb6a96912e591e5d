#pragma once

#include "lumivex/Camera.h"

#include "replication/model/List.h"

namespace lumivex {

// The cameras of a device, ordered by local uid. Camera uids travel in 8-bit fields of frames
// and tables, so the list holds uids 1..255 only.
class CameraList : public netrep::model::List<Camera> {
    Q_OBJECT

public:
    static constexpr std::uint32_t MAX_CAMERA_UID = 255;

    explicit CameraList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<Camera>(parent, exposedRoles, displayRoleName)
    {
        setMaxUid(MAX_CAMERA_UID);
    }
};

} // namespace lumivex

NETREP_EXTERN_LIST(lumivex::Camera);
