#pragma once

#include <string>
#include <vector>

namespace elikopp {

// Where the client's requests go. `send` may throw to refuse a message (for example while no
// connection is up); the error reaches the caller of the request.
class ITransport {
public:
    virtual ~ITransport() = default;
    virtual void send(std::string name, std::vector<std::string> fields) = 0;
};

} // namespace elikopp
