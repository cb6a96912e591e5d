import QtQuick 2.15
import SortFilterProxyModel 0.2 as SFPM
import Tesmir.Actions 1.0 as Actions
import Tesmir.Stores 1.0 as Stores

// The UWB dashboard over the show: its tags by kit, its anchors and servers, its output switch
// and its timecode. Each switch edits the show through one action.
Page {
    id: root

    readonly property QtObject show: Stores.Show.show
    readonly property QtObject uwb: Stores.Show.uwb
    readonly property QtObject timecode: show ? show.timecode : null
    readonly property int anchorsTotal: uwb ? uwb.anchors.count : 0
    readonly property int anchorsConnected: connectedAnchors.count

    function twoDigits(value) {
        return (value < 10 ? "0" : "") + value
    }

    elikoServerMain: !!show && show.useMainElikoServer
    elikoServerMainIp: show ? show.serverMainElikoAddress : ""
    elikoServerSpareIp: show ? show.serverSpareElikoAddress : ""
    elikoServerMainAnchorsCount: elikoServerMain ? anchorsConnected : 0
    elikoServerMainTotalAnchorsCount: elikoServerMain ? anchorsTotal : 0
    elikoServerSpareAnchorsCount: elikoServerMain ? 0 : anchorsConnected
    elikoServerSpareTotalAnchorsCount: elikoServerMain ? 0 : anchorsTotal
    elikoServerError: uwb ? uwb.serverError : ""
    timecodeInputEnabled: !!timecode && timecode.enabled
    timecodeInputError: timecode ? timecode.inputError : ""
    timecodeListenEnabled: !!timecode && timecode.playbackEnabled
    timecodeInputString: !timecode ? "00:00:00.00"
        : [timecode.hours, timecode.minutes, timecode.seconds].map(twoDigits).join(":") + "." + twoDigits(timecode.frames)
    timecodeListenString: timecodeListenEnabled ? timecodeInputString : "00:00:00.00"
    outputEnabled: !!show && show.enabled
    usedKitName: show ? show.usedKitName : ""
    kitAModel: kitA
    kitBModel: kitB

    onElikoServerMainAccepted: value => Actions.Creator.setShowUseMainElikoServer(show.path, value)
    onTimecodeInputEnabledAccepted: value => Actions.Creator.setTimecodeEnabled(timecode.path, value)
    onTimecodeListenEnabledAccepted: value => Actions.Creator.setTimecodePlaybackEnabled(timecode.path, value)
    onOutputEnabledAccepted: value => Actions.Creator.setShowEnabled(show.path, value)
    onKitNameAccepted: value => Actions.Creator.setShowUsedKitName(show.path, value)

    Connections {
        target: root.uwb
        function onUpdated() { root.elikoDataReceived() }
    }

    // A tag of no kit belongs to both; a tag without a name to neither.
    SFPM.SortFilterProxyModel {
        id: kitA
        sourceModel: root.uwb ? root.uwb.tags : null
        filters: [
            SFPM.RegExpFilter { roleName: "kitName"; pattern: "^A?$" },
            SFPM.RegExpFilter { roleName: "name"; pattern: "." }
        ]
    }
    SFPM.SortFilterProxyModel {
        id: kitB
        sourceModel: root.uwb ? root.uwb.tags : null
        filters: [
            SFPM.RegExpFilter { roleName: "kitName"; pattern: "^B?$" },
            SFPM.RegExpFilter { roleName: "name"; pattern: "." }
        ]
    }
    SFPM.SortFilterProxyModel {
        id: connectedAnchors
        sourceModel: root.uwb ? root.uwb.anchors : null
        filters: SFPM.ValueFilter { roleName: "connected"; value: true }
    }
}
