#pragma once

#include "ui/ViewDescriptionModel.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// A named group of views; the views declared inside it in QML are its rows.
class ViewCategoryModel : public ivra::Ivra<ViewDescriptionModel> {
    Q_OBJECT
#include "ui/ViewCategoryModelProperties.h"

public:
    explicit ViewCategoryModel(QObject* parent = nullptr) : ivra::Ivra<ViewDescriptionModel>(parent) {}
};

} // namespace tesmir
