import QtQuick 2.15
import QtTest 1.2
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores

// The stores over the program's show, station and show controller: every edit is one command on
// the logged-in user's stack, and nothing changes without a user or without authority.
TestCase {
    id: test
    name: "Stores"
    // After the window shows, as the program's views run.
    when: windowShown

    // Camera 1 of device 1, made afresh at each reset.
    function camera() {
        return Tesmir.Show.lumivexDevices.get(1).cameras.get(1)
    }

    SignalSpy {
        id: placed
        target: Tesmir.Show.targets.get(3)
        signalName: "setManualPositionDeprecated"
    }

    function initTestCase() {
        Stores.Show.init()
        Stores.Station.init()
        Stores.Application.init()
    }

    function init() {
        fixture.reset()
        placed.target = Tesmir.Show.targets.get(3)
        placed.clear()
    }

    function roi() {
        return [camera().aesRoiX, camera().aesRoiY, camera().aesRoiWidth, camera().aesRoiHeight].map(v => v.toFixed(3))
    }

    function agc() {
        return [camera().agcStatic, camera().agcLowerBound.toFixed(3), camera().agcUpperBound.toFixed(3)]
    }

    // Each action, what it reads, and the value read before and after.
    function edits() {
        return [
            { tag: "camera ROI", act: () => Creator.setCameraRoi(1, 1, 0.1, 0.2, 0.5, 0.6), read: roi,
              before: ["0.000", "0.000", "1.000", "1.000"], after: ["0.100", "0.200", "0.500", "0.600"] },
            { tag: "red gain", act: () => Creator.setCameraRedGain(1, 1, 2.5), read: () => camera().redGain,
              before: 1, after: 2.5 },
            { tag: "green gain", act: () => Creator.setCameraGreenGain(1, 1, 0.5), read: () => camera().greenGain,
              before: 1, after: 0.5 },
            { tag: "blue gain", act: () => Creator.setCameraBlueGain(1, 1, 1.5), read: () => camera().blueGain,
              before: 1, after: 1.5 },
            { tag: "static gain control", act: () => Creator.setCameraAgcStatic(1, 1, 0.25, 0.75), read: agc,
              before: [false, "0.345", "0.365"], after: [true, "0.250", "0.750"] },
            { tag: "linked calibration", act: () => Creator.setCameraLinkedCalibration(1, 1, false),
              read: () => camera().linkedCalibration, before: true, after: false },
            { tag: "tracking mode", act: () => Creator.setTargetTrackingMode(2, false),
              read: () => Tesmir.Show.targets.get(2).manual, before: false, after: true },
            { tag: "tracker", act: () => Creator.assignTrackerToTarget(1, 7),
              read: () => Tesmir.Show.targets.get(1).trackerUid, before: 0, after: 7 },
            { tag: "patch", act: () => Creator.patchTarget(1, false, 7),
              read: () => [Tesmir.Show.targets.get(1).manual, Tesmir.Show.targets.get(1).trackerUid],
              before: [true, 0], after: [false, 7] },
            { tag: "generated edit", act: () => Creator.setTargetName(fixture.path("Target"), "Soloist"),
              read: () => Tesmir.Show.targets.get(1).name, before: "Lead", after: "Soloist" },
            { tag: "closing a page", act: () => Creator.popView(1),
              read: () => Stores.Show.getObject(fixture.path("UserScreen")).fullScreenView, before: 2, after: 0 },
        ]
    }

    function test_eachEditIsOneUndoableCommand_data() {
        return edits()
    }

    function test_eachEditIsOneUndoableCommand(data) {
        compare(data.read(), data.before)
        data.act()
        compare(data.read(), data.after)
        compare(fixture.undoCount(), 1)
        verify(Stores.Show.canUndo)
        Creator.undo()
        compare(data.read(), data.before)
        Creator.redo()
        compare(data.read(), data.after)
    }

    function test_nothingChangesWithoutAUser_data() {
        return edits()
    }

    function test_nothingChangesWithoutAUser(data) {
        fixture.logIn(0)
        compare(Stores.Show.userUid, 0)
        data.act()
        compare(data.read(), data.before)
        compare(fixture.undoCount(), 0)
    }

    function test_nothingChangesWithoutAuthority_data() {
        return edits()
    }

    function test_nothingChangesWithoutAuthority(data) {
        fixture.setMaster(false)
        data.act()
        compare(data.read(), data.before)
    }

    function test_agcBackToDynamicAndGainZeroMeansOne() {
        Creator.setCameraAgcStatic(1, 1, 0.25, 0.75)
        Creator.setCameraAgcDynamic(1, 1)
        compare(agc(), [false, "0.250", "0.750"])
        Creator.setCameraRedGain(1, 1, 3)
        Creator.setCameraRedGain(1, 1, 0)
        compare(camera().redGain, 1)
        compare(fixture.undoCount(), 4)
    }

    function test_missingObjectsAreReported_data() {
        return [
            { tag: "device", act: () => Creator.setCameraRedGain(9, 1, 2),
              line: "warning Device 9 doesn't exist. Fail to set red gain to 2" },
            { tag: "camera", act: () => Creator.setCameraRoi(1, 9, 0, 0, 1, 1),
              line: "warning Camera 9 doesn't exist. Fail to set ROI to 0, 0, 1, 1" },
            { tag: "target", act: () => Creator.assignTrackerToTarget(9, 7),
              line: "warning Target 9 doesn't exist. Fail to assign tracker 7 to target" },
            { tag: "tracking mode", act: () => Creator.setTargetTrackingMode(9, true),
              line: "warning Target 9 doesn't exist. Fail to set target in automatic" },
            { tag: "world position", act: () => Creator.setDeviceWorldPosition(9, 0, 0, 0, 0, 0, 0),
              line: "warning Device 9 doesn't exist. Fail to set device world position" },
            { tag: "calibration point", act: () => Creator.setCalibrationPointPosition(1, 1, 9, 0.5, 0.5),
              line: "warning Point 9 doesn't exist. Fail to set camera calibration point position" },
        ]
    }

    function test_missingObjectsAreReported(data) {
        data.act()
        verify(fixture.logLines().indexOf(data.line) >= 0, fixture.logLines().join("\n"))
        compare(fixture.undoCount(), 0)
    }

    function test_targetPlacement() {
        Creator.runMouse3DTracking(3, 10, 10)
        compare(placed.count, 1)
        const position = placed.signalArguments[0][0]
        fuzzyCompare(position.x, 0.5, 1e-6)
        fuzzyCompare(position.y, -0.5, 1e-6)
        compare(position.z, Tesmir.Show.targets.get(3).manualZ)
        verify(fixture.logLines().indexOf("move x 0.5 y -0.5") >= 0)
        Creator.setTargetPositionDeprecated(3, 1, NaN, 0, true)
        compare(placed.count, 1)
        verify(fixture.logLines().indexOf("error Invalid arguments: Fail to set target position to {x:1, y:NaN, z:0}") >= 0)
        Creator.setTargetPositionDeprecated(3, 1, 2, 0.5, false)
        compare(placed.count, 2)
        compare(placed.signalArguments[1][0], Qt.vector3d(1, 2, 0.5))
    }

    function test_viewState() {
        Creator.enableMouse3DTracking(3)
        compare([Stores.Show.mouse3DTrackingEnabled, Stores.Show.mouse3DTrackingTargetUid], [true, 3])
        Creator.disableMouse3DTracking()
        compare([Stores.Show.mouse3DTrackingEnabled, Stores.Show.mouse3DTrackingTargetUid], [false, 0])
        Creator.setLastManualTargetUid(3)
        compare(Stores.Show.lastManualTargetUid, 3)
        compare(Stores.Show.cameraButtonViewPosition, Tesmir.Position.Bottom)
        Creator.setLumivexViewCameraButtonPosition(Tesmir.Position.Top)
        compare(Stores.Show.cameraButtonViewPosition, Tesmir.Position.Top)
        Creator.selectCameraFromDeviceInLumivexView(1, 2)
        compare(Stores.Show.currentDevice, Tesmir.Show.lumivexDevices.get(1))
        compare(Stores.Show.currentCamera, Tesmir.Show.lumivexDevices.get(1).cameras.get(2))
        Creator.selectCameraFromDeviceInLumivexView(9, 1)
        compare(Stores.Show.currentCamera, Tesmir.Show.lumivexDevices.get(1).cameras.get(2))
        compare(fixture.undoCount(), 0)
    }

    function test_showStoreReadsTheShow() {
        compare(Stores.Show.show, Tesmir.Show)
        compare(Stores.Show.targets, Tesmir.Show.targets)
        compare(Stores.Show.lumivexDevices.count, 2)
        compare(Stores.Show.userUid, 1)
        verify(Stores.Show.applicationLogEntry)
        compare(Stores.Show.sessionRecorderRecording, false)
    }

    function test_stationStore() {
        compare(Stores.Station.user.name, "admin")
        compare(Stores.Station.userUid, 1)
        compare(Stores.Station.getUserScreen(1).fullScreenView, 2)
        QmlWarnings.expect("No screen 5 for current user, fail getUserScreen")
        compare(Stores.Station.getUserScreen(5), null)
        fixture.logIn(0)
        compare(Stores.Station.user, null)
        compare(Stores.Station.editAreaEnabled, false)
        QmlWarnings.expect("No user logged in, can't getUserScreen")
        compare(Stores.Station.getUserScreen(1), null)
    }

    function test_loginKeepsThePasswordToTheStation() {
        fixture.logIn(0)
        Creator.login("operator", "wrong")
        compare(Stores.Station.user, null)
        Creator.login("operator", "gala-2024")
        compare(Stores.Station.userUid, 2)
        compare(Stores.Show.userUid, 2)
        const lines = fixture.logLines()
        verify(lines.indexOf("info User operator logs in") >= 0, lines.join("\n"))
        compare(lines.filter(line => line.indexOf("gala-2024") >= 0 || line.indexOf("wrong") >= 0), [])
    }

    function test_preferencesLiveInTheSettings() {
        compare([Stores.Application.devMode, Stores.Application.maskEditNavigationDrawerOpened,
                 Stores.Application.maskEditMode, Stores.Application.maskEditBrushSize], [false, true, 1, 100])
        Stores.Application.maskEditBrushSize = 42
        Stores.Application.maskEditMode = 2
        tryVerify(() => String(fixture.setting("maskEditBrushSize")) === "42", 5000)
        tryVerify(() => String(fixture.setting("maskEditMode")) === "2", 5000)
        Stores.Application.maskEditBrushSize = 100
        Stores.Application.maskEditMode = 1
    }

    function test_links_data() {
        return [
            { tag: "help", act: () => Creator.openOnlineHelp(),
              url: `https://docs.brelvane.com/Tesmir/v${Tesmir.Application.version}/` },
            { tag: "feedback", act: () => Creator.sendFeedbackEmail(),
              url: "mailto:support@brelvane.com?subject=Tesmir Feedback&body=Hello%2C I'm having an issue with Tesmir." },
            { tag: "discord", act: () => Creator.joinDiscordCommunity(), url: "https://discord.gg/brelvane" },
            { tag: "facebook", act: () => Creator.joinFacebookGroup(), url: "https://www.facebook.com/groups/brelvane" },
        ]
    }

    function test_links(data) {
        data.act()
        compare(fixture.openedUrls(), [data.url])
    }
}
