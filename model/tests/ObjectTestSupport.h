#pragma once

#include <QDebug>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

#include "replication/Flags.h"

#include <flatbuffers/flatbuffers.h>

#include <map>
#include <ostream>
#include <set>
#include <string>

namespace tesmir::test {

// The vtable entry of field `index` of a table.
inline flatbuffers::voffset_t slot(int index)
{
    return flatbuffers::FieldIndexToOffset(static_cast<flatbuffers::voffset_t>(index));
}

// The attribute mask of one group.
inline netrep::Flags only(std::uint8_t group)
{
    return netrep::Flags{1} << group;
}

// The values of an object's own properties by name (those of netrep::model::Object left out),
// so that two objects compare whole and a failure names the property.
inline std::map<std::string, QVariant> propertiesOf(const QObject& object, const std::set<std::string>& skipped = {})
{
    static const std::set<std::string> inherited = {"objectName", "uid", "path", "jsonError"};
    std::map<std::string, QVariant> values;
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const std::string name = meta->property(i).name();
        if (!inherited.count(name) && !skipped.count(name))
            values[name] = meta->property(i).read(&object);
    }
    return values;
}

} // namespace tesmir::test

QT_BEGIN_NAMESPACE
// gtest prints a differing property by its text.
inline void PrintTo(const QVariant& value, std::ostream* out)
{
    QString text;
    QDebug(&text) << value;
    *out << text.toStdString();
}
QT_END_NAMESPACE
