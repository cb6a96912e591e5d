/*
 * Declares Qt logging categories so that several sources share one definition.
 */
#pragma once

#include <QLoggingCategory>

namespace netudp {

Q_DECLARE_LOGGING_CATEGORY(netudp_socket_log)
Q_DECLARE_LOGGING_CATEGORY(netudp_worker_log)
Q_DECLARE_LOGGING_CATEGORY(netudp_utils_log)

} // namespace netudp
