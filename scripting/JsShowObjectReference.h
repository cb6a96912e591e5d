#pragma once

#include "scripting/BaseJsShowObjectReference.h"

#include <type_traits>
#include <utility>

namespace tesmir {

// The view of the item at one local uid of a show list: the owned reference follows the list
// (insertions, removals, the list's end) and every change of the item rebinds the view, between
// the derived class's disconnectFromValue and connectToValue, then announces valueChanged.
template <class Ref>
class JsShowObjectReference : public BaseJsShowObjectReference {
public:
    using List = std::remove_pointer_t<decltype(std::declval<Ref&>().list())>;
    using Item = std::remove_pointer_t<decltype(std::declval<Ref&>().ref())>;

    explicit JsShowObjectReference(JavaScriptEngine* engine)
        : BaseJsShowObjectReference(engine)
        , _reference(new Ref(this))
    {
        QObject::connect(_reference, &Ref::refQtObjectChanged, this, [this] { rebind(); });
    }

    void setList(List* list) { _reference->setList(list); }
    void setUid(uint uid) { _reference->setRefId(uid); }
    List* list() const { return _reference->list(); }
    Item* bound() const { return _bound; }

    bool isValid() const override { return _bound != nullptr; }
    uint uid() const override { return _reference->refId(); }
    bool equals(const QObject* other) const override
    {
        const auto* view = qobject_cast<const BaseJsShowObjectReference*>(other);
        return view && view->uid() == uid();
    }
    using BaseJsShowObjectReference::equals;

protected:
    virtual void connectToValue() = 0;
    virtual void disconnectFromValue() = 0;

private:
    void rebind()
    {
        disconnectFromValue();
        _bound = _reference->ref();
        connectToValue();
        emit valueChanged();
    }

    Item* _bound = nullptr;
    Ref* const _reference;
};

} // namespace tesmir
