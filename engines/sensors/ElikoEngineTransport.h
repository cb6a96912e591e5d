#pragma once

#include "sensors/elikopp/ITransport.h"

namespace tesmir {

class ElikoEngine;
class ElikoEnginePrivate;

// Writes the client's requests to the engine's socket as "PEKIO" sentences ended by CR LF;
// refuses them while no connection is up.
class ElikoEngineTransport : public elikopp::ITransport {
public:
    ElikoEngineTransport(ElikoEnginePrivate* d, ElikoEngine* engine);

    void send(std::string name, std::vector<std::string> fields) override;

private:
    ElikoEnginePrivate* _d;
    ElikoEngine* _engine;
};

} // namespace tesmir
