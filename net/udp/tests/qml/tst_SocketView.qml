import QtQuick 2.15
import QtTest 1.15
import DebugView 1.0
import DebugViewTesting 1.0
import NetUdp 1.0 as NetUdp
import NetUdp.Debug 1.0 as UdpDebug
import TesmirTesting 1.0

// The socket panel over live sockets on loopback: it shows what the socket reports, and its
// dialogs write only what they accept.
TestCase {
    id: test
    name: "SocketView"
    when: windowShown
    visible: true
    width: 700
    height: 900

    PanelDriver { id: driver; test: test }

    NetUdp.Socket { id: receiver; rxAddress: "127.0.0.1"; Component.onCompleted: watchdogPeriod = 50 }
    NetUdp.Socket { id: sender; inputEnabled: false }

    Column {
        UdpDebug.Socket { id: view; width: 680; object: receiver; expanded: true }
        UdpDebug.Socket { id: empty; width: 680; expanded: true }
    }

    function cleanup() {
        receiver.stop()
        sender.stop()
        receiver.rxAddress = "127.0.0.1"
        receiver.multicastGroups = []
        receiver.multicastListeningInterfaces = []
    }

    function startBound(socket) {
        verify(socket.start())
        tryCompare(socket, "isBounded", true, 10000)
    }

    function test_countersFollowReceivedDatagrams() {
        receiver.rxPort = FreePorts.udp()
        startBound(receiver)
        startBound(sender)
        for (let i = 0; i < 3; ++i)
            verify(sender.sendDatagram({ address: "127.0.0.1", port: receiver.rxPort, data: "0123456789" }))
        tryCompare(receiver, "rxPacketsTotal", 3, 10000)
        compare(driver.line(view.body, "rxPacketsTotal : "), "rxPacketsTotal : 3")
        compare(driver.line(view.body, "rxBytesTotal : "), "rxBytesTotal : 30 Bytes")
        compare(driver.line(view.body, "txPacketsTotal : "), "txPacketsTotal : 0")
        compare(driver.line(view.body, "isBounded : "), "isBounded : true")
        compare(String(driver.lineItem(view.body, "isRunning : ").color), "#4caf50")
        compare(driver.button(view.body, "rxPort").text, "rxPort : " + receiver.rxPort)
        verify(view.title !== "" && view.title !== "Socket null")

        driver.click(view.body, "Stop")
        verify(!receiver.isRunning)
        compare(String(driver.lineItem(view.body, "isRunning : ").color), "#f44336")
        verify(driver.button(view.body, "Start"))
        verify(!driver.button(view.body, "Restart").enabled)
    }

    function test_withoutSocketEveryValueIsEmptyAndNothingActs() {
        compare(empty.title, "Socket null")
        compare(driver.line(empty.body, "rxPacketsTotal : "), "rxPacketsTotal : ")
        compare(driver.button(empty.body, "watchdogPeriod").text, "watchdogPeriod : ")
        verify(!empty.body.enabled)
    }

    function test_addressDialogWritesOnlyAnIpv4Address() {
        const dialog = driver.openDialog(view.body, "rxAddress")
        compare(dialog.title, "Enter Bind Ip Address")
        compare(dialog.field.text, "127.0.0.1")
        driver.answer("1.2.3")
        compare(driver.message(), "1.2.3 isn't an ipv4 rxAddress")
        compare(receiver.rxAddress, "127.0.0.1")
        driver.enter(view.body, "rxAddress", "0.0.0.0")
        compare(receiver.rxAddress, "0.0.0.0")
        driver.enter(view.body, "txPort", "65536")
        compare(driver.message(), "65536 isn't a valid port")
        compare(receiver.txPort, 0)
    }

    function test_socketErrorShowsUntilTheSocketIsBound() {
        receiver.rxPort = FreePorts.udp()
        receiver.rxAddress = "10.255.255.1"
        verify(receiver.start())
        tryVerify(function() { return view.body.socketError !== "" }, 10000)
        compare(findChild(view.body, "socketError").text, view.body.socketError)
        verify(findChild(view.body, "socketError").visible)
        driver.enter(view.body, "rxAddress", "127.0.0.1")
        tryCompare(receiver, "isBounded", true, 10000)
        compare(view.body.socketError, "")
        verify(!findChild(view.body, "socketError").visible)
    }

    function test_multicastSetsAndSwitchesEditTheSocket() {
        if (!privateNetwork)
            skip("no network namespace of the program's own: joins would reach the LAN")
        receiver.rxPort = FreePorts.udp()
        receiver.rxAddress = "0.0.0.0"
        startBound(receiver)
        driver.enter(view.body, "Add Multicast address", "239.1.2.3")
        compare(receiver.multicastGroups, ["239.1.2.3"])
        compare(driver.line(view.body, "multicastGroups : "), "multicastGroups : 239.1.2.3")
        driver.enter(view.body, "Remove Multicast address", "239.9.9.9")
        compare(driver.message(), "Fail to leave 239.9.9.9")
        driver.enter(view.body, "Remove Multicast address", "239.1.2.3")
        compare(receiver.multicastGroups, [])
        driver.enter(view.body, "Add Multicast Listening interface", "lo")
        compare(driver.line(view.body, "multicastInterfaces : "), "multicastInterfaces : lo")
        driver.enter(view.body, "Add Multicast Output interface", "lo")
        driver.enter(view.body, "Add Multicast Output interface", "eth9")
        driver.enter(view.body, "Remove Multicast Output interface", "lo")
        compare(receiver.multicastOutgoingInterfaces, ["eth9"])

        driver.click(view.body, "worker thread")
        verify(receiver.useWorkerThread)
        tryCompare(receiver, "isBounded", true, 10000)
        driver.click(view.body, "worker thread")
        verify(!receiver.useWorkerThread)
    }
}
