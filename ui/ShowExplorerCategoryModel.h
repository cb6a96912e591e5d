#pragma once

#include <QObject>
#include <QString>
#include <QUrl>

namespace tesmir {

// One category of the show explorer's rail: its name, icon, the `ShowExplorerCategory` it opens
// and whether only the developer mode shows it.
class ShowExplorerCategoryModel : public QObject {
    Q_OBJECT
#include "ui/ShowExplorerCategoryModelProperties.h"

public:
    using QObject::QObject;
};

} // namespace tesmir
