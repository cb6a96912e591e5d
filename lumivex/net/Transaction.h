#pragma once

#include "lumivex/net/ApiAnswer.h"
#include "lumivex/net/ITransaction.h"

#include <cstdint>
#include <memory>

namespace lumivex::net {

// A request that waits, under its id, for the peer's answer. The id is given before the
// transaction is handed to the writer; nothing in it changes afterwards, since the writer's
// thread reads it.
class Transaction : public ITransaction {
public:
    explicit Transaction(ApiCallback callback);

    std::uint32_t id() const { return _id; }
    void setId(std::uint32_t id) { _id = id; }
    const ApiCallback& callback() const { return _callback; }

    // The callback, if any, with ServiceUnAvailable.
    virtual void onServiceUnAvailable() const;
    // After the message was written; nothing to do here.
    virtual void onSent() {}

    // The Message with the id and the request.
    flatbuffers::uoffset_t write(flatbuffers::FlatBufferBuilder& builder) const override;
    virtual fbs::Request request() const = 0;
    // The request's member table, 0 for none.
    virtual flatbuffers::uoffset_t writeRequest(flatbuffers::FlatBufferBuilder& builder) const = 0;
    // The callback, if any, with the answer's result.
    virtual void read(const fbs::MessageAnswer* answer);

private:
    std::uint32_t _id = 0;
    ApiCallback _callback;
};

using SharedRequestTransaction = std::shared_ptr<Transaction>;

} // namespace lumivex::net
