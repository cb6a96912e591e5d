#pragma once

#include "replication/obj/ObjectNode.h"
#include "replication/obj/Path.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// The two forms in which QML names an object: the uid list from an ancestor down to it, and the
// text form of segments separated by "/", each a local uid in decimal or an object name. A null
// base object stands for the root above the target.
//
// A name that does not resolve is told apart from the empty name, which means the start object
// itself: a failure is a null QVariant, a null QString or no path at all, never the start.
namespace netrep::model {

// The uid list of `target` below `base`, root side first; the empty list is `base` itself.
// Null when `target` is null or `base` is not one of its ancestors.
QVariant getPathBetweenObjects(const obj::ObjectNode* base, const obj::ObjectNode* target);
QVariant getPathFromRoot(const obj::ObjectNode* object);

// The text form of `target` below `base`: names where objects have one, uids elsewhere; the
// empty (not null) string is `base` itself. Null when `target` is null or `base` is not one of
// its ancestors.
QString getUriBetweenObjects(const obj::ObjectNode* base, const obj::ObjectNode* target);
QString getUriFromRoot(const obj::ObjectNode* object);

// The path from `start` named by a QML value: a string in the text form, a list of segments, or
// a number as its decimal text. Nothing when `start` is null, the value is null or undefined, or
// a segment has no object.
std::optional<obj::Path> getPath(const obj::ObjectNode* start, const QVariant& value);
// The same; when the value names the uids `known` holds, a copy of `known`, sharing its storage
// as copies of a path do, so that editing one object again builds no new path.
std::optional<obj::Path> getPath(const obj::ObjectNode* start, const QVariant& value, const obj::Path& known);
// Empty segments are skipped; a segment that reads as a decimal number is a uid, any other a name.
std::optional<obj::Path> getPath(const obj::ObjectNode* start, const QString& text);
// Strings are names, even when made of digits; other elements are uids.
std::optional<obj::Path> getPath(const obj::ObjectNode* start, const QList<QVariant>& segments);

} // namespace netrep::model
