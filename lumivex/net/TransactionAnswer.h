#pragma once

#include "lumivex/net/ITransaction.h"
#include "lumivex/net/fbs/Message_generated.h"

#include <cstdint>
#include <memory>

namespace lumivex::net {

// The answer to a peer's request: its id and a result.
class TransactionAnswer : public ITransaction {
public:
    explicit TransactionAnswer(fbs::Result result = fbs::Result::Ok)
        : _result(result)
    {
    }

    // For a recycled answer: no id yet, and `result`.
    void reset(fbs::Result result = fbs::Result::Ok)
    {
        _id = 0;
        _result = result;
    }

    std::uint32_t id() const { return _id; }
    void setId(std::uint32_t id) { _id = id; }
    fbs::Result result() const { return _result; }

    flatbuffers::uoffset_t write(flatbuffers::FlatBufferBuilder& builder) const override;

private:
    std::uint32_t _id = 0;
    fbs::Result _result;
};

using SharedTransactionAnswer = std::shared_ptr<TransactionAnswer>;

} // namespace lumivex::net
