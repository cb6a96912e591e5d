import QtQuick 2.15
import QtTest 1.15
import SortFilterProxyModel 0.2

// The proxies the views declare over the show's lists: each keeps and orders the rows its view
// shows, and follows the edits of the list.
TestCase {
    name: "Views"
    when: windowShown

    // A role of every row the proxy shows, in its order, read from the source row it maps to.
    function shown(proxy, role) {
        var values = []
        for (var row = 0; row < proxy.count; ++row)
            values.push(proxy.sourceModel.get(proxy.mapToSource(row))[role])
        return values
    }

    // Targets: the manual ones, and the ones with a prediction.
    ListModel {
        id: targets
        ListElement { name: "Anna"; manual: true; prediction: -1 }
        ListElement { name: "Ben"; manual: false; prediction: 0 }
        ListElement { name: "Cleo"; manual: true; prediction: 2.5 }
    }
    SortFilterProxyModel {
        id: manualTargets
        sourceModel: targets
        filters: ValueFilter { roleName: "manual"; value: true }
    }
    SortFilterProxyModel {
        id: predictedTargets
        sourceModel: targets
        filters: RangeFilter { roleName: "prediction"; minimumValue: 0 }
    }
    Repeater {
        id: predictionTrackers
        model: predictedTargets
        delegate: Item { property string targetName: model.name }
    }

    function test_targets() {
        compare(shown(manualTargets, "name"), ["Anna", "Cleo"])
        compare(shown(predictedTargets, "name"), ["Ben", "Cleo"], "a prediction of 0 counts")
        compare(predictionTrackers.count, 2)
        compare(predictionTrackers.itemAt(0).targetName, "Ben")
        targets.setProperty(1, "manual", true)
        targets.setProperty(2, "prediction", -0.5)
        compare(shown(manualTargets, "name"), ["Anna", "Ben", "Cleo"])
        compare(shown(predictedTargets, "name"), ["Ben"])
        compare(predictionTrackers.count, 1)
        targets.append({ name: "Dora", manual: false, prediction: 1 })
        compare(shown(predictedTargets, "name"), ["Ben", "Dora"])
        targets.remove(1)
        compare(shown(manualTargets, "name"), ["Anna", "Cleo"])
        compare(predictedTargets.count, 1)
    }

    // The home page's recent shows: a search by name, typed text taken literally, newest first.
    ListModel {
        id: shows
        Component.onCompleted: {
            append({ name: "Gala", date: new Date(2024, 0, 2) })
            append({ name: "Opera", date: new Date(2024, 0, 3) })
            append({ name: "Ballet", date: new Date(2024, 0, 1) })
            append({ name: "Gala (2)", date: new Date(2023, 11, 1) })
        }
    }
    SortFilterProxyModel {
        id: recentShows
        property string search: ""
        sourceModel: shows
        filters: RegExpFilter {
            roleName: "name"; pattern: recentShows.search; caseSensitivity: Qt.CaseInsensitive; syntax: RegExpFilter.FixedString
        }
        sorters: RoleSorter { roleName: "date"; sortOrder: Qt.DescendingOrder }
    }
    SignalSpy { id: recentCount; target: recentShows; signalName: "countChanged" }

    function test_recentShows_data() {
        return [
            { tag: "empty", search: "", names: ["Opera", "Gala", "Ballet", "Gala (2)"] },
            { tag: "word", search: "gala", names: ["Gala", "Gala (2)"] },
            { tag: "a pattern's characters", search: "g.l", names: [] },
            { tag: "an unfinished pattern", search: "(", names: ["Gala (2)"] },
            { tag: "an invalid pattern", search: "([", names: [] },
            { tag: "none", search: "zzz", names: [] },
        ]
    }

    function test_recentShows(data) {
        recentShows.search = data.search
        compare(shown(recentShows, "name"), data.names)
        recentShows.search = ""
    }

    function test_recentShowsCount() {
        recentCount.clear()
        recentShows.search = "zzz"
        compare(recentShows.count, 0)
        compare(recentCount.count, 1)
        shows.append({ name: "Zzz Jazz", date: new Date(2023, 0, 1) })
        compare(recentShows.count, 1)
        compare(recentCount.count, 2)
        shows.remove(4)
        recentShows.search = ""
        compare(recentShows.count, 4)
    }

    // The new-action dialog's scripts: a search in name, category or description, by category
    // with numbers by value.
    ListModel {
        id: scripts
        ListElement { name: "Fade"; category: "Cue 10"; description: "Dims the stage" }
        ListElement { name: "Follow"; category: "Cue 2"; description: "Spot on a target" }
        ListElement { name: "Send"; category: "OSC"; description: "Sends a message" }
        ListElement { name: "Blink"; category: "Aux"; description: "Flashes a light" }
    }
    SortFilterProxyModel {
        id: scriptChoice
        property string search: ""
        sourceModel: scripts
        filters: AnyOf {
            RegExpFilter { roleName: "name"; pattern: scriptChoice.search; caseSensitivity: Qt.CaseInsensitive; syntax: RegExpFilter.FixedString }
            RegExpFilter { roleName: "category"; pattern: scriptChoice.search; caseSensitivity: Qt.CaseInsensitive; syntax: RegExpFilter.FixedString }
            RegExpFilter { roleName: "description"; pattern: scriptChoice.search; caseSensitivity: Qt.CaseInsensitive; syntax: RegExpFilter.FixedString }
        }
        sorters: StringSorter { roleName: "category"; numericMode: true }
    }

    function test_scriptChoice_data() {
        return [
            { tag: "all", search: "", names: ["Blink", "Follow", "Fade", "Send"] },
            { tag: "name", search: "fa", names: ["Fade"] },
            { tag: "a pattern's characters", search: "^fa", names: [] },
            { tag: "category", search: "osc", names: ["Send"] },
            { tag: "description", search: "LIGHT", names: ["Blink"] },
            { tag: "anywhere", search: "t", names: ["Blink", "Follow", "Fade"] },
        ]
    }

    function test_scriptChoice(data) {
        scriptChoice.search = data.search
        compare(shown(scriptChoice, "name"), data.names)
        scriptChoice.search = ""
    }

    // The camera view's devices: the connected ones first; the current device's row found from
    // its source row.
    ListModel {
        id: devices
        ListElement { name: "Left"; connectRequested: false }
        ListElement { name: "Centre"; connectRequested: true }
        ListElement { name: "Right"; connectRequested: false }
    }
    SortFilterProxyModel {
        id: deviceList
        sourceModel: devices
        sorters: FilterSorter { ValueFilter { roleName: "connectRequested"; value: true } }
    }

    function test_devices() {
        compare(shown(deviceList, "name"), ["Centre", "Left", "Right"])
        compare(deviceList.mapFromSource(2), 2)
        devices.setProperty(2, "connectRequested", true)
        compare(shown(deviceList, "name"), ["Centre", "Right", "Left"])
        compare(deviceList.mapFromSource(2), 1)
        compare(deviceList.mapFromSource(0), 2)
        compare(deviceList.mapFromSource(3), -1)
        compare(deviceList.mapToSource(-1), -1)
    }

    // A device's cameras from left to right, and the mask editor's cameras by device name.
    ListModel {
        id: cameras
        ListElement { name: "B"; x: 0.25; deviceName: "Truss" }
        ListElement { name: "A"; x: -0.5; deviceName: "Balcony" }
        ListElement { name: "C"; x: 0.25; deviceName: "Truss" }
    }
    SortFilterProxyModel {
        id: camerasByPosition
        sourceModel: cameras
        sorters: ExpressionSorter { expression: modelLeft.x < modelRight.x }
    }
    SortFilterProxyModel {
        id: camerasByDevice
        sourceModel: cameras
        sorters: StringSorter { roleName: "deviceName" }
    }
    ListView {
        id: cameraList
        width: 100
        height: 300
        model: camerasByDevice
        section.property: "deviceName"
        section.delegate: Item { width: 100; height: 10 }
        delegate: Item { width: 100; height: 10; property string cameraName: model.name }
    }

    function test_cameras() {
        compare(shown(camerasByPosition, "name"), ["A", "B", "C"], "cameras level in x keep the list's order")
        cameras.setProperty(0, "x", 1)
        compare(shown(camerasByPosition, "name"), ["A", "C", "B"])
        compare(shown(camerasByDevice, "name"), ["A", "B", "C"])
        compare(cameraList.count, 3)
        compare(cameraList.itemAtIndex(0).cameraName, "A")
        cameras.move(2, 0, 1)
        compare(shown(camerasByDevice, "name"), ["A", "C", "B"], "a stable sort")
    }

    // The stage's visible action areas, and the network debug view's interfaces that are up and
    // speak IPv4.
    ListModel {
        id: interfaces
        ListElement { name: "lo"; isUp: true; isIpv4: true }
        ListElement { name: "eth0"; isUp: true; isIpv4: false }
        ListElement { name: "eth1"; isUp: false; isIpv4: true }
        ListElement { name: "wlan0"; isUp: true; isIpv4: true }
    }
    SortFilterProxyModel {
        id: usableInterfaces
        sourceModel: interfaces
        filters: [
            ValueFilter { roleName: "isUp"; value: true },
            ValueFilter { roleName: "isIpv4"; value: true }
        ]
    }

    function test_interfaces() {
        compare(shown(usableInterfaces, "name"), ["lo", "wlan0"])
        interfaces.setProperty(2, "isUp", true)
        compare(shown(usableInterfaces, "name"), ["lo", "eth1", "wlan0"])
    }
}
