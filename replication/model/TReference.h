#pragma once

#include "replication/model/BaseReference.h"
#include "replication/obj/TReference.h"

#include <cstdint>

namespace netrep::model {

// The reference as QML uses it: setting `list`, `uid` or `ref` resolves the item in the list,
// and every change, from QML or from an edit of the list, is announced by its signal. An object
// given as `ref` only lends its uid, and only an item of the followed list may lend it. Main
// thread only, like the list it follows.
template <class L, class T>
class TReference : public BaseReference, public obj::TReference<L, T> {
public:
    using ObjReference = obj::TReference<L, T>;

    explicit TReference(QObject* parent = nullptr)
        : BaseReference(parent)
    {
    }
    ~TReference() override { this->disconnectFromList(); }

    QObject* refQtObject() const override { return this->ref(); }
    bool setRefQtObject(QObject* object) override;
    QObject* listQtObject() const override { return this->list(); }
    bool setListQtObject(QObject* object) override;
    uint refIdQUInt32() const override { return this->refId(); }
    bool setRefIdQUInt32(uint uid) override { return setRefId(uid); }
    int modelIdInt() const override;
    QVariant getVariantPathFromRoot() const override;

    // Typed entries for code that owns the reference.
    bool setList(L* list);
    bool setRefId(std::uint32_t uid);

    bool setRefInternal(T* item) override;
    bool setRefIdInternal(std::uint32_t uid) override;
    bool setListInternal(L* list) override;

private:
    // Points at the followed list's item at the uid, or at nothing.
    void resolve();
};

template <class L, class T>
bool TReference<L, T>::setRefQtObject(QObject* object)
{
    if (!this->list())
        return false;
    std::uint32_t uid = obj::Object::NULL_UID;
    if (object) {
        QObject* item = T::staticMetaObject.cast(object);
        if (!item)
            return false;
        const obj::Object* replicated = static_cast<T*>(item);
        const obj::Object* parent = replicated->replicatedParent();
        if (parent && parent != static_cast<const obj::List_<T>*>(this->list()))
            return false;
        uid = replicated->uid();
    }
    if (!this->setRefIdInternal(uid))
        return false;
    resolve();
    return true;
}

template <class L, class T>
bool TReference<L, T>::setListQtObject(QObject* object)
{
    if (object && !L::staticMetaObject.cast(object))
        return false;
    return setList(static_cast<L*>(object));
}

template <class L, class T>
int TReference<L, T>::modelIdInt() const
{
    if (!this->ref() || !this->list())
        return -1;
    return this->list()->modelId(static_cast<const obj::Object*>(this->ref())->uid());
}

template <class L, class T>
QVariant TReference<L, T>::getVariantPathFromRoot() const
{
    return this->ref() ? this->ref()->getVariantPathFromRoot() : QVariant();
}

template <class L, class T>
bool TReference<L, T>::setList(L* list)
{
    if (!this->setListInternal(list))
        return false;
    resolve();
    return true;
}

template <class L, class T>
bool TReference<L, T>::setRefId(std::uint32_t uid)
{
    if (!this->setRefIdInternal(uid))
        return false;
    resolve();
    return true;
}

template <class L, class T>
bool TReference<L, T>::setRefInternal(T* item)
{
    if (!ObjReference::setRefInternal(item))
        return false;
    emit refQtObjectChanged(item);
    return true;
}

template <class L, class T>
bool TReference<L, T>::setRefIdInternal(std::uint32_t uid)
{
    if (!ObjReference::setRefIdInternal(uid))
        return false;
    emit refIdQtUInt32Changed(uid);
    return true;
}

template <class L, class T>
bool TReference<L, T>::setListInternal(L* list)
{
    if (!ObjReference::setListInternal(list))
        return false;
    emit listQtObjectChanged(list);
    return true;
}

template <class L, class T>
void TReference<L, T>::resolve()
{
    const bool resolvable = this->refId() != obj::Object::NULL_UID && this->list();
    this->setRefInternal(resolvable ? this->list()->item(this->refId()) : nullptr);
}

} // namespace netrep::model
