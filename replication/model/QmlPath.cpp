#include "replication/model/QmlPath.h"

#include <QJSValue>
#include <QStringList>
#include <QVarLengthArray>
#include <QVariantList>

#include <algorithm>

namespace netrep::model {

namespace {

// Walks down from a start object, gathering the uids of the steps taken.
class Walk {
public:
    explicit Walk(const obj::ObjectNode* start)
        : _current(start)
    {
    }

    bool toUid(std::uint32_t uid) { return uid != obj::ObjectNode::NULL_UID && step(uid, _current->getReplicatedChild(uid)); }

    // The first child, in ascending uid, whose name is exactly `name`.
    bool toName(const QString& name)
    {
        const std::string wanted = name.toStdString();
        for (const auto& [uid, child] : _current->replicatedChildren()) {
            if (child->replicatedObjectName() == wanted)
                return step(uid, child);
        }
        return false;
    }

    // A copy of `known` when it holds the steps taken; otherwise a new path, which costs two
    // allocations: its shared vector and the vector's elements.
    obj::Path path(const obj::Path* known) const
    {
        if (known && std::equal(_rootFirst.rbegin(), _rootFirst.rend(), known->uids().begin(), known->uids().end()))
            return *known;
        obj::Path path;
        path.mutableUids().assign(_rootFirst.rbegin(), _rootFirst.rend());
        return path;
    }

private:
    bool step(std::uint32_t uid, const obj::ObjectNode* child)
    {
        if (!child)
            return false;
        _current = child;
        _rootFirst.push_back(uid);
        return true;
    }

    const obj::ObjectNode* _current;
    // Paths from QML are short: the steps stay on the stack and only the path allocates.
    QVarLengthArray<std::uint32_t, 16> _rootFirst;
};

QString segmentOf(const obj::ObjectNode* object)
{
    const std::string name = object->replicatedObjectName();
    return name.empty() ? QString::number(object->uid()) : QString::fromStdString(name);
}

// JS values reach C++ wrapped when a QVariant parameter is given one; unwrapped, undefined and
// null become a null QVariant and arrays a list.
QVariant unwrapped(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<QJSValue>())
        return value.value<QJSValue>().toVariant();
    return value;
}

// The path forms, each given the path to share when the walk ends on its uids (or null).

std::optional<obj::Path> pathOfText(const obj::ObjectNode* start, const QString& text, const obj::Path* known)
{
    if (!start)
        return std::nullopt;
    Walk walk(start);
    for (const QString& segment : text.split('/', Qt::SkipEmptyParts)) {
        bool isNumber = false;
        const uint uid = segment.toUInt(&isNumber, 10);
        if (!(isNumber ? walk.toUid(uid) : walk.toName(segment)))
            return std::nullopt;
    }
    return walk.path(known);
}

std::optional<obj::Path> pathOfSegments(
    const obj::ObjectNode* start, const QList<QVariant>& segments, const obj::Path* known)
{
    if (!start)
        return std::nullopt;
    Walk walk(start);
    for (const QVariant& segment : segments) {
        if (segment.userType() == QMetaType::QString) {
            const QString name = segment.toString();
            if (!name.isEmpty() && !walk.toName(name))
                return std::nullopt;
            continue;
        }
        bool isNumber = false;
        const uint uid = segment.toUInt(&isNumber);
        if (!isNumber || !walk.toUid(uid))
            return std::nullopt;
    }
    return walk.path(known);
}

std::optional<obj::Path> pathOfValue(const obj::ObjectNode* start, const QVariant& given, const obj::Path* known)
{
    const QVariant value = unwrapped(given);
    // Strings first: QML hands its empty string over as a null QString.
    if (value.userType() == QMetaType::QString)
        return pathOfText(start, value.toString(), known);
    if (!start || value.isNull())
        return std::nullopt;
    if (value.canConvert<QVariantList>())
        return pathOfSegments(start, value.toList(), known);
    if (value.canConvert<QString>())
        return pathOfText(start, value.toString(), known);
    return std::nullopt;
}

} // namespace

QVariant getPathBetweenObjects(const obj::ObjectNode* base, const obj::ObjectNode* target)
{
    const std::optional<obj::Path> path = obj::Path::pathBetweenObjects(base, target);
    if (!path)
        return {};
    const auto& leafFirst = path->uids();
    QVariantList rootFirst;
    rootFirst.reserve(static_cast<int>(leafFirst.size()));
    for (auto it = leafFirst.rbegin(); it != leafFirst.rend(); ++it)
        rootFirst.append(QVariant::fromValue<uint>(*it));
    return rootFirst;
}

QVariant getPathFromRoot(const obj::ObjectNode* object)
{
    return getPathBetweenObjects(nullptr, object);
}

QString getUriBetweenObjects(const obj::ObjectNode* base, const obj::ObjectNode* target)
{
    if (!target)
        return {};
    QStringList rootFirst;
    const obj::ObjectNode* current = target;
    for (; current != base && current->replicatedParent(); current = current->replicatedParent())
        rootFirst.prepend(segmentOf(current));
    if (base && current != base)
        return {};
    return rootFirst.isEmpty() ? QStringLiteral("") : rootFirst.join('/');
}

QString getUriFromRoot(const obj::ObjectNode* object)
{
    return getUriBetweenObjects(nullptr, object);
}

std::optional<obj::Path> getPath(const obj::ObjectNode* start, const QVariant& value)
{
    return pathOfValue(start, value, nullptr);
}

std::optional<obj::Path> getPath(const obj::ObjectNode* start, const QVariant& value, const obj::Path& known)
{
    return pathOfValue(start, value, &known);
}

std::optional<obj::Path> getPath(const obj::ObjectNode* start, const QString& text)
{
    return pathOfText(start, text, nullptr);
}

std::optional<obj::Path> getPath(const obj::ObjectNode* start, const QList<QVariant>& segments)
{
    return pathOfSegments(start, segments, nullptr);
}

} // namespace netrep::model
