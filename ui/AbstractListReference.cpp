/*
 * Keeps a reference to a matching row by one scan when a list is attached, then by the list's
 * insert and remove signals. Subclasses supply the key test and call updateRef when their key
 * changes.
 */
#include "ui/AbstractListReference.h"

#include "common/qt/RoleTable.h"
#include "listmodel/IvraBase.h"

namespace tesmir {

bool AbstractListReference::setRef(QObject* ref)
{
    if (ref == _ref)
        return false;
    _ref = ref;
    emit refChanged();
    return true;
}

void AbstractListReference::updateRef()
{
    QObject* found = nullptr;
    for (int row = 0; _model && !found && row < _model->count(); ++row) {
        auto* item = _model->data(_model->index(row), common::qt::RoleTable::OBJECT_ROLE).value<QObject*>();
        if (item && matches(*item))
            found = item;
    }
    setRef(found);
}

void AbstractListReference::connectToModel()
{
    if (!_model)
        return;
    // A matching insertion replaces the current reference without comparing row positions, whereas
    // updateRef takes the first match in row order.
    connect(_model, &ivra::IvraBase::objectInserted, this, [this](QObject* row) {
        if (row && matches(*row))
            setRef(row);
    });
    connect(_model, &ivra::IvraBase::objectRemoved, this, [this](QObject* row) {
        if (row == _ref)
            setRef(nullptr);
    });
    updateRef();
}

void AbstractListReference::disconnectFromModel()
{
    if (!_model)
        return;
    disconnect(_model, nullptr, this, nullptr);
    updateRef();
}

bool AbstractListReference::replaceModel(ivra::IvraBase* model)
{
    if (model == _model)
        return false;
    // Disconnecting needs the old list still in _model, so the assignment comes after it.
    disconnectFromModel();
    _model = model;
    connectToModel();
    // connectToModel returns before its lookup when there is no list, so a row found in the old
    // list has to be dropped here.
    if (!_model)
        setRef(nullptr);
    emit modelChanged();
    return true;
}

} // namespace tesmir
