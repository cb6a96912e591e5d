#pragma once

#include "replication/model/BaseReference.h"
#include "replication/obj/ObjectReference.h"

#include <cstdint>

namespace netrep::model {

// The reference as QML uses it: setting `list`, `uid` or `ref` resolves the item in the list,
// and every change, from QML or from an edit of the list, is announced by its signal. An object
// given as `ref` only lends its uid, and only an item of the followed list may lend it. Main
// thread only, like the list it follows. Each concrete reference of the program derives from it
// with its own Q_OBJECT.
template <class L>
class Reference : public BaseReference, public obj::ObjectReference<L> {
public:
    using ObjReference = obj::ObjectReference<L>;
    using Item = typename ObjReference::Item;

    explicit Reference(QObject* parent = nullptr)
        : BaseReference(parent)
    {
    }
    ~Reference() override { this->disconnectFromList(); }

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

    bool setRefInternal(Item* item) override;
    bool setRefIdInternal(std::uint32_t uid) override;
    bool setListInternal(L* list) override;

private:
    // Points at the followed list's item at the uid, or at nothing.
    void resolve();
};

template <class L>
bool Reference<L>::setRefQtObject(QObject* object)
{
    if (!this->list())
        return false;
    std::uint32_t uid = obj::ObjectNode::NULL_UID;
    if (object) {
        QObject* item = Item::staticMetaObject.cast(object);
        if (!item)
            return false;
        const obj::ObjectNode* replicated = static_cast<Item*>(item);
        const obj::ObjectNode* parent = replicated->replicatedParent();
        if (parent && parent != static_cast<const obj::ObjectList<Item>*>(this->list()))
            return false;
        uid = replicated->uid();
    }
    if (!this->setRefIdInternal(uid))
        return false;
    resolve();
    return true;
}

template <class L>
bool Reference<L>::setListQtObject(QObject* object)
{
    if (object && !L::staticMetaObject.cast(object))
        return false;
    return setList(static_cast<L*>(object));
}

template <class L>
int Reference<L>::modelIdInt() const
{
    if (!this->ref() || !this->list())
        return -1;
    return this->list()->modelId(static_cast<const obj::ObjectNode*>(this->ref())->uid());
}

template <class L>
QVariant Reference<L>::getVariantPathFromRoot() const
{
    return this->ref() ? this->ref()->getVariantPathFromRoot() : QVariant();
}

template <class L>
bool Reference<L>::setList(L* list)
{
    if (!this->setListInternal(list))
        return false;
    resolve();
    return true;
}

template <class L>
bool Reference<L>::setRefId(std::uint32_t uid)
{
    if (!this->setRefIdInternal(uid))
        return false;
    resolve();
    return true;
}

template <class L>
bool Reference<L>::setRefInternal(Item* item)
{
    if (!ObjReference::setRefInternal(item))
        return false;
    emit refQtObjectChanged(item);
    return true;
}

template <class L>
bool Reference<L>::setRefIdInternal(std::uint32_t uid)
{
    if (!ObjReference::setRefIdInternal(uid))
        return false;
    emit refIdQtUInt32Changed(uid);
    return true;
}

template <class L>
bool Reference<L>::setListInternal(L* list)
{
    if (!ObjReference::setListInternal(list))
        return false;
    emit listQtObjectChanged(list);
    return true;
}

template <class L>
void Reference<L>::resolve()
{
    const bool resolvable = this->refId() != obj::ObjectNode::NULL_UID && this->list();
    this->setRefInternal(resolvable ? this->list()->item(this->refId()) : nullptr);
}

} // namespace netrep::model
