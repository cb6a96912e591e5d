/*
 * Defines the Qt logging categories declared in Logging.h, each exactly once.
 */
#include "net/udp/Logging.h"

namespace netudp {

Q_LOGGING_CATEGORY(netudp_socket_log, "netudp.socket")
Q_LOGGING_CATEGORY(netudp_worker_log, "netudp.worker")
Q_LOGGING_CATEGORY(netudp_utils_log, "netudp.utils")

} // namespace netudp
