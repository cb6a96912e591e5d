/*
 * Finds a show by comparing names row by row up to the first match; an empty list gives false.
 */
#include "app/ShowFileInfoList.h"

namespace tesmir {

ShowFileInfoList::ShowFileInfoList(QObject* parent)
    : ivra::Ivra<ShowFileInfo>(parent)
{
}

bool ShowFileInfoList::showExists(const QString& name) const
{
    for (int row = 0; row < count(); ++row) {
        if (get(row)->name() == name)
            return true;
    }
    return false;
}

} // namespace tesmir
