/*
 * Gives scripts the show's name, arrays of its trackers and targets, and lookups by uid. Arrays
 * and lookups use the same wrapper functions; without a show the name is empty and so are the
 * arrays.
 */
#include "scripting/JsShow.h"

#include "model/show/Show.h"
#include "model/show/TargetList.h"
#include "model/show/TrackerList.h"
#include "scripting/JavaScriptEngine.h"

namespace tesmir {

namespace {

// Builds a script array with one view per list row, in row order: rows with uids 4 and 9 give
// make(4) at index 0 and make(9) at index 1. A null list gives an empty array.
template <class List, class Make>
QJSValue viewsOf(JavaScriptEngine& engine, const List* list, Make&& make)
{
    QJSValue array = engine.newArray(list ? static_cast<uint>(list->rows().size()) : 0);
    if (!list)
        return array;
    quint32 index = 0;
    for (const auto& row : list->rows())
        array.setProperty(index++, make(row.uid));
    return array;
}

} // namespace

JsShow::JsShow(JavaScriptEngine* engine)
    : JsShowObject(engine)
{
}

QString JsShow::name() const
{
    return show() ? show()->name() : QString();
}

void JsShow::setName(const QString& name)
{
    if (show())
        show()->setName(name);
}

QJSValue JsShow::trackers() const
{
    return viewsOf(*engine(), show() ? show()->trackerList() : nullptr,
        [this](uint uid) { return createJsTrackerWrapper(uid); });
}

QJSValue JsShow::targets() const
{
    return viewsOf(*engine(), show() ? show()->targetList() : nullptr,
        [this](uint uid) { return createJsTargetWrapper(uid); });
}

QJSValue JsShow::getTracker(const QJSValue& jsValue) const
{
    const auto uid = toUid(jsValue);
    // An argument that yields no uid gives script null, not an error.
    return uid ? createJsTrackerWrapper(*uid) : QJSValue(QJSValue::NullValue);
}

QJSValue JsShow::getTarget(const QJSValue& jsValue) const
{
    const auto uid = toUid(jsValue);
    return uid ? createJsTargetWrapper(*uid) : QJSValue(QJSValue::NullValue);
}

} // namespace tesmir
