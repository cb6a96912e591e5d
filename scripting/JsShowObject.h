#pragma once

#include "scripting/JsObject.h"

#include <QJSValue>

#include <optional>

namespace tesmir {

class Show;

// A script object that reaches the show: it hands out the one cached view per tracker or
// target of its engine.
class JsShowObject : public JsObject {
    Q_OBJECT

public:
    explicit JsShowObject(JavaScriptEngine* engine);

    Show* show() const { return _show; }
    void setShow(Show* show) { _show = show; }

    // Null without a show or without such an item.
    QJSValue createJsTrackerWrapper(uint uid) const;
    QJSValue createJsTargetWrapper(uint uid) const;

    // A script number as a local uid: truncated toward zero when finite and within
    // 0..4294967295; anything else is no uid.
    static std::optional<uint> toUid(const QJSValue& value);

private:
    Show* _show = nullptr;
};

} // namespace tesmir
