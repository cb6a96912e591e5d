#pragma once

#include "scripting/IJsParamFactoryEntry.h"
#include "tesmir/fbs/ActionParam_generated.h"

#include <memory>
#include <unordered_map>

namespace tesmir {

// The typed script object of each parameter kind, Bool to ActionArea; none for Undefined or an
// unknown kind. Filled once, on first use, and only read afterwards.
class JsParamFactory {
public:
    static JsParamFactory& factory();
    static bool isAvailable(fbs::ActionParamType type);
    // Null for a kind without an entry.
    static JsParamObject* createJsParam(
        fbs::ActionParamType type, const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine);

private:
    JsParamFactory();

    std::unordered_map<int, std::unique_ptr<IJsParamFactoryEntry>> _entries;
};

} // namespace tesmir
