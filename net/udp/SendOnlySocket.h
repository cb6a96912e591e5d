#pragma once

class QUdpSocket;

namespace netudp {

// A socket bound only to send still gets what peers send to its port: it is read and dropped, so
// that nothing piles up in the system's queue for a reader that never comes.
class SendOnlySocket {
public:
    // From now on, for as long as the socket lives.
    static void dropWhatArrives(QUdpSocket& socket);
    // One bounded pass over what waits now; the system's next notification brings the rest.
    static void dropPending(QUdpSocket& socket);
};

} // namespace netudp
