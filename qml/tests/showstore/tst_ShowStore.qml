import QtQuick 2.0
import QtTest 1.2
import QuickFlux 1.1
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0

TestCase {
    id: test
    name: "ShowStore"

    property var messages: []

    // A dialog's confirmation: holds back connection requests until confirmed.
    MiddlewareList {
        applyTarget: Creator
        Middleware {
            id: confirmation
            property bool asking: false
            property var held: []
            function dispatch(type, message) {
                if (asking && type === Types.setLumivexDeviceConnectRequested)
                    held.push(message)
                else
                    next(type, message)
            }
            function confirm() {
                while (held.length > 0)
                    next(Types.setLumivexDeviceConnectRequested, held.shift())
            }
        }
        Component.onCompleted: Show.init()
    }

    Store {
        bindSource: AppDispatcher
        onDispatched: test.messages.push(type + " " + Object.keys(message).join(","))
    }

    function init() {
        fixture.reset()
        messages = []
        confirmation.asking = false
    }

    function test_editLandsOnTheUserStackAndUndoes() {
        compare(Types.setShowName, "setShowName")
        Creator.setShowName(fixture.path("Show"), "Gala")
        compare(Tesmir.Show.name, "Gala")
        verify(Show.canUndo)
        verify(!Show.areEveryStackClean())
        compare(fixture.undoText(), "Set Show Name Gala")
        Creator.undo()
        compare(Tesmir.Show.name, "")
        verify(Show.canRedo)
        Creator.redo()
        compare(Tesmir.Show.name, "Gala")
    }

    function test_textReachesItsSlot() {
        Creator.setShowWayfellUrl(fixture.path("Show"), "http://127.0.0.1:9000")
        compare(Tesmir.Show.wayfellUrl, "http://127.0.0.1:9000")
        compare(fixture.undoText(), "Wayfell Url http://127.0.0.1:9000")
        compare(messages, ["setShowWayfellUrl path,value"])
    }

    function test_listOperationsKeepTheirArgumentOrder() {
        Creator.actionAreaListMove(fixture.path("ActionAreaList"), 1, 5)
        compare(fixture.actionAreas(), ["2 second", "3 third", "5 first"])
        Creator.actionAreaListSwap(fixture.path("ActionAreaList"), 2, 5)
        compare(fixture.actionAreas(), ["2 first", "3 third", "5 second"])
        compare(messages, ["actionAreaListMove path,fromUid,toUid", "actionAreaListSwap path,uid1,uid2"])
        compare(fixture.undoCount(), 2)
        Creator.undo()
        Creator.undo()
        compare(fixture.actionAreas(), ["1 first", "2 second", "3 third"])
    }

    function test_popViewIsOneUndoableEdit() {
        Creator.popView(1)
        compare(messages, ["popView screenUid", "setUserScreenFullScreenView path,value"])
        compare(Show.getObject(fixture.path("UserScreen")).fullScreenView, 0)
        compare(fixture.undoCount(), 1)
        Creator.undo()
        compare(Show.getObject(fixture.path("UserScreen")).fullScreenView, 2)
    }

    function test_middlewareHoldsAnActionBack() {
        confirmation.asking = true
        Creator.setLumivexDeviceConnectRequested(fixture.path("LumivexDevice"), true)
        compare(fixture.undoCount(), 0)
        compare(Show.getObject(fixture.path("LumivexDevice")).connectRequested, false)
        confirmation.confirm()
        compare(Show.getObject(fixture.path("LumivexDevice")).connectRequested, true)
        compare(fixture.undoCount(), 1)
    }

    function test_unknownTypeIsIgnored() {
        AppDispatcher.dispatch("setNothingAtAll", {path: fixture.path("Show"), value: "x"})
        compare(messages, ["setNothingAtAll path,value"])
        compare(fixture.undoCount(), 0)
    }

    function test_noDesignatedUserEditsNothing() {
        fixture.designate(0)
        compare(Show.controller.userUid, 0)
        Creator.setShowName(fixture.path("Show"), "Nobody")
        compare(Tesmir.Show.name === "Nobody", false)
        compare(fixture.undoCount(), 0)
        fixture.designate(2)
        compare(Show.controller.userUid, 2)
    }

    function test_saveWritesTheCacheCopyAfter_data() {
        return [
            { tag: "save", save: function() { Creator.saveShow() }, succeeds: true, calls: ["save", "cache"] },
            { tag: "failed save", save: function() { Creator.saveShow() }, succeeds: false, calls: ["save", "cache"] },
            { tag: "save as", save: function() { Creator.saveShowAs("/shows/next.tesmir") }, succeeds: true,
              calls: ["saveAs /shows/next.tesmir", "cache"] },
            { tag: "failed save as", save: function() { Creator.saveShowAs("/shows/other.tesmir") }, succeeds: false,
              calls: ["saveAs /shows/other.tesmir", "cache"] },
        ]
    }

    function test_saveWritesTheCacheCopyAfter(data) {
        fixture.setSaveSucceeds(data.succeeds)
        data.save()
        compare(fixture.stationCalls(), data.calls)
    }

    function test_showFilePathFollowsTheStation() {
        Creator.saveShowAs("/shows/renamed.tesmir")
        compare(Show.showFilePath, "/shows/renamed.tesmir")
    }
}
