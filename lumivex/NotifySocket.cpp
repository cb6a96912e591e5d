#include "lumivex/NotifySocket.h"

#include "lumivex/NotifySocketWorker.h"

namespace lumivex {

netudp::Worker* NotifySocket::createWorker() { return new NotifySocketWorker; }

} // namespace lumivex
