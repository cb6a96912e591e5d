#pragma once

#include "common/qt/FbsText.h"

namespace tesmir {

// The last script error of an action or a module, read from the status table each schema gives
// it (the same four fields under another name).
template <class Table, class Object>
void readScriptError(const Table& status, Object& object)
{
    if (const auto* text = status.scriptErrorName())
        object.setScriptErrorName(common::qt::textOf(*text));
    if (const auto* text = status.scriptErrorMessage())
        object.setScriptErrorMessage(common::qt::textOf(*text));
    if (const auto* text = status.scriptErrorStack())
        object.setScriptErrorStack(common::qt::textOf(*text));
    object.setScriptErrorLineNumber(status.scriptErrorLineNumber());
}

} // namespace tesmir
