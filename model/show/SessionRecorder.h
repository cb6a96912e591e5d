#pragma once

#include "replication/model/Object.h"

namespace tesmir {

// The show's session recorder switches and the state of its current file. Stored without data:
// after a load it holds these defaults.
class SessionRecorder : public netrep::model::Object {
    Q_OBJECT
#include "model/show/SessionRecorderProperties.h"

public:
    explicit SessionRecorder(QObject* parent = nullptr) : netrep::model::Object(parent) {}
};

} // namespace tesmir
