#include "net/tcp/ServerWorker.h"

namespace net::tcp {

void ServerWorker::incomingConnection(qintptr handle) { emit newIncomingConnection(handle); }

} // namespace net::tcp
