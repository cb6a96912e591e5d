/*
 * Reads the receive memory of a socket through SO_MEMINFO, so a test can notice an arrival without
 * running events.
 */
#include "net/udp/tests/UdpTestSupport.h"

#include <linux/sock_diag.h>
#include <sys/socket.h>

namespace netudp::testing {

std::uint32_t queuedMemory(qintptr descriptor)
{
    std::uint32_t info[SK_MEMINFO_VARS] {};
    socklen_t size = sizeof(info);
    // A failed query gives 0, just as an empty queue does.
    if (::getsockopt(int(descriptor), SOL_SOCKET, SO_MEMINFO, info, &size) != 0)
        return 0;
    return info[SK_MEMINFO_RMEM_ALLOC];
}

} // namespace netudp::testing
