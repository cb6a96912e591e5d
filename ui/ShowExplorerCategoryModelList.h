#pragma once

#include "ui/ShowExplorerCategoryModel.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The show explorer's categories, declared inside it in QML.
class ShowExplorerCategoryModelList : public ivra::Ivra<ShowExplorerCategoryModel> {
    Q_OBJECT

public:
    explicit ShowExplorerCategoryModelList(QObject* parent = nullptr) : ivra::Ivra<ShowExplorerCategoryModel>(parent) {}
};

} // namespace tesmir
