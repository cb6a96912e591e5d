#pragma once

#include "replication/model/Object.h"

namespace lumivex {

// A capture device holding cameras. Only its place in the tree matters to a camera here (its
// local uid stamps the camera's frames); the device model fills the rest.
class IDevice : public netrep::model::Object {
    Q_OBJECT

public:
    using netrep::model::Object::Object;
};

} // namespace lumivex
