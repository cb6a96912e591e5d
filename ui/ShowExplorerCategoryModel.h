#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace tesmir {

// One category of the show explorer: its name and icon, the `ShowExplorerCategory` it lists and
// whether only developers see it.
class ShowExplorerCategoryModel : public QObject {
    Q_OBJECT
#include "ui/ShowExplorerCategoryModelProperties.h"

public:
    using QObject::QObject;
};

} // namespace tesmir
