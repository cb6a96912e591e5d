#pragma once

#include "replication/testing/ReplicatedObject.h"

#include "common/testing/WaitFor.h"

#include <QAbstractItemModel>
#include <QSignalSpy>

#include <flatbuffers/flatbuffers.h>

#include <gtest/gtest.h>

#include "replication/obj/Manager.h"

#include <QMetaProperty>
#include <QSet>
#include <QVariant>

#include <functional>
#include <limits>
#include <map>
#include <string>

namespace tesmir::test {

using namespace netrep::testing;
using netrep::testing::hasField;

inline constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Whether `field` has a vtable entry in the table (a sub-table or the root).
inline bool hasField(const flatbuffers::Table* table, flatbuffers::voffset_t field)
{
    return table && table->GetOptionalFieldOffset(field) != 0;
}

// The sub-table at `field` of the root table of `bytes`, or null when it is absent.
inline const flatbuffers::Table* subTable(const Bytes& bytes, flatbuffers::voffset_t field)
{
    return rootTable(bytes)->GetPointer<const flatbuffers::Table*>(field);
}

// The list model's roles by number.
inline std::map<int, std::string> rolesOf(const QAbstractItemModel& model)
{
    std::map<int, std::string> roles;
    const auto names = model.roleNames();
    for (auto it = names.begin(); it != names.end(); ++it)
        roles[it.key()] = it.value().toStdString();
    return roles;
}

// One event-loop turn: what the objects queued to themselves is delivered.
inline void nextTurn()
{
    common::testing::runQueued();
}

// A field whose schema default differs from the object's constructor default: a value at the
// schema default is left out and reads back into a fresh object, and the constructor default is
// written and reads back into an object at the schema default.
template <class T>
struct DefaultCase {
    const char* name;
    // The table that holds the field, in a finished buffer of T.
    std::function<const flatbuffers::Table*(const Bytes&)> table;
    flatbuffers::voffset_t field;
    std::function<void(T&)> setSchemaDefault;
    std::function<bool(const T&)> atSchemaDefault;
};

template <class T>
void expectDefaultCase(const DefaultCase<T>& c)
{
    SCOPED_TRACE(c.name);
    T atSchema;
    c.setSchemaDefault(atSchema);
    const Bytes left = finishedBuffer(atSchema);
    EXPECT_FALSE(hasField(c.table(left), c.field)) << "a schema default is left out";
    T fresh;
    ASSERT_FALSE(c.atSchemaDefault(fresh)) << "the constructor default differs";
    ASSERT_TRUE(readBytes(fresh, left));
    EXPECT_TRUE(c.atSchemaDefault(fresh));

    const T constructed;
    const Bytes written = finishedBuffer(constructed);
    EXPECT_TRUE(hasField(c.table(written), c.field)) << "a constructor default is written";
    T read;
    c.setSchemaDefault(read);
    ASSERT_TRUE(readBytes(read, written));
    EXPECT_FALSE(c.atSchemaDefault(read));
}

// Every property value of the object but those named, by property name.
inline std::map<std::string, QVariant> propertiesOf(const QObject& object, const QSet<QByteArray>& except = {})
{
    std::map<std::string, QVariant> values;
    const QMetaObject* meta = object.metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (!except.contains(property.name()))
            values[property.name()] = property.read(&object);
    }
    return values;
}

// The whole tree under `root` as the show file holds it.
inline Bytes saveTree(netrep::obj::ObjectNode& root)
{
    netrep::obj::Manager manager;
    EXPECT_TRUE(manager.setRoot(&root));
    flatbuffers::FlatBufferBuilder builder;
    const auto offset = manager.flatbuffersWrite(builder, 0);
    builder.Finish(flatbuffers::Offset<void>(offset), netrep::obj::Manager::flatbuffersIdentifier());
    manager.clearRoot();
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

inline bool loadTree(netrep::obj::ObjectNode& root, const Bytes& bytes)
{
    netrep::obj::Manager manager;
    EXPECT_TRUE(manager.setRoot(&root));
    const auto* table = netrep::obj::Manager::flatbuffersReadRoot(viewOf(bytes));
    const bool read = table && manager.flatbuffersRead(table, 0);
    manager.clearRoot();
    return read;
}

} // namespace tesmir::test
