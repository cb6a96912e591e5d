import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Lumivex.Debug 1.0 as LD

// The list of devices on the network over the library's discovery client, a fake device
// announcing itself to it inside a network namespace of the test's own.
TestCase {
    id: test
    name: "Discovery"
    when: windowShown
    width: 400
    height: 400
    visible: true

    Component {
        id: listComponent
        LD.NotifyDeviceListView {
            width: test.width
            model: rig.discoveredDevices
        }
    }

    function initTestCase() {
        if (!rig.startDiscovery())
            skip("no private network namespace for multicast (needs root): " + rig.discoveryError())
    }

    function cleanupTestCase() { rig.stopDiscovery() }

    function card(list, index) {
        const view = findChild(list, "notifyDevices")
        tryVerify(() => view.count > index, 5000)
        let found = null
        tryVerify(() => (found = view.itemAtIndex(index)) !== null)
        return found
    }

    function test_announcedDeviceShowsAsACard() {
        const list = createTemporaryObject(listComponent, test)
        rig.announce({ name: "<i>Stage</i> left", serial: "LVX-0001", ip: "10.0.0.7", mask: 24, port: 9124,
            version: "2.16.1", timestamp: 1700000000000, clients: 1, maxClients: 3 })
        const first = card(list, 0)
        const name = findChild(first, "name")
        compare(name.text, "<i>Stage</i> left")
        compare(name.textFormat, Text.PlainText)
        compare(findChild(first, "serial").text, "LVX-0001")
        compare(findChild(first, "where").text, "10.0.0.7/24:9124")
        compare(findChild(first, "version").text, "2.16.1")
        compare(findChild(first, "clients").text, "Clients : 1/3")
        compare(findChild(first, "timestamp").text,
            Qt.formatDateTime(new Date(1700000000000), "yyyy-MM-dd hh:mm:ss.zzz"))
        verify(Qt.colorEqual(findChild(first, "statusDot").color, C.Style.green))

        rig.announce({ serial: "LVX-0002", ip: "10.0.0.8", mask: 0, port: 9125, clients: 2, maxClients: 2 })
        const second = card(list, 1)
        compare(findChild(second, "where").text, "10.0.0.8:9125", "without a mask, none is shown")
        verify(Qt.colorEqual(findChild(second, "statusDot").color, C.Style.orange), "full")
        Pixels.save(Pixels.grab(list), "lumivex-discovery")

        rig.advanceDiscoveryClock(2501)
        tryVerify(() => Qt.colorEqual(findChild(first, "statusDot").color, C.Style.red))
        rig.announce({ name: "<i>Stage</i> left", serial: "LVX-0001", ip: "10.0.0.7", mask: 24, port: 9124,
            clients: 0, maxClients: 3, exclusive: true })
        tryVerify(() => Qt.colorEqual(findChild(first, "statusDot").color, C.Style.orange), 5000,
            "back, held exclusively")
    }
}
