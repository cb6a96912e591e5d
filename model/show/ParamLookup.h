#pragma once

#include "model/show/ActionParamList.h"

namespace tesmir {

// The parameter of lowest local uid whose name is exactly `name`, or null.
inline ActionParam* findParam(const ActionParamList& params, const QString& name)
{
    for (const auto& row : params.rows()) {
        if (row.item->name() == name)
            return row.item;
    }
    return nullptr;
}

} // namespace tesmir
