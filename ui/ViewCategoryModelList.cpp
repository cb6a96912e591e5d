/*
 * Finds a view by scanning the categories row by row, and answers icon and name queries through
 * that same search, with an empty result for an unknown id.
 */
#include "ui/ViewCategoryModelList.h"

namespace tesmir {

ViewDescriptionModel* ViewCategoryModelList::getViewDescriptionModel(uint viewId) const
{
    // A row whose own id is 0 can therefore never be found.
    if (viewId == 0)
        return nullptr;
    for (int category = 0; category < count(); ++category) {
        const ViewCategoryModel* views = get(category);
        for (int row = 0; row < views->count(); ++row) {
            if (views->get(row)->viewId() == viewId)
                return views->get(row);
        }
    }
    return nullptr;
}

QUrl ViewCategoryModelList::getIcon(uint viewId) const
{
    const ViewDescriptionModel* view = getViewDescriptionModel(viewId);
    return view ? view->icon() : QUrl();
}

QString ViewCategoryModelList::getName(uint viewId) const
{
    const ViewDescriptionModel* view = getViewDescriptionModel(viewId);
    return view ? view->name() : QString();
}

} // namespace tesmir
