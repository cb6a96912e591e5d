pragma Singleton
import QtQuick 2.0
import Qt.labs.settings 1.1
import QuickFlux 1.1
import Tesmir 1.0 as Tesmir

// The application store: the user-interface preferences kept in the settings, the help and
// community links, quitting, and the devices the LAN announces.
Store {
    id: store
    bindSource: AppDispatcher
    filterFunctionEnabled: true

    readonly property QtObject app: Tesmir.Application
    readonly property QtObject station: Tesmir.Station
    readonly property QtObject show: Tesmir.Show

    property bool devMode: false
    property bool maskEditNavigationDrawerOpened: true
    // MaskPageMode: Move 0, Draw 1, Erase 2.
    property int maskEditMode: 1
    property real maskEditBrushSize: 100

    // Build settings of the program.
    readonly property string documentationSite: Tesmir.Application.addresses.manual
    readonly property string supportAddress: Tesmir.Application.addresses.support
    readonly property string discordInvitation: Tesmir.Application.addresses.discord
    readonly property string facebookGroup: Tesmir.Application.addresses.facebook
    readonly property string lgplLicence: Tesmir.Application.addresses.lgpl
    readonly property string qtProject: Tesmir.Application.addresses.qt

    readonly property Settings _settings: Settings {
        property alias devMode: store.devMode
        property alias maskEditNavigationDrawerOpened: store.maskEditNavigationDrawerOpened
        property alias maskEditMode: store.maskEditMode
        property alias maskEditBrushSize: store.maskEditBrushSize
    }

    readonly property Connections _devices: Connections {
        target: Tesmir.Application
        function onLumivexDeviceDetected(deviceUid) {
            console.log(`onLumivexDeviceDetected : ${deviceUid}`)
            // Told apart from the operator's Connect, which dispatches the same action.
            AppDispatcher.dispatch("showDialogRequestConnectLumivexDevice",
                                   { path: Tesmir.Show.getLumivexDevicePath(deviceUid), announced: true })
        }
    }

    function init() {
        console.log("Force load Application store")
    }

    function openOnlineHelp(message) {
        Qt.openUrlExternally(`${documentationSite}/v${Tesmir.Application.version}/`)
    }

    function sendFeedbackEmail(message) {
        Qt.openUrlExternally(`mailto:${supportAddress}?subject=${encodeURIComponent("Tesmir Feedback")}`
                             + `&body=${encodeURIComponent("Hello, I'm having an issue with Tesmir.")}`)
    }

    function joinDiscordCommunity(message) {
        Qt.openUrlExternally(discordInvitation)
    }

    function joinFacebookGroup(message) {
        Qt.openUrlExternally(facebookGroup)
    }

    function importElikoConfig(message) {
        Tesmir.Application.importElikoConfig(message.path)
    }

    // The application saves the choice and hands it to the timecode engine.
    function selectTimecodeInputDevice(message) {
        console.log("Set Timecode Input Device " + message.name)
        Tesmir.Application.timecodeInputDevice = message.name
    }

    function setDevMode(message) {
        devMode = message.enabled
    }

    function setMaskEditMode(message) {
        maskEditMode = message.mode
    }

    function setMaskEditBrushSize(message) {
        maskEditBrushSize = message.brushSize
    }

    function setMaskEditNavigationDrawerOpened(message) {
        maskEditNavigationDrawerOpened = message.opened
    }

    function shutdown(message) {
        Qt.quit()
    }
}
