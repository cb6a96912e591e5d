/*
 * Gives QML a list property whose callbacks end up in the model's virtual default-child methods.
 * `defaultChildren()` stores the model as the property's data pointer; the static callbacks cast
 * it back and forward, so the slot logic stays in the implementing class.
 */
#include "listmodel/IvraBase.h"

#include "common/qt/FirstListener.h"

namespace ivra {

namespace {

IvraBase* model(QQmlListProperty<QObject>* list)
{
    // Valid because `defaultChildren()` passes `this` as an `IvraBase*`; the pointer stored there
    // and this cast must keep the same type.
    return static_cast<IvraBase*>(list->data);
}

} // namespace

IvraBase::IvraBase(QObject* parent)
    : QAbstractListModel(parent)
{
}

void IvraBase::connectNotify(const QMetaMethod& signal)
{
    if (common::qt::firstDataChangedListener(signal, m_relaying))
        relayItemSignals();
}

QQmlListProperty<QObject> IvraBase::defaultChildren()
{
    // With replace and removeLast supplied, Qt calls them directly instead of emulating them
    // through clear and append.
    return QQmlListProperty<QObject>(this, this, &IvraBase::appendDefaultChild, &IvraBase::defaultChildrenCount,
        &IvraBase::defaultChild, &IvraBase::clearDefaultChildren, &IvraBase::replaceDefaultChild,
        &IvraBase::removeLastChild);
}

void IvraBase::appendDefaultChild(QQmlListProperty<QObject>* list, QObject* object)
{
    model(list)->appendDefaultChild(object);
}

int IvraBase::defaultChildrenCount(QQmlListProperty<QObject>* list)
{
    return model(list)->defaultChildrenCount();
}

QObject* IvraBase::defaultChild(QQmlListProperty<QObject>* list, int index)
{
    return model(list)->defaultChild(index);
}

void IvraBase::clearDefaultChildren(QQmlListProperty<QObject>* list)
{
    model(list)->clearDefaultChildren();
}

void IvraBase::replaceDefaultChild(QQmlListProperty<QObject>* list, int index, QObject* object)
{
    model(list)->replaceDefaultChild(index, object);
}

void IvraBase::removeLastChild(QQmlListProperty<QObject>* list)
{
    model(list)->removeLastChild();
}

} // namespace ivra
