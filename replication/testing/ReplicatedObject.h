#pragma once

#include "replication/Flags.h"
#include "replication/obj/ObjectNode.h"

#include <QByteArray>
#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>
#include <QString>

#include <flatbuffers/flatbuffers.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace netrep::testing {

// What the tests of replicated classes share: an object's finished buffer, reading bytes as a
// peer would send them, and the setter rule (change, signal, group) checked in one call.

using Bytes = std::vector<std::uint8_t>;

// The object's table finished with its identifier.
inline Bytes finishedBuffer(const netrep::obj::ObjectNode& object, netrep::Flags attributes = netrep::ALL_ATTRIBUTES,
    bool forceDefaults = false)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.ForceDefaults(forceDefaults);
    const auto table = object.flatbuffersWrite(builder, attributes, 0);
    builder.Finish(flatbuffers::Offset<void>(table), object.flatbuffersIdentifier());
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

inline netrep::Buffer viewOf(const Bytes& bytes) { return {bytes.data(), bytes.size()}; }

// Reads `bytes` as the object's own table, as it would come from a file or a peer.
inline bool readBytes(netrep::obj::ObjectNode& object, const Bytes& bytes)
{
    const auto* table = object.flatbuffersReadRoot(viewOf(bytes));
    return table && object.flatbuffersRead(table, 0);
}

inline const flatbuffers::Table* rootTable(const Bytes& bytes)
{
    return flatbuffers::GetRoot<flatbuffers::Table>(bytes.data());
}

inline bool hasField(const Bytes& bytes, flatbuffers::voffset_t field)
{
    return rootTable(bytes)->GetOptionalFieldOffset(field) != 0;
}

// One field of the replicated class T, and how an object is given a value of it.
template <class T, class V>
struct FieldRow {
    const char* field;
    std::function<void(T&, const V&)> give;
};

// The row of a field that its setter gives a value.
template <class T, class V, class Owner, class Arg>
FieldRow<T, V> fieldRow(const char* field, bool (Owner::*set)(const Arg&))
{
    return {field, [set](T& object, const V& value) { (object.*set)(Arg(value)); }};
}

// What is read is what was written, whatever the reader held: a source that held the last of
// `held` is given `written` (a value that compares equal to the one it held would not be stored)
// and written, and a fresh object and objects given each of `held` read it and write the same
// buffer. Every buffer is written with forced defaults, so that a value equal to its field's
// default (a negative zero among them) is compared too.
template <class T, class V>
void expectReadAlike(const FieldRow<T, V>& row, const V& written, const std::vector<V>& held)
{
    SCOPED_TRACE(row.field);
    T source;
    row.give(source, held.back());
    row.give(source, written);
    const Bytes bytes = finishedBuffer(source, ALL_ATTRIBUTES, true);
    T fresh;
    ASSERT_TRUE(readBytes(fresh, bytes));
    const Bytes expected = finishedBuffer(fresh, ALL_ATTRIBUTES, true);
    for (std::size_t i = 0; i < held.size(); ++i) {
        T reader;
        row.give(reader, held[i]);
        ASSERT_TRUE(readBytes(reader, bytes));
        EXPECT_EQ(finishedBuffer(reader, ALL_ATTRIBUTES, true), expected) << "the reader held value " << i;
    }
}

// A floating-point field holding a negative zero, read into a fresh object and into objects that
// held +0.0 and 2.0 (the zeros compare equal, so a setter keeps the zero it held).
template <class T>
void expectNegativeZeroReadAlike(const FieldRow<T, double>& row)
{
    expectReadAlike(row, -0.0, {0.0, 2.0});
}

// A text field cleared, read into a fresh object and into one that held a text.
template <class T>
void expectClearedTextReadAlike(const FieldRow<T, QString>& row)
{
    expectReadAlike(row, QString(), {QStringLiteral("left")});
}

constexpr int UNMARKED = -1;

// One setter: its property, how to give it a new value, the group a change marks (or UNMARKED),
// and whether setting that value again is still a change (a NaN).
struct SetterCase {
    const char* property;
    std::function<bool()> setNewValue;
    int group;
    bool alwaysChanges = false;
};

// A change emits the property's notify signal once and marks only its group; the same value again
// does neither and returns false, unless it always counts as a change.
inline void expectSetter(QObject& object, netrep::obj::ObjectNode& replicated, const SetterCase& c)
{
    SCOPED_TRACE(c.property);
    const QMetaObject* meta = object.metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(c.property));
    ASSERT_TRUE(property.hasNotifySignal());
    QSignalSpy spy(&object, QByteArray("2" + property.notifySignal().methodSignature()).constData());
    const std::uint64_t mark = c.group == UNMARKED ? 0 : std::uint64_t{1} << c.group;

    replicated.resetReplicatedAttributesChanged();
    ASSERT_TRUE(c.setNewValue());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(replicated.replicatedAttributesChanged(), mark);

    replicated.resetReplicatedAttributesChanged();
    EXPECT_EQ(c.setNewValue(), c.alwaysChanges);
    EXPECT_EQ(spy.count(), c.alwaysChanges ? 2 : 1);
    EXPECT_EQ(replicated.replicatedAttributesChanged(), c.alwaysChanges ? mark : 0u);
}

} // namespace netrep::testing
