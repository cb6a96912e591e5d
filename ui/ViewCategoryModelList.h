#pragma once

#include "ui/ViewCategoryModel.h"

#include "listmodel/Ivra.h"

namespace tesmir {

// The view catalogue: categories of views, looked up by view id.
class ViewCategoryModelList : public ivra::Ivra<ViewCategoryModel> {
    Q_OBJECT

public:
    explicit ViewCategoryModelList(QObject* parent = nullptr) : ivra::Ivra<ViewCategoryModel>(parent) {}

    // The first view of that id, categories and their rows in order; null for 0 without searching.
    ViewDescriptionModel* getViewDescriptionModel(uint viewId) const;

    Q_INVOKABLE QUrl getIcon(uint viewId) const;
    Q_INVOKABLE QString getName(uint viewId) const;
};

} // namespace tesmir
