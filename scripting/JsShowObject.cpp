/*
 * Finds a tracker or target in the show's lists by uid and wraps it for scripts. Both wrapper
 * methods go through one template, which asks the engine's cache first and builds a view only when
 * the cache has none to offer. The show set on this object is shared state for both. The uid
 * conversion is a separate static step that needs no show.
 */
#include "scripting/JsShowObject.h"

#include "model/show/Show.h"
#include "model/show/Target.h"
#include "model/show/TargetList.h"
#include "model/show/Tracker.h"
#include "model/show/TrackerList.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsTarget.h"
#include "scripting/JsTracker.h"

#include <cmath>
#include <limits>

namespace tesmir {

namespace {

// The cached view of `item`, made and cached on first use.
template <class View, class List, class Item>
QJSValue cachedView(JavaScriptEngine* engine, Show* show, List* list, Item* item)
{
    if (!item)
        return QJSValue(QJSValue::NullValue);
    // The cast gives null both when nothing is cached and when the cached object is of another
    // class, so either case builds a new view.
    auto* view = qobject_cast<View*>(engine->getCachedObjectWrapper(item));
    if (!view) {
        view = new View(engine);
        view->setShow(show);
        view->setUid(item->uid());
        view->setList(list);
        engine->cacheObjectWrapper(item, view);
    }
    return engine->newQObject(view);
}

} // namespace

JsShowObject::JsShowObject(JavaScriptEngine* engine)
    : JsObject(engine)
{
}

QJSValue JsShowObject::createJsTrackerWrapper(uint uid) const
{
    if (!_show)
        return QJSValue(QJSValue::NullValue);
    return cachedView<JsTracker>(engine(), _show, _show->trackerList(), _show->trackerList()->item(uid));
}

QJSValue JsShowObject::createJsTargetWrapper(uint uid) const
{
    if (!_show)
        return QJSValue(QJSValue::NullValue);
    return cachedView<JsTarget>(engine(), _show, _show->targetList(), _show->targetList()->item(uid));
}

std::optional<uint> JsShowObject::toUid(const QJSValue& value)
{
    if (!value.isNumber())
        return std::nullopt;
    // Truncation comes before the range test, so -0.5 gives uid 0 and 4294967295.9 still fits,
    // while -1 and 4294967296 are refused. The test must precede the cast, since converting an
    // out-of-range double to uint is undefined.
    const double number = std::trunc(value.toNumber());
    if (!std::isfinite(number) || number < 0 || number > std::numeric_limits<uint>::max())
        return std::nullopt;
    return static_cast<uint>(number);
}

} // namespace tesmir
