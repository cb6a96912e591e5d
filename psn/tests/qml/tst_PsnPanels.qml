import QtQuick 2.15
import QtTest 1.15
import DebugViewTesting 1.0
import Psn 1.0 as Psn
import Psn.Debug 1.0 as PsnDebug
import TesmirTesting 1.0

// The PosiStageNet panels over a sending server and a receiving one on loopback: the tracker
// list edits its trackers by id, the source panels show what the receiver heard with its
// counters, and the server panel writes only what the library takes.
TestCase {
    id: test
    name: "PsnPanels"
    when: windowShown
    visible: true
    width: 800
    height: 1000

    PanelDriver { id: driver; test: test }

    Psn.MulticastServer { id: senderSocket }
    Psn.TrackerList { id: sent }
    Psn.Server {
        id: sender
        name: "Stage <b>1</b>"
        multicastGroup: "236.10.10.10"
        multicastLoopback: true
        outputEnabled: true
        adapter: senderSocket
        trackers: sent
    }

    Psn.MulticastServer { id: receiverSocket }
    Psn.ClientList { id: heard }
    Psn.Server {
        id: receiver
        multicastGroup: "236.10.10.10"
        inputEnabled: true
        adapter: receiverSocket
        clients: heard
    }

    // A server with no socket for the settings panel: it starts and stops without a network.
    Psn.Server { id: edited }

    Component { id: trackerListPanel; PsnDebug.TrackerList { width: 780; expanded: true } }
    Component { id: clientListPanel; PsnDebug.ClientList { width: 780; expanded: true } }
    Component { id: serverPanel; PsnDebug.Server { width: 780; expanded: true } }
    Component { id: socketPanel; PsnDebug.MulticastServer { width: 780; expanded: true } }
    Component { id: trackerPanel; PsnDebug.Tracker { width: 780 } }
    Component { id: clientPanel; PsnDebug.Client { width: 780 } }

    function init() {
        sender.multicastPort = FreePorts.udp()
        receiver.multicastPort = sender.multicastPort
    }

    function cleanup() {
        sender.stop()
        receiver.stop()
        sent.clear()
        heard.clear()
    }

    function test_trackerListEditsTrackersById() {
        const body = driver.body(createTemporaryObject(trackerListPanel, test, { object: sent }))
        driver.enter(body, "Insert", "0")
        const first = sent.get(1)
        verify(first, "the tracker of id 0 at local uid 1")
        compare(first.trackerId, 0)
        compare(first.name, "Tracker 0")
        driver.enter(body, "Insert", "65536")
        compare(driver.message(), "65536 isn't a valid tracker id")
        compare(sent.count, 1)
        driver.click(body, "Append")
        const second = sent.get(2)
        compare(second.name, "Tracker 1")

        const firstBody = driver.expand(driver.panelOf(body, first))
        verify(!driver.lineItem(firstBody, "info per sec : ").parent.visible, "a local tracker has no counters")
        driver.enter(firstBody, "trackerId", "5")
        compare(sent.get(6), first)
        compare(first.trackerId, 5)
        const secondBody = driver.expand(driver.panelOf(body, second))
        driver.enter(secondBody, "trackerId", "5")
        compare(second.trackerId, 1, "the list refuses an id in use")
        driver.click(secondBody, "Delete")
        compare(sent.count, 1)

        const movedBody = driver.expand(driver.panelOf(body, first))
        compare(driver.button(movedBody, "trackerId").text, "trackerId : 5")
        driver.enter(movedBody, "posX", "1,5")
        compare(first.posX, 1.5)
        compare(driver.button(movedBody, "posX").text, "posX : 1.50")
        driver.enter(movedBody, "posY", "2000000000")
        compare(driver.message(), "2000000000 isn't a valid float")
        compare(first.posY, 0)
        driver.enter(movedBody, "name", "Lead")
        compare(first.name, "Lead")
        driver.click(movedBody, "useSpeed")
        verify(first.useSpeed)

        driver.click(body, "Clear")
        compare(sent.count, 0)
    }

    function test_sourcePanelsShowWhatTheReceiverHeard() {
        if (!privateNetwork)
            skip("no network namespace of the program's own: the servers would multicast on the LAN")
        const lead = sent.insert({ localId: 3 })
        lead.name = "Lead"
        lead.usePos = true
        lead.posX = 1.5
        verify(receiver.start())
        tryCompare(receiver, "isBounded", true, 10000)
        verify(sender.start())
        tryVerify(function() { return heard.count === 1 && heard.getAtModelId(0).trackers.count === 1 }, 10000)
        const source = heard.getAtModelId(0)
        const remote = source.trackers.get(3)
        tryVerify(function() { return source.dataCounter.packetTotal > 0 && source.name !== "" && remote.name !== "" }, 10000)

        const body = driver.body(createTemporaryObject(clientListPanel, test, { object: heard }))
        const sourceBody = driver.expand(driver.panelOf(body, source))
        compare(driver.line(sourceBody, "name : "), "name : Stage <b>1</b>")
        compare(driver.lineItem(sourceBody, "name : ").textFormat, Text.PlainText)
        compare(driver.line(sourceBody, "address : "), "address : " + source.address)
        compare(driver.line(sourceBody, "         Version: "),
            "         Version: " + sender.protocolMajorVersion + "." + sender.protocolMinorVersion)
        verify(driver.line(sourceBody, "data total : ") !== "data total : 0")
        const trackersBody = driver.expand(driver.panelOf(sourceBody, source.trackers))
        const remoteBody = driver.expand(driver.panelOf(trackersBody, remote))
        compare(driver.button(remoteBody, "name").text, "name : Lead")
        compare(driver.lineItem(remoteBody, "name : ").textFormat, Text.PlainText)
        compare(driver.button(remoteBody, "posX").text, "posX : 1.50")
        compare(driver.button(remoteBody, "trackerId").text, "trackerId : 2")
        verify(driver.lineItem(remoteBody, "data total : ").parent.visible, "a heard tracker counts its packets")
        tryVerify(function() { return driver.line(remoteBody, "data total : ") !== "data total : 0" }, 10000)

        const socketBody = driver.body(createTemporaryObject(socketPanel, test, { object: senderSocket }))
        tryVerify(function() { return driver.line(socketBody, "txPacketsTotal : ") !== "txPacketsTotal : 0" }, 10000)
        compare(driver.line(socketBody, "isBounded : "), "isBounded : true")

        driver.click(body, "Clear")
        compare(heard.count, 0)
    }

    function test_serverPanelWritesOnlyWhatTheLibraryTakes() {
        const body = driver.body(createTemporaryObject(serverPanel, test, { object: edited }))
        driver.enter(body, "mtu", "100")
        compare(driver.message(), "100 isn't a valid mtu")
        driver.enter(body, "mtu", "2000")
        compare(driver.message(), "2000 isn't a valid mtu")
        compare(edited.multicastMtu, 1472)
        driver.enter(body, "mtu", "1400")
        compare(edited.multicastMtu, 1400)
        driver.enter(body, "address", "236.1.2")
        compare(driver.message(), "236.1.2 isn't an ipv4 address")
        driver.enter(body, "txPort", "4321")
        compare(edited.multicastTxPort, 4321)
        driver.enter(body, "ttl", "0")
        compare(driver.message(), "0 isn't a valid ttl")
        driver.enter(body, "data", "30,5")
        compare(edited.dataPacketFrequency, 30.5)
        compare(driver.button(body, "data").text, "data : 30.5 Hz")
        driver.openDialog(findChild(body, "protocolMajorVersion"))
        driver.answer("3")
        compare(edited.protocolMajorVersion, 3)
        driver.click(body, "optimizeDataPackets")
        verify(edited.optimizeDataPackets)

        driver.click(body, "Start")
        verify(edited.isRunning)
        compare(String(driver.lineItem(body, "isRunning : ").color), "#4caf50")
        driver.click(body, "Stop")
        verify(!edited.isRunning)
    }

    function test_withoutObjectThePanelsSayWhatIsMissing() {
        compare(createTemporaryObject(trackerListPanel, test).title, "Trackers null")
        compare(createTemporaryObject(trackerPanel, test).title, "Tracker null")
        compare(createTemporaryObject(serverPanel, test).title, "Server null")
        compare(createTemporaryObject(clientPanel, test).title, "Client null")
        compare(createTemporaryObject(clientListPanel, test).title, "Clients null")
        compare(createTemporaryObject(socketPanel, test).title, "Socket null")
        verify(!driver.body(createTemporaryObject(serverPanel, test)).enabled)
    }
}
