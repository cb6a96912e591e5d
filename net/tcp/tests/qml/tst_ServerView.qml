import QtQuick 2.15
import QtTest 1.15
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
        const serverBody = driver.body(serverView)
        const clientBody = driver.body(clientView)
        verify(server.start())
        tryCompare(server, "isListening", true, 10000)
        verify(client.start())
        tryCompare(client, "isConnected", true, 10000)
        tryCompare(server, "count", 1, 10000)
        compare(driver.line(serverBody, "clients : "), "clients : 1")
        compare(String(driver.lineItem(serverBody, "isListening : ").color), "#4caf50")
        compare(driver.line(clientBody, "local Address : "), "local Address : 127.0.0.1:" + client.localPort)

        client.send("0123456789")
        tryCompare(client, "rxBytesTotal", 10, 10000)
        compare(driver.line(clientBody, "tx : "), "tx : 10 Bytes")
        compare(driver.line(clientBody, "rx : "), "rx : 10 Bytes")
        const panel = driver.panelOf(serverBody, server.get(0))
        verify(!driver.body(panel))
        const acceptedBody = driver.expand(panel)
        tryVerify(function() { return driver.line(acceptedBody, "rx : ") === "rx : 10 Bytes" }, 10000)
        compare(driver.line(acceptedBody, "isConnected : "), "isConnected : true")

        driver.click(serverBody, "Stop")
        verify(!server.isRunning)
        compare(driver.line(serverBody, "isRunning : "), "isRunning : false")
        compare(driver.line(acceptedBody, "isRunning : "), "isRunning : false")
        verify(driver.button(serverBody, "Start"))
    }

    function test_dialogsWriteOnlyWhatTheyAccept() {
        const serverBody = driver.body(serverView)
        const clientBody = driver.body(clientView)
        driver.enter(serverBody, "address", "10.0.1")
        compare(driver.message(), "10.0.1 isn't an ipv4 address")
        compare(server.address, "127.0.0.1")
        driver.enter(serverBody, "port", "65536")
        compare(driver.message(), "65536 isn't a valid port")
        driver.enter(serverBody, "port", "1234")
        compare(server.port, 1234)
        driver.enter(serverBody, "maxClientCount", "2")
        compare(server.maxClientCount, 2)
        driver.enter(clientBody, "peerAddress", "1.2.3")
        compare(driver.message(), "1.2.3 isn't an ipv4 peerAddress")
        driver.enter(clientBody, "peerPort", "4321")
        compare(client.peerPort, 4321)
        driver.click(clientBody, "worker thread")
        verify(client.useWorkerThread)
    }

    function test_socketErrorShowsUntilTheSocketConnects() {
        const clientBody = driver.body(clientView)
        verify(client.start())
        tryVerify(function() { return clientBody.socketError !== "" }, 10000)
        verify(findChild(clientBody, "socketError").visible)
        verify(server.start())
        tryCompare(client, "isConnected", true, 10000)
        compare(clientBody.socketError, "")
        verify(!findChild(clientBody, "socketError").visible)
    }

    function test_withoutObjectNothingActs() {
        const emptyServerBody = driver.body(emptyServer)
        const emptySocketBody = driver.body(emptySocket)
        compare(emptyServer.title, "Server null")
        compare(emptySocket.title, "Socket null")
        compare(driver.line(emptyServerBody, "clients : "), "clients : ")
        compare(driver.line(emptySocketBody, "rx : "), "rx : ")
        verify(!emptyServerBody.enabled)
        verify(!emptySocketBody.enabled)
    }
}
