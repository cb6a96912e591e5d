#pragma once

#include <QMetaType>

#include <flatbuffers/flatbuffers.h>

#include <memory>

namespace lumivex::net {

// Something the tracking-core link can send: it builds its table into the builder and returns
// the offset of its root table. Shared between threads, hence const.
class ITransaction {
public:
    virtual ~ITransaction() = default;
    virtual flatbuffers::uoffset_t write(flatbuffers::FlatBufferBuilder& builder) const = 0;
};

using SharedTransaction = std::shared_ptr<ITransaction>;

} // namespace lumivex::net

Q_DECLARE_METATYPE(std::shared_ptr<lumivex::net::ITransaction>)
