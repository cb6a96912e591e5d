/*
 * Gives the lumivex tests a NaN constant, a lookup of Qt properties by name and a device's
 * hierarchy as finished FlatBuffers bytes.
 */
#pragma once

#include "lumivex/Device.h"

#include "replication/testing/ReplicatedObject.h"

#include <QMetaProperty>

#include <limits>

namespace lumivex::test {

using namespace netrep::testing;

inline constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

inline QMetaProperty metaProperty(const QObject& object, const char* name)
{
    // An unknown name gives index -1, for which Qt returns an invalid QMetaProperty.
    return object.metaObject()->property(object.metaObject()->indexOfProperty(name));
}

// The device's "TDHI" hierarchy buffer.
inline Bytes hierarchyBuffer(const Device& device)
{
    flatbuffers::FlatBufferBuilder builder;
    builder.Finish(device.flatbuffersWriteDeviceHierarchy(builder, 0), Device::HIERARCHY_IDENTIFIER);
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

} // namespace lumivex::test
