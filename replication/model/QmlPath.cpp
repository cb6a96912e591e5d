#include "replication/model/QmlPath.h"

#include "replication/obj/Path.h"

#include <QVariantList>

namespace netrep::model {

QVariant getPathBetweenObjects(const obj::Object* base, const obj::Object* target)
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

QVariant getPathFromRoot(const obj::Object* object)
{
    return getPathBetweenObjects(nullptr, object);
}

} // namespace netrep::model
