import QtQuick 2.15
import QtTest 1.15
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
        const body = driver.body(view)
        receiver.rxPort = FreePorts.udp()
        startBound(receiver)
        startBound(sender)
        for (let i = 0; i < 3; ++i)
            verify(sender.sendDatagram({ address: "127.0.0.1", port: receiver.rxPort, data: "0123456789" }))
        tryCompare(receiver, "rxPacketsTotal", 3, 10000)
        compare(driver.line(body, "rxPacketsTotal : "), "rxPacketsTotal : 3")
        compare(driver.line(body, "rxBytesTotal : "), "rxBytesTotal : 30 Bytes")
        compare(driver.line(body, "txPacketsTotal : "), "txPacketsTotal : 0")
        compare(driver.line(body, "isBounded : "), "isBounded : true")
        compare(String(driver.lineItem(body, "isRunning : ").color), "#4caf50")
        compare(driver.button(body, "rxPort").text, "rxPort : " + receiver.rxPort)
        verify(view.title !== "" && view.title !== "Socket null")

        driver.click(body, "Stop")
        verify(!receiver.isRunning)
        compare(String(driver.lineItem(body, "isRunning : ").color), "#f44336")
        verify(driver.button(body, "Start"))
        verify(!driver.button(body, "Restart").enabled)
    }

    function test_withoutSocketEveryValueIsEmptyAndNothingActs() {
        const emptyBody = driver.body(empty)
        compare(empty.title, "Socket null")
        compare(driver.line(emptyBody, "rxPacketsTotal : "), "rxPacketsTotal : ")
        compare(driver.button(emptyBody, "watchdogPeriod").text, "watchdogPeriod : ")
        verify(!emptyBody.enabled)
    }

    function test_addressDialogWritesOnlyAnIpv4Address() {
        const body = driver.body(view)
        const dialog = driver.openDialog(body, "rxAddress")
        compare(dialog.title, "Enter Bind Ip Address")
        compare(dialog.text, "127.0.0.1")
        driver.answer("1.2.3")
        compare(driver.message(), "1.2.3 isn't an ipv4 rxAddress")
        compare(receiver.rxAddress, "127.0.0.1")
        driver.enter(body, "rxAddress", "0.0.0.0")
        compare(receiver.rxAddress, "0.0.0.0")
        driver.enter(body, "txPort", "65536")
        compare(driver.message(), "65536 isn't a valid port")
        compare(receiver.txPort, 0)
    }

    function test_socketErrorShowsUntilTheSocketIsBound() {
        const body = driver.body(view)
        receiver.rxPort = FreePorts.udp()
        receiver.rxAddress = "10.255.255.1"
        verify(receiver.start())
        tryVerify(function() { return body.socketError !== "" }, 10000)
        compare(findChild(body, "socketError").text, body.socketError)
        verify(findChild(body, "socketError").visible)
        driver.enter(body, "rxAddress", "127.0.0.1")
        tryCompare(receiver, "isBounded", true, 10000)
        compare(body.socketError, "")
        verify(!findChild(body, "socketError").visible)
    }

    function test_multicastSetsAndSwitchesEditTheSocket() {
        const body = driver.body(view)
        if (!privateNetwork)
            skip("no network namespace of the program's own: joins would reach the LAN")
        receiver.rxPort = FreePorts.udp()
        receiver.rxAddress = "0.0.0.0"
        startBound(receiver)
        driver.enter(body, "Add Multicast address", "239.1.2.3")
        compare(receiver.multicastGroups, ["239.1.2.3"])
        compare(driver.line(body, "multicastGroups : "), "multicastGroups : 239.1.2.3")
        driver.enter(body, "Remove Multicast address", "239.9.9.9")
        compare(driver.message(), "Fail to leave 239.9.9.9")
        driver.enter(body, "Remove Multicast address", "239.1.2.3")
        compare(receiver.multicastGroups, [])
        driver.enter(body, "Add Multicast Listening interface", "lo")
        compare(driver.line(body, "multicastInterfaces : "), "multicastInterfaces : lo")
        driver.enter(body, "Add Multicast Output interface", "lo")
        driver.enter(body, "Add Multicast Output interface", "eth9")
        driver.enter(body, "Remove Multicast Output interface", "lo")
        compare(receiver.multicastOutgoingInterfaces, ["eth9"])

        driver.click(body, "worker thread")
        verify(receiver.useWorkerThread)
        tryCompare(receiver, "isBounded", true, 10000)
        driver.click(body, "worker thread")
        verify(!receiver.useWorkerThread)
    }
}
