import QtQuick 2.15
import QtTest 1.15
import DebugView 1.0
import DebugViewTesting 1.0
import NetTcp 1.0 as NetTcp
import NetTcp.Debug 1.0 as TcpDebug
import NetTcpTesting 1.0
import TesmirTesting 1.0

// The server and socket panels over a server and its client on loopback: they show the
// connection, the clients and the traffic both ways, and their dialogs write what they accept.
TestCase {
    id: test
    name: "ServerView"
    when: windowShown
    visible: true
    width: 700
    height: 900

    PanelDriver { id: driver; test: test }

    EchoServer { id: server; address: "127.0.0.1" }
    EchoSocket { id: client; peerAddress: "127.0.0.1"; Component.onCompleted: watchdogPeriod = 50 }

    Column {
        TcpDebug.Server { id: serverView; width: 680; object: server; expanded: true }
        TcpDebug.Socket { id: clientView; width: 680; object: client; expanded: true }
        TcpDebug.Server { id: emptyServer; width: 680; expanded: true }
        TcpDebug.Socket { id: emptySocket; width: 680; expanded: true }
    }

    function init() {
        server.port = FreePorts.tcp()
        client.peerPort = server.port
    }

    function cleanup() {
        client.stop()
        server.stop()
        server.address = "127.0.0.1"
        client.peerAddress = "127.0.0.1"
        client.useWorkerThread = false
    }

    function test_panelsShowTheConnectionItsClientAndTheTraffic() {
        verify(server.start())
        tryCompare(server, "isListening", true, 10000)
        verify(client.start())
        tryCompare(client, "isConnected", true, 10000)
        tryCompare(server, "count", 1, 10000)
        compare(driver.line(serverView.body, "clients : "), "clients : 1")
        compare(String(driver.lineItem(serverView.body, "isListening : ").color), "#4caf50")
        compare(driver.line(clientView.body, "local Address : "), "local Address : 127.0.0.1:" + client.localPort)

        client.send("0123456789")
        tryCompare(client, "rxBytesTotal", 10, 10000)
        compare(driver.line(clientView.body, "tx : "), "tx : 10 Bytes")
        compare(driver.line(clientView.body, "rx : "), "rx : 10 Bytes")
        const panel = driver.panelOf(serverView.body, server.get(0))
        verify(!panel.body)
        const clientBody = driver.expand(panel)
        tryVerify(function() { return driver.line(clientBody, "rx : ") === "rx : 10 Bytes" }, 10000)
        compare(driver.line(clientBody, "isConnected : "), "isConnected : true")

        driver.click(serverView.body, "Stop")
        verify(!server.isRunning)
        compare(driver.line(serverView.body, "isRunning : "), "isRunning : false")
        compare(driver.line(clientBody, "isRunning : "), "isRunning : false")
        verify(driver.button(serverView.body, "Start"))
    }

    function test_dialogsWriteOnlyWhatTheyAccept() {
        driver.enter(serverView.body, "address", "10.0.1")
        compare(driver.message(), "10.0.1 isn't an ipv4 address")
        compare(server.address, "127.0.0.1")
        driver.enter(serverView.body, "port", "65536")
        compare(driver.message(), "65536 isn't a valid port")
        driver.enter(serverView.body, "port", "1234")
        compare(server.port, 1234)
        driver.enter(serverView.body, "maxClientCount", "2")
        compare(server.maxClientCount, 2)
        driver.enter(clientView.body, "peerAddress", "1.2.3")
        compare(driver.message(), "1.2.3 isn't an ipv4 peerAddress")
        driver.enter(clientView.body, "peerPort", "4321")
        compare(client.peerPort, 4321)
        driver.click(clientView.body, "worker thread")
        verify(client.useWorkerThread)
    }

    function test_socketErrorShowsUntilTheSocketConnects() {
        verify(client.start())
        tryVerify(function() { return clientView.body.socketError !== "" }, 10000)
        verify(findChild(clientView.body, "socketError").visible)
        verify(server.start())
        tryCompare(client, "isConnected", true, 10000)
        compare(clientView.body.socketError, "")
        verify(!findChild(clientView.body, "socketError").visible)
    }

    function test_withoutObjectNothingActs() {
        compare(emptyServer.title, "Server null")
        compare(emptySocket.title, "Socket null")
        compare(driver.line(emptyServer.body, "clients : "), "clients : ")
        compare(driver.line(emptySocket.body, "rx : "), "rx : ")
        verify(!emptyServer.body.enabled)
        verify(!emptySocket.body.enabled)
    }
}
