#pragma once

#include <QObject>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <type_traits>

namespace common::testing {

// The group of a property that marks none.
constexpr int LOCAL = -1;

// One notifying property: its name, the attribute group a change marks (or LOCAL) and its setter.
struct SetterRow {
    const char* property;
    int group;
    std::function<bool(QObject&, const QVariant&)> set;
};

template <class C, class Arg>
SetterRow setterRow(const char* property, bool (C::*setter)(Arg), int group = LOCAL)
{
    using Value = std::decay_t<Arg>;
    return {property, group, [setter](QObject& object, const QVariant& value) {
                return (static_cast<C&>(object).*setter)(value.value<Value>());
            }};
}

// The mask of changed groups of a replicated object; left empty for objects that mark nothing.
struct GroupMask {
    std::function<std::uint64_t()> read;
    std::function<void()> clear;
};

// The setter rule on one row: a new value returns true, is stored before the change signal runs,
// which carries it, and marks the row's group only after the receivers; the same value again
// returns false, emits and marks nothing; a NaN is stored, signalled and marked every time.
void expectSetterRule(QObject& object, const SetterRow& row, const GroupMask& mask = {});

// The names of the object's notifying properties from index `first` on.
std::set<std::string> notifyingProperties(const QObject& object, int first);

} // namespace common::testing
