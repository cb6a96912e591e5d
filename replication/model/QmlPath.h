#pragma once

#include "replication/obj/Object.h"

#include <QVariant>

// The two forms in which QML names an object: the uid list from an ancestor down to it, and the
// text form of local uids or object names separated by "/".
namespace netrep::model {

// The uid list of `target` below `base` (a null base is the root above the target), root side
// first; the empty list is `base` itself. A null QVariant when `target` is null or `base` is not
// one of its ancestors.
QVariant getPathBetweenObjects(const obj::Object* base, const obj::Object* target);
QVariant getPathFromRoot(const obj::Object* object);

} // namespace netrep::model
