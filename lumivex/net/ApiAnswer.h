#pragma once

#include "lumivex/net/fbs/Message_generated.h"

#include <functional>

namespace lumivex::net {

// What a caller learns of its request: the peer's result, or ServiceUnAvailable.
struct ApiAnswer {
    fbs::Result result = fbs::Result::Ok;
};

using ApiCallback = std::function<void(const ApiAnswer&)>;

} // namespace lumivex::net
