pragma Singleton
import QtQuick 2.0
import QuickFlux 1.1
import Tesmir 1.0 as Tesmir

// The station store: show files, internal shows, device calibration files and the login, for
// the station of this program.
Store {
    id: store
    bindSource: AppDispatcher
    filterFunctionEnabled: true

    readonly property QtObject model: Tesmir.Station
    readonly property QtObject station: Tesmir.Station
    readonly property QtObject show: Tesmir.Show
    readonly property QtObject user: station && station.userRef ? station.userRef.ref : null
    readonly property int userUid: user ? user.uid : 0
    readonly property bool editAreaEnabled: user ? user.editAreaEnabled : false
    readonly property bool showOpened: station ? station.showOpened : false
    readonly property string showPath: station ? station.showPath : ""
    readonly property string showName: show ? show.name : ""
    readonly property bool unsavedChanged: Tesmir.ShowController.unsavedChanged
    readonly property bool isShowInternal: station ? station.isShowInternal : false
    readonly property QtObject showsList: station ? station.showsList : null
    // The longest name a show, or any object of it, takes (a text input's own limit without a station).
    readonly property int maximumNameLength: station ? station.maximumShowNameLength : 32767

    // After a login the station accepted; the name only.
    signal loggedIn(string user)
    // Around a show made over the open one: the views of the open show go first, so that the
    // read does not rebuild them object by object, the window waiting, and are made again as
    // when a show opens.
    signal showReplacing()
    signal showReplaced()

    function init() {
        console.log("Force load Station store")
    }

    // The logged-in user's screen of that uid; null without one.
    function getUserScreen(screenUid) {
        if (!station)
            return undefined
        if (!user) {
            console.error("No user logged in, can't getUserScreen")
            return null
        }
        const screen = user.screens.get(screenUid)
        if (!screen) {
            console.error(`No screen ${screenUid} for current user, fail getUserScreen`)
            return null
        }
        return screen
    }

    function defaultShowName() {
        return station ? station.defaultShowName() : ""
    }

    // The station's own rule, so that a name a dialog accepts is never refused.
    function showNameAccepted(showName) {
        return station ? station.isShowNameAccepted(showName) : false
    }

    function internalShowExist(showName) {
        return station ? station.isInternalShowPresent(showName) : false
    }

    // The show is made once the views that let go of the open one are gone: at the next turn of
    // the event loop, after their deferred deletion.
    function newInternalShow(message) {
        showReplacing()
        Qt.callLater(name => {
            station.newInternalDemoShow(name)
            showReplaced()
        }, message.name)
    }

    function saveInternalShow(message) {
        station.saveInternalShow(message.name)
    }

    function closeShow(message) {
        station.closeShow()
    }

    // The password goes to the station and nowhere else: never logged, never kept.
    function login(message) {
        Tesmir.Logger.info(`User ${message.user} logs in`)
        if (station.login(message.user, message.password))
            loggedIn(message.user)
    }

    function exportLumivexDeviceCalibration(message) {
        station.exportDeviceCalibrationToJson(message.devicePath, message.filePath)
    }

    function importLumivexDeviceCalibration(message) {
        station.importDeviceCalibrationFromJson(message.devicePath, message.filePath)
    }
}
