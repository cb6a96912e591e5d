/*
 * Chains three change signals into modelIdChanged at construction.
 */
#include "replication/model/BaseReference.h"

namespace netrep::model {

BaseReference::BaseReference(QObject* parent)
    : QObject(parent)
{
    // Made before any receiver can connect, so modelIdChanged is heard ahead of the signal that
    // caused it.
    connect(this, &BaseReference::refIdQtUInt32Changed, this, &BaseReference::modelIdChanged);
    connect(this, &BaseReference::refQtObjectChanged, this, &BaseReference::modelIdChanged);
    connect(this, &BaseReference::listQtObjectChanged, this, &BaseReference::modelIdChanged);
}

} // namespace netrep::model
