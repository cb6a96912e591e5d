#pragma once

#include "replication/model/Object.h"

namespace tesmir {

// The saved state of one view kind in a layout area. It holds nothing yet: the views that fill
// it come with the user interface.
class ActionAreaView : public netrep::model::Object {
    Q_OBJECT

public:
    explicit ActionAreaView(QObject* parent = nullptr) : netrep::model::Object(parent) {}
};

} // namespace tesmir
