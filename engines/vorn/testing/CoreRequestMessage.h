#pragma once

#include "lumivex/net/fbs/Message_generated.h"

#include <QByteArray>

#include <cstdint>

namespace tesmir::testing {

// A finished message carrying one request of the tracking core, from its object form.
template <class Object>
QByteArray coreRequestMessage(std::uint32_t id, const Object& request)
{
    namespace fbs = lumivex::net::fbs;
    flatbuffers::FlatBufferBuilder builder;
    const auto table = Object::TableType::Pack(builder, &request);
    const auto member = fbs::CreateMessageRequest(builder, fbs::RequestTraits<typename Object::TableType>::enum_value, table.Union());
    builder.Finish(fbs::CreateMessage(builder, id, member));
    return QByteArray(reinterpret_cast<const char*>(builder.GetBufferPointer()), int(builder.GetSize()));
}

} // namespace tesmir::testing
