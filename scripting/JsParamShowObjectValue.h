/*
 * Turns a parameter's uid into a live script view and back, for the kinds that name an object of
 * the show. A parameter change runs follow, which passes the uid to _changeReference and to the
 * cached view. The reference's refQtObjectChanged then leads to valueChanged, and from there to
 * the queued callback.
 */
#pragma once

#include "model/show/ActionParam.h"
#include "scripting/JavaScriptEngine.h"
#include "scripting/JsParamObject.h"

#include <QPointer>

namespace tesmir {

// What the Target, Module and ActionArea parameters share: the value is a uid in one show
// list, handed to the script as a live view; `_changeReference` follows the uid so that the
// named object appearing, leaving or changing is announced.
template <class ValueView, class Ref>
class JsParamShowObjectValue : public JsParamObject {
public:
    using List = std::remove_pointer_t<decltype(std::declval<Ref&>().list())>;

    JsParamShowObjectValue(const QString& name, fbs::ActionParamType type, ActionParamList* list, Show* show,
        JavaScriptEngine* engine, List* showList, const char* kindWord)
        : JsParamObject(name, type, list, show, engine)
        , _changeReference(new Ref(this))
        , _kindWord(QString::fromLatin1(kindWord))
    {
        // The list and the connection below must be in place before connectToParam, whose follow
        // gives the reference its first uid.
        _changeReference->setList(showList);
        QObject::connect(_changeReference, &Ref::refQtObjectChanged, this, [this] {
            if (nestedCallCurrentlyAllowed())
                emit valueChanged();
        });
        deliverChanges();
        connectToParam(param());
    }

    QVariant defaultParamValue() const override { return 0; }

protected:
    QJSValue readValue()
    {
        if (!param())
            return QJSValue(QJSValue::NullValue);
        // One view is reused between reads until it is destroyed or the engine reports it
        // collected; the QPointer covers the first case.
        if (!_cachedValue || engine()->collected(_cachedValue)) {
            _cachedValue = new ValueView(engine());
            // List and show are set before setActionParam, because that call sets the view's uid
            // at once.
            _cachedValue->setList(_changeReference->list());
            _cachedValue->setShow(show());
            _cachedValue->setActionParam(param());
        }
        return engine()->newQObject(_cachedValue);
    }

    // Null stores uid 0. Undefined, strings, booleans and numbers that toUid turns down raise a
    // TypeError and leave the parameter unchanged.
    void writeValue(const QJSValue& value)
    {
        uint uid = 0;
        QString error;
        if (value.isNull()) {
            uid = 0;
        } else if (value.isUndefined()) {
            error = QStringLiteral("Fail to assign undefined to ") + _kindWord;
        } else if (value.isNumber()) {
            const auto number = toUid(value);
            if (number)
                uid = *number;
            else
                error = QStringLiteral("Fail to assign unknown type to ") + _kindWord;
        } else if (value.isObject()) {
            // Casting to the viewed base class accepts an ordinary view of that kind as well as
            // one handed out by a parameter. A plain script object wraps no QObject, so the cast
            // gives null.
            const auto* view = qobject_cast<const typename ValueView::Viewed*>(value.toQObject());
            if (view)
                uid = view->uid();
            else
                error = QStringLiteral("Fail to assign unknown object to ") + _kindWord;
        } else {
            error = QStringLiteral("Fail to assign unknown type to ") + _kindWord;
        }
        if (!error.isEmpty()) {
            engine()->throwError(QJSValue::TypeError, error);
            return;
        }
        if (param())
            param()->setValue(uid);
    }

    void connectToParam(ActionParam* param) override
    {
        if (!param)
            return;
        QObject::connect(param, &ActionParam::valueChanged, this, [this] { follow(); });
        // The parameter may already hold a uid when it is bound, so that uid is applied without
        // waiting for a change.
        follow();
    }

    QJSValue changeArgument() override { return readValue(); }

private:
    void follow()
    {
        // A stored 7 sets both the reference and an existing view to 7; a value that does not
        // convert to a number counts as 0.
        const uint uid = param() ? param()->value().toUInt() : 0;
        _changeReference->setRefId(uid);
        if (_cachedValue)
            _cachedValue->setUid(uid);
    }

    Ref* const _changeReference;
    QPointer<ValueView> _cachedValue;
    const QString _kindWord;
};

} // namespace tesmir
