/*
 * Adds up bytes by the kind of value: strings by their buffer, paths by their elements, and
 * variants by their own size plus that of their content. Lists and maps call back into the variant
 * overload for each item, so nested containers are counted to their full depth.
 */
#include "replication/command/MemoryUse.h"

#include "replication/obj/Path.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>

namespace netrep::command {

std::size_t memoryUse(const QString& text)
{
    // Capacity, not length, so room reserved but unused counts too: a capacity of 10 gives 20
    // bytes.
    return static_cast<std::size_t>(text.capacity()) * sizeof(QChar);
}

std::size_t memoryUse(const QVariant& value)
{
    std::size_t bytes = sizeof(QVariant);
    switch (value.userType()) {
    case QMetaType::QString:
        return bytes + memoryUse(value.toString());
    case QMetaType::QByteArray:
        return bytes + static_cast<std::size_t>(value.toByteArray().capacity());
    case QMetaType::QImage:
        return bytes + static_cast<std::size_t>(value.value<QImage>().sizeInBytes());
    case QMetaType::QStringList:
        for (const QString& text : value.toStringList())
            bytes += sizeof(QString) + memoryUse(text);
        return bytes;
    case QMetaType::QVariantList:
        for (const QVariant& item : value.toList())
            bytes += memoryUse(item);
        return bytes;
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            bytes += sizeof(QString) + memoryUse(it.key()) + memoryUse(it.value());
        return bytes;
    }
    default:
        // A negative size would wrap to a huge count in the unsigned cast, so it is raised to 0
        // first.
        return bytes + static_cast<std::size_t>(std::max(0, QMetaType::sizeOf(value.userType())));
    }
}

std::size_t memoryUse(const obj::Path& path)
{
    return path.size() * sizeof(std::uint32_t);
}

} // namespace netrep::command
