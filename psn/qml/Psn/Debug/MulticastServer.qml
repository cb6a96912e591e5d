import QtQuick 2.15
import NetUdp.Debug 1.0 as UdpDebug

// The PosiStageNet socket is a UDP socket: its panel is the UDP library's.
UdpDebug.Socket {}
