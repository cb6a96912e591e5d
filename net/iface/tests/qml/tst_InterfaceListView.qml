import QtQuick 2.15
import QtTest 1.15
import DebugViewTesting 1.0
import NetIface 1.0 as NetIface
import NetIface.Debug 1.0 as IfaceDebug

// The interface list panel over the machine's own interfaces: a fetch fills it, each interface
// panel shows its description, flags and addresses, and the flat model its IPv4 addresses.
TestCase {
    id: test
    name: "InterfaceListView"
    when: windowShown
    visible: true
    width: 700
    height: 900

    PanelDriver { id: driver; test: test }

    NetIface.InterfaceList { id: interfaces }
    NetIface.AddressModelList { id: flat; interfaces: interfaces }

    Flickable {
        anchors.fill: parent
        contentHeight: panels.height

        Column {
            id: panels
            IfaceDebug.InterfaceList { id: view; width: 680; object: interfaces; expanded: true }
            IfaceDebug.InterfaceList { id: emptyList; width: 680; expanded: true }
            IfaceDebug.Interface { id: emptyInterface; width: 680 }
            IfaceDebug.Address { id: emptyAddress; width: 680 }
            IfaceDebug.AddressModel { id: emptyModel; width: 680 }
        }
    }

    function cleanup() {
        interfaces.clear()
    }

    function test_fetchShowsTheMachinesInterfaces() {
        const body = driver.body(view)
        driver.click(body, "Fetch Local Interfaces")
        verify(interfaces.count > 0)
        compare(driver.message(), "Fetch interface with result : " + interfaces.count)

        const lo = interfaces.interfaceFromName("lo")
        verify(lo, "the loopback interface")
        const loPanel = driver.expand(driver.panelOf(body, lo))
        compare(driver.line(loPanel, "interfaceType : "), "interfaceType : Loopback")
        compare(driver.line(loPanel, "name : "), "name : lo")
        compare(driver.line(loPanel, "isLoopBack : "), "isLoopBack : true")
        compare(String(driver.lineItem(loPanel, "isLoopBack : ").color), "#4caf50")
        compare(String(driver.lineItem(loPanel, "isPointToPoint : ").color), "#f44336")
        const loopback = lo.addresses.addressFromIp("127.0.0.1")
        verify(loopback)
        const addressPanel = driver.expand(driver.panelOf(loPanel, loopback))
        compare(driver.line(addressPanel, "ip : "), "ip : 127.0.0.1/8")
        compare(driver.line(addressPanel, "isPresent : "), "isPresent : true")

        // The flat model lists exactly the IPv4 addresses of the interfaces that are up.
        const flatPanel = driver.expand(driver.find(body, function(child) { return child.title !== undefined && child.object && child.object.interfaces === interfaces }))
        compare(driver.line(flatPanel, "model : ").startsWith("model : "), true)
        compare(String(driver.lineItem(flatPanel, "model : ").color), "#4caf50")
        const expected = []
        for (let row = 0; row < flat.count; ++row) {
            const entry = flat.get(row)
            if (entry.isUp && entry.isIpv4)
                expected.push(entry.ip + " | " + entry.humanReadableName + "(" + entry.name + ") | " + entry.hardwareAddress)
        }
        const shown = []
        for (let i = 0; i < flatPanel.children.length; ++i) {
            if (String(flatPanel.children[i].text).indexOf(" | ") > 0)
                shown.push(flatPanel.children[i].text)
        }
        compare(shown.sort(), expected.sort())
        verify(driver.lineItem(flatPanel, "127.0.0.1 | lo(lo) | "))
    }

    function test_policyChoiceSetsThePolicyOfTheNextFetch() {
        const body = driver.body(view)
        driver.click(body, "Fetch Local Interfaces")
        const cleared = interfaces.interfaceFromName("lo")
        driver.click(body, "Fetch Local Interfaces")
        verify(interfaces.interfaceFromName("lo") !== cleared, "a clearing fetch makes every interface again")

        const dialog = driver.openDialog(body, "fetch policy")
        compare(dialog.title, "Select policy")
        compare(dialog.currentIndex, 0)
        const entries = [0, 1, 2].map(row => dialog.contentItem.itemAtIndex(row))
        compare(entries.map(entry => entry.text + " : " + entry.secondaryText),
            ["Clear : 0", "Incremental : 1", "IncrementalClear : 2"])
        mouseClick(entries[1])
        compare(dialog.currentIndex, 1)
        driver.yes()
        compare(driver.button(body, "fetch policy").text, "fetch policy : Incremental")

        driver.click(body, "Fetch Local Interfaces")
        const lo = interfaces.interfaceFromName("lo")
        driver.click(body, "Fetch Local Interfaces")
        verify(interfaces.interfaceFromName("lo") === lo, "an incremental fetch keeps the listed interfaces")
    }

    function test_withoutObjectsThePanelsSayWhatIsMissing() {
        const emptyListBody = driver.body(emptyList)
        compare(emptyList.title, "InterfaceList null")
        compare(emptyInterface.title, "Interface null")
        compare(emptyAddress.title, "AddressEntry null")
        compare(emptyModel.title, "AddressModel null")
        verify(!emptyListBody.enabled)
        compare(driver.line(driver.expand(emptyInterface), "isUp : "), "isUp : ")
        compare(String(driver.lineItem(driver.body(emptyInterface), "isUp : ").color), "#f44336")
        compare(driver.line(driver.expand(emptyModel), "model : "), "model : ")
    }
}
