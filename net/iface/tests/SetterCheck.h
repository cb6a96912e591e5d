#pragma once

#include "replication/obj/ObjectNode.h"

#include <QByteArray>
#include <QMetaProperty>
#include <QObject>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace netiface::test {

// One replicated setter: which property it writes, how to give it a new value, which
// attribute group a change marks.
struct SetterCase {
    const char* property;
    std::function<bool()> setNewValue;
    int group;
};

// A change emits the property's notify signal once and marks only its group; the same value
// again returns false, emits nothing and marks nothing.
inline void expectReplicatedSetter(QObject& object, netrep::obj::ObjectNode& replicated, const SetterCase& c)
{
    SCOPED_TRACE(c.property);
    const QMetaObject* meta = object.metaObject();
    const QMetaProperty property = meta->property(meta->indexOfProperty(c.property));
    ASSERT_TRUE(property.hasNotifySignal());
    QSignalSpy spy(&object, QByteArray("2" + property.notifySignal().methodSignature()).constData());
    replicated.resetReplicatedAttributesChanged();

    ASSERT_TRUE(c.setNewValue());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(replicated.replicatedAttributesChanged(), std::uint64_t{1} << c.group);

    replicated.resetReplicatedAttributesChanged();
    EXPECT_FALSE(c.setNewValue());
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(replicated.replicatedAttributesChanged(), 0u);
}

} // namespace netiface::test
