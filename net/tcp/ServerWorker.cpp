#include "net/tcp/ServerWorker.h"

namespace net::tcp {

void ServerWorker::incomingConnection(qintptr handle) { Q_EMIT newIncomingConnection(handle); }

} // namespace net::tcp
