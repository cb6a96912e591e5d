/*
 * Backs a script's global `action` object, through which it declares parameters and registers
 * functions to run on enable, update and disable. Each add function turns its argument into a
 * configuration; addParam checks it, appends a parameter to the action and returns a script view
 * of it. The global is installed behind an accessor, so that a script assigning to `action` is
 * noticed.
 */
#include "scripting/JsGlobalAction.h"

#include "model/show/Action.h"
#include "model/show/ActionParam.h"
#include "model/show/ActionParamList.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsFinite.h"
#include "scripting/JsParamFactory.h"
#include "scripting/JsGlobalActionGuard.h"
#include "scripting/JsParamObject.h"
#include "scripting/JsVector2D.h"
#include "scripting/JsVector3D.h"

#include <QHash>
#include <QJSEngine>

namespace tesmir {

namespace {

using Type = fbs::ActionParamType;

// The words a configuration's "type" may name, when the caller gave no type.
Type typeFromWord(const QString& word)
{
    static const QHash<QString, Type> words = {
        {QStringLiteral("bool"), Type::Bool},
        {QStringLiteral("int"), Type::Int},
        {QStringLiteral("double"), Type::Double},
        {QStringLiteral("float"), Type::Double},
        {QStringLiteral("number"), Type::Double},
        {QStringLiteral("real"), Type::Double},
        {QStringLiteral("string"), Type::String},
        {QStringLiteral("color"), Type::Color},
        {QStringLiteral("vector2d"), Type::Vector2D},
        {QStringLiteral("target"), Type::Target},
        {QStringLiteral("module"), Type::Module},
        {QStringLiteral("actionarea"), Type::ActionArea},
    };
    // Case does not matter, so "Bool" equals "bool". A missing "type" member reads as the text
    // "undefined", matches no word and ends as Undefined, which addParam refuses.
    return words.value(word.toLower(), Type::Undefined);
}

// An invalid QVariant means "no value given": initParam then sets none, and inflateJsParam can
// fill in the view's default.
QVariant configuredValue(const QJSValue& value)
{
    if (value.isNull() || value.isUndefined())
        return {};
    // Wrapped vectors give up their stored value; another wrapped object counts as no value.
    if (value.isQObject()) {
        QObject* object = value.toQObject();
        if (auto* vector = qobject_cast<JsVector2D*>(object))
            return vector->value();
        if (auto* vector = qobject_cast<JsVector3D*>(object))
            return vector->value();
        return {};
    }
    if (value.isVariant())
        return value.toVariant();
    if (value.isString())
        return value.toString();
    // A script number becomes a double here, for an int parameter as well.
    if (value.isNumber())
        return value.toNumber();
    if (value.isBool())
        return value.toBool();
    return {};
}

} // namespace

// A bare string is only a name: addBool("on") declares a bool parameter "on" with the other
// settings at their defaults. An argument that is neither string nor object sets nothing but the
// type.
JsGlobalAction::AddParamConfiguration::AddParamConfiguration(const QJSValue& configuration, fbs::ActionParamType kind)
    : type(kind)
{
    if (configuration.isString()) {
        name = configuration.toString();
        return;
    }
    if (!configuration.isObject())
        return;
    auto member = [&configuration](const char* key) { return configuration.property(QString::fromLatin1(key)); };
    // The "type" member counts only when the caller fixed no kind.
    if (kind == Type::Undefined)
        type = typeFromWord(member("type").toString());
    // Here and below, a member of another kind is ignored rather than converted: `enabled: 1` is
    // not a bool and leaves the default.
    if (member("name").isString())
        name = member("name").toString();
    if (member("description").isString())
        description = member("description").toString();
    value = configuredValue(member("value"));
    if (member("useSwitch").isBool())
        useSwitch = member("useSwitch").toBool();
    if (member("enabled").isBool())
        enabled = member("enabled").toBool();
    if (member("from").isNumber())
        from = member("from").toNumber();
    if (member("to").isNumber())
        to = member("to").toNumber();
}

JsGlobalAction::JsGlobalAction(Action* action, Show* show, JavaScriptEngine* engine)
    : JsObject(engine)
    , _action(action)
    , _show(show)
    , _guard(new JsGlobalActionGuard(this))
{
}

// Needs a running interpreter, since unsafeEvaluate does not start one. The accessor hands out the
// wrapper until the script assigns: after `action = 5` the script reads 5, while this object keeps
// its callbacks. As the property is not configurable, a script can neither delete it nor swap the
// accessor.
QJSValue JsGlobalAction::registerAsGlobal()
{
    // A fixed text: the object, the guard and the global object come in as values.
    static const QString define = QStringLiteral(
        "(function (g, a, guard) { Object.defineProperty(g, 'action', { enumerable: true, configurable: false,"
        " get: function () { return a; }, set: function (v) { a = v; guard.markReplaced(); } }); })");
    QJSValue wrapper = engine()->newQObject(this);
    QJSValue install = engine()->unsafeEvaluate(define);
    install.call({engine()->jsEngine()->globalObject(), wrapper, engine()->newQObject(_guard)});
    return wrapper;
}

bool JsGlobalAction::replacedByScript() const
{
    // The setter marks the guard without comparing values, so even `action = action` counts as a
    // replacement.
    return _guard->replaced();
}

bool JsGlobalAction::callOnEnable()
{
    return safeCall(_enableCallback, {});
}

bool JsGlobalAction::callOnUpdate(int dt)
{
    // One argument list for every tick, its value remade only when dt changes: a steady tick
    // allocates nothing here.
    if (_updateArgumentDt != dt) {
        // The list must already hold its one element, as indexing adds none. After a tick with dt
        // 16, another 16 reuses the value and 17 remakes it.
        _updateArguments[0] = QJSValue(dt);
        _updateArgumentDt = dt;
    }
    return safeCall(_updateCallback, _updateArguments);
}

bool JsGlobalAction::callOnDisable()
{
    return safeCall(_disableCallback, {});
}

void JsGlobalAction::onEnable(const QJSValue& callback)
{
    _enableCallback = callableOrUndefined(callback);
}

void JsGlobalAction::onUpdate(const QJSValue& callback)
{
    _updateCallback = callableOrUndefined(callback);
}

void JsGlobalAction::onDisable(const QJSValue& callback)
{
    _disableCallback = callableOrUndefined(callback);
}

// The checks run before the append, so a refused configuration leaves the action's list as it was.
// Each failure throws into the script and returns undefined.
QJSValue JsGlobalAction::addParam(const AddParamConfiguration& configuration)
{
    if (!_paramDeclarationAllowed) {
        engine()->throwError(QStringLiteral("Is is only allowed to add param during script evaluation"));
        return {};
    }
    if (configuration.name.isEmpty()) {
        engine()->throwError(QStringLiteral("Fail to add param without name"));
        return {};
    }
    // The view is created from the name and the list, not from the parameter itself, so a name
    // must be unique within the action.
    if (_action->getParam(configuration.name)) {
        engine()->throwError(QStringLiteral("Fail to add Param, ") + configuration.name + QStringLiteral(" already exist"));
        return {};
    }
    // Reached when the caller fixed no kind and the configuration named no known one.
    if (configuration.type == Type::Undefined) {
        engine()->throwError(QJSValue::TypeError, QStringLiteral("Fail to add param of undefined type"));
        return {};
    }
    if (!acceptFinite(*engine(), configuration.value, configuration.name))
        return {};
    ActionParam* param = _action->params()->append([&configuration](ActionParam* added) { initParam(added, configuration); });
    if (!param) {
        // The list logged why; no parameter, so no script view either.
        engine()->throwError(QStringLiteral("Fail to add param ") + configuration.name);
        return {};
    }
    return inflateJsParam(param);
}

void JsGlobalAction::initParam(ActionParam* param, const AddParamConfiguration& configuration)
{
    param->setType(configuration.type);
    param->setName(configuration.name);
    param->setDescription(configuration.description);
    param->setUseSwitch(configuration.useSwitch);
    param->setEnabled(configuration.enabled);
    param->setFrom(configuration.from);
    param->setTo(configuration.to);
    // Setting an invalid value is skipped, so that inflateJsParam can still tell that none was
    // configured.
    if (configuration.value.isValid())
        param->setValue(configuration.value);
}

QJSValue JsGlobalAction::inflateJsParam(ActionParam* param) const
{
    const auto type = static_cast<Type>(param->type());
    JsParamObject* view = JsParamFactory::createJsParam(type, param->name(), _action->params(), _show, engine());
    if (!view) {
        // Takes back the append: otherwise the action would keep a parameter the script has no
        // view of, and a second try with that name would fail as a duplicate.
        _action->params()->eraseImpl(param->uid());
        engine()->throwError(QStringLiteral("Fail to create param for type ") + QString::number(param->type()));
        return {};
    }
    // Only a missing value is filled in. A configured false, 0 or empty string is a valid QVariant
    // and stays.
    if (!param->value().isValid())
        param->setValue(view->defaultParamValue());
    return engine()->newQObject(view);
}

// Defines one script-callable slot with its kind fixed, so a "type" member is not read:
// addInt({name: "n", type: "bool"}) still declares an int.
#define TESMIR_ADD_PARAM(slot, kind) \
    QJSValue JsGlobalAction::slot(const QJSValue& configuration) \
    { \
        return addParam(AddParamConfiguration(configuration, Type::kind)); \
    }

// For example, addDouble({name: "speed", value: 2}) builds a configuration of type Double with
// value 2.0, passes the checks if "speed" is new, and returns the view made for that parameter.
TESMIR_ADD_PARAM(addBool, Bool)
TESMIR_ADD_PARAM(addInt, Int)
TESMIR_ADD_PARAM(addDouble, Double)
TESMIR_ADD_PARAM(addString, String)
TESMIR_ADD_PARAM(addTrigger, Trigger)
TESMIR_ADD_PARAM(addColor, Color)
TESMIR_ADD_PARAM(addVector2D, Vector2D)
TESMIR_ADD_PARAM(addVector3D, Vector3D)
TESMIR_ADD_PARAM(addTarget, Target)
TESMIR_ADD_PARAM(addModule, Module)
TESMIR_ADD_PARAM(addActionArea, ActionArea)

#undef TESMIR_ADD_PARAM

} // namespace tesmir
