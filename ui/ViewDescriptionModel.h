#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace tesmir {

// One view a user can place in an area: its name, icon, the `AreaViewUid` it is shown for and
// whether it is experimental.
class ViewDescriptionModel : public QObject {
    Q_OBJECT
#include "ui/ViewDescriptionModelProperties.h"

public:
    using QObject::QObject;
};

} // namespace tesmir
