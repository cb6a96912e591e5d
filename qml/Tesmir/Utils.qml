pragma Singleton
import QtQml 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex
import Tesmir 1.0 as Tesmir

// Small helpers every view shares: positions, the show paths of the enclosing view, tracker
// names, byte counts and camera icons.
QtObject {
    readonly property int toolTipDelay: 500

    // The uid of the user the station is logged in as; 0 without one.
    readonly property int _userUid: Tesmir.Station.userRef && Tesmir.Station.userRef.ref
                                    ? Tesmir.Station.userRef.ref.uid : 0

    // A dotted IPv4 address: four numbers of 0 to 255, no leading zeros.
    function isIpv4Address(text) {
        return /^((25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])\.){3}(25[0-5]|2[0-4][0-9]|1[0-9][0-9]|[1-9]?[0-9])$/.test(text)
    }

    function positionToCorvalitePosition(position) {
        switch (position) {
        case Tesmir.Position.Top: return C.Style.Position.Top
        case Tesmir.Position.Left: return C.Style.Position.Left
        case Tesmir.Position.Right: return C.Style.Position.Right
        case Tesmir.Position.Bottom: return C.Style.Position.Bottom
        }
        console.exception(`Tesmir.Utils.positionToCorvalitePosition : Unknown Position ${position}`)
        return C.Style.Position.Bottom
    }

    function positionToString(position) {
        switch (position) {
        case Tesmir.Position.Bottom: return "Bottom"
        case Tesmir.Position.Top: return "Top"
        case Tesmir.Position.Left: return "Left"
        case Tesmir.Position.Right: return "Right"
        }
        console.exception(`Tesmir.Utils.positionToString : Unknown Position ${position}`)
        return "Unknown"
    }

    // `view`: the Tesmir.View attached object of the item asking.
    function getUserScreenPath(view) {
        return Tesmir.Show.getUserScreenPath(_userUid, view.screenUid)
    }

    function getUserPagePath(view) {
        return Tesmir.Show.getUserPagePath(_userUid, view.screenUid, view.pageUid)
    }

    function getAreaPath(view) {
        return Tesmir.Show.getAreaPath(_userUid, view.screenUid, view.pageUid, view.areaUid)
    }

    // A tracker's one-character name: its uid below 10, then "A" for 10, "B" for 11 and so on.
    function trackerLabel(uid) {
        return uid < 10 ? String(uid) : String.fromCharCode(65 + uid - 10)
    }

    function formatBytes(bytes, decimals) {
        return C.DataFormat.formatBytes(bytes, decimals)
    }

    function cameraTypeToIcon(type) {
        switch (type) {
        case Lumivex.CameraType.Visible: return C.Icons.paletteOutline
        case Lumivex.CameraType.InfraRed: return C.Icons.weatherSunny
        case Lumivex.CameraType.Thermal: return C.Icons.thermometer
        }
        console.exception(`Unknown icon for camera type : ${type}`)
        return undefined
    }
}
