#pragma once

#include "lumivex/net/fbs/Message_generated.h"
#include "model/Timestamp.h"

#include "common/qt/RateLimitedLogger.h"

namespace tesmir {

class KeypointCamerasModel;
class KeypointModel;

// Turns the core's description of its pose classes for one camera into keypoint models: one
// camera model per device and camera, one keypoint model per class, keypoints by index without
// gaps and joints between known keypoints. A later description of a class replaces it. What it
// cannot take from a description goes to `lines`, the receiver's budget of lines about requests.
class KeypointClassesReader {
public:
    using Lines = common::qt::RateLimitedLogger<Timestamp>;

    static void read(KeypointCamerasModel& cameras, const lumivex::net::fbs::ClassesInfo& info, Lines& lines);

private:
    static void readClass(KeypointModel& model, const lumivex::net::fbs::ClassInfo& info, Lines& lines);
};

} // namespace tesmir
