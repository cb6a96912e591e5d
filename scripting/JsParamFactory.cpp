/*
 * Maps parameter kinds to small entry objects that build the matching script object. The
 * constructor fills the table when factory() first runs. After that, isAvailable and createJsParam
 * search the same map by the kind's integer value, so both agree on which kinds exist.
 */
#include "scripting/JsParamFactory.h"

#include "scripting/JsParamActionArea.h"
#include "scripting/JsParamBool.h"
#include "scripting/JsParamColor.h"
#include "scripting/JsParamDouble.h"
#include "scripting/JsParamInt.h"
#include "scripting/JsParamModule.h"
#include "scripting/JsParamString.h"
#include "scripting/JsParamTarget.h"
#include "scripting/JsParamTrigger.h"
#include "scripting/JsParamVector2D.h"
#include "scripting/JsParamVector3D.h"
#include "scripting/TJsParamFactoryEntry.h"

namespace tesmir {

namespace {

// Pairs a kind with the entry for class T; the entry hides T behind IJsParamFactoryEntry, which
// lets one map hold them all.
template <class T>
std::pair<int, std::unique_ptr<IJsParamFactoryEntry>> entry(fbs::ActionParamType type)
{
    return {static_cast<int>(type), std::make_unique<TJsParamFactoryEntry<T>>()};
}

} // namespace

JsParamFactory::JsParamFactory()
{
    using Type = fbs::ActionParamType;
    // A new kind needs a line here, or lookups treat it as absent. insert keeps the first entry of
    // a key, so a second line for the same kind would change nothing.
    _entries.insert(entry<JsParamBool>(Type::Bool));
    _entries.insert(entry<JsParamInt>(Type::Int));
    _entries.insert(entry<JsParamDouble>(Type::Double));
    _entries.insert(entry<JsParamString>(Type::String));
    _entries.insert(entry<JsParamTrigger>(Type::Trigger));
    _entries.insert(entry<JsParamColor>(Type::Color));
    _entries.insert(entry<JsParamVector2D>(Type::Vector2D));
    _entries.insert(entry<JsParamVector3D>(Type::Vector3D));
    _entries.insert(entry<JsParamTarget>(Type::Target));
    _entries.insert(entry<JsParamModule>(Type::Module));
    _entries.insert(entry<JsParamActionArea>(Type::ActionArea));
}

JsParamFactory& JsParamFactory::factory()
{
    // Built once, on the first call, even if several threads arrive together.
    static JsParamFactory instance;
    return instance;
}

bool JsParamFactory::isAvailable(fbs::ActionParamType type)
{
    return factory()._entries.count(static_cast<int>(type)) != 0;
}

JsParamObject* JsParamFactory::createJsParam(
    fbs::ActionParamType type, const QString& name, ActionParamList* list, Show* show, JavaScriptEngine* engine)
{
    const auto& entries = factory()._entries;
    const auto found = entries.find(static_cast<int>(type));
    return found == entries.end() ? nullptr : found->second->createJsParam(name, list, show, engine);
}

} // namespace tesmir
