import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// The snackbar queue: the order messages show in, which ones a newer message cuts short, error
// messages that never are, the action button; and the banner's two layouts. Times are checked
// only as lower bounds, and waits end on conditions.
TestCase {
    name: "Snackbars"
    when: windowShown
    visible: true
    width: 800
    height: 400

    // Texts in the order they showed, and when each showed and went.
    property var shown: []
    property var shownAt: ({})
    property var goneAt: ({})
    property var calls: []

    Rectangle {
        id: stage
        anchors.fill: parent
        color: C.Style.backgroundColor
    }

    C.SnackbarLoader {
        id: snackbars
    }

    Connections {
        target: snackbars
        property string current
        function onSnackbarChanged() {
            if (current !== "")
                goneAt[current] = Date.now()
            current = snackbars.snackbar ? snackbars.snackbar.text : ""
            if (current !== "") {
                shown.push(current)
                shownAt[current] = Date.now()
            }
        }
    }

    function initTestCase() {
        C.SnackbarManager.snackBarLoader = snackbars
    }

    function init() {
        shown = []
        shownAt = {}
        goneAt = {}
        calls = []
    }

    function cleanup() {
        for (const loader of [snackbars, windowSnackbars]) {
            loader.settingsQueue = []
            loader.popSnackBar()
            tryVerify(function() { return loader.snackbar === null && loader.settingsQueue.length === 0 }, 3000)
        }
        window.visible = false
    }

    function waitGone(text) {
        tryVerify(function() { return goneAt[text] !== undefined }, 10000, text + " goes")
    }

    function shownFor(text) {
        return goneAt[text] - shownAt[text]
    }

    // A window still loading has no loader yet: what was asked meanwhile shows once it has.
    function test_requestsBeforeTheLoaderWaitForIt() {
        C.SnackbarManager.snackBarLoader = null
        C.SnackbarManager.show("early")
        C.SnackbarManager.show({ text: "early too", error: true })
        compare(shown, [])
        C.SnackbarManager.snackBarLoader = snackbars
        tryCompare(shown, "length", 1)
        compare(shown, ["early"])
        tryVerify(function() { return shown.length === 2 }, 10000, "the second follows")
        compare(shown, ["early", "early too"])
    }

    function test_markupInAMessageIsShownAsText() {
        C.SnackbarManager.show("Fail to open show <b>x</b>.tesmir")
        tryCompare(shown, "length", 1)
        const label = findChild(snackbars.snackbar, "snackbarText")
        compare(label.text, "Fail to open show <b>x</b>.tesmir")
        compare(label.textFormat, Text.PlainText)
    }

    function test_plainTextShowsTwoSeconds() {
        C.SnackbarManager.show("Saved")
        tryCompare(shown, "length", 1)
        compare(shown, ["Saved"])
        compare(snackbars.snackbar.text, "Saved")
        tryCompare(snackbars.snackbar, "opacity", 1)
        waitGone("Saved")
        verify(shownFor("Saved") >= 2000, "shown for " + shownFor("Saved") + " ms")
    }

    function test_newestKillableRequestCutsTheOthersShort() {
        for (const text of ["first", "second", "third"])
            C.SnackbarManager.show({ text: text, timeout: 60000 })
        tryVerify(function() { return shown.length === 2 }, 5000, "the third shows long before the first's minute")
        compare(shown, ["first", "third"])
        verify(snackbars.canBeKilled)
    }

    function test_notKillableStaysItsTimeAndOthersQueue() {
        C.SnackbarManager.show({ text: "stays", timeout: 400, canBeKilled: false })
        C.SnackbarManager.show({ text: "next", timeout: 100 })
        C.SnackbarManager.show({ text: "last", timeout: 100 })
        verify(!snackbars.canBeKilled)
        waitGone("last")
        compare(shown, ["stays", "next", "last"])
        verify(shownFor("stays") >= 400, "shown for " + shownFor("stays") + " ms")
    }

    function test_errorStaysAndShowsAsAnError() {
        C.SnackbarManager.show({ text: "Fail to save show", timeout: 400, error: true, canBeKilled: true })
        tryCompare(shown, "length", 1)
        compare(snackbars.snackbar.color, C.Style.errorColor)
        verify(!snackbars.canBeKilled)
        C.SnackbarManager.show({ text: "information", timeout: 100 })
        waitGone("information")
        compare(shown, ["Fail to save show", "information"])
        verify(shownFor("Fail to save show") >= 400)
    }

    function test_waitingErrorSurvivesACut() {
        C.SnackbarManager.show({ text: "killable", timeout: 60000 })
        tryCompare(shown, "length", 1)
        C.SnackbarManager.show({ text: "error", timeout: 100, error: true })
        C.SnackbarManager.show({ text: "newest", timeout: 100 })
        waitGone("newest")
        compare(shown, ["killable", "error", "newest"])
    }

    function test_actionCallsOnAcceptNotOnClose() {
        C.SnackbarManager.show({
            text: "Deleted",
            action: "Undo",
            timeout: 60000,
            onAccept: function() { calls.push("accept") },
            onClose: function() { calls.push("close") }
        })
        tryCompare(shown, "length", 1)
        const button = findButton(snackbars.snackbar)
        mousePress(button)
        mouseRelease(button)
        waitGone("Deleted")
        compare(calls, ["accept"])

        C.SnackbarManager.show({ text: "Closes", timeout: 100, onClose: function() { calls.push("close") } })
        waitGone("Closes")
        tryCompare(calls, "length", 2)
        compare(calls, ["accept", "close"])
    }

    function test_actionWithoutOnAcceptDoesNothing() {
        C.SnackbarManager.show({ text: "Just a button", action: "Ok", timeout: 60000 })
        tryCompare(shown, "length", 1)
        mouseClick(findButton(snackbars.snackbar))
        wait(0)
        verify(snackbars.snackbar !== null && goneAt["Just a button"] === undefined)
    }

    function test_popSnackBarShowsTheNext() {
        C.SnackbarManager.show({ text: "stays", timeout: 60000, canBeKilled: false })
        C.SnackbarManager.show({ text: "then", timeout: 60000 })
        tryCompare(shown, "length", 1)
        C.SnackbarManager.popSnackBar()
        tryCompare(shown, "length", 2)
        compare(shown, ["stays", "then"])
    }

    // A long message is read whole, wrapped over the lines it takes inside a bar inside the window,
    // beside its action; a short one keeps the bar's one-line size. Only a text more than the
    // window holds gives way at its end.
    Item {
        id: window
        visible: false
        C.SnackbarLoader {
            id: windowSnackbars
        }
    }

    function test_messageShowsWhole_data() {
        const reason = "Fail to save show: /home/operator/.local/share/Brelvane/Tesmir/backup/Gala-2026-12-31T12-00-00.tesmir: "
            + "only 0 bytes written on 122216: No space left on device"
        const refusal = "Fail to undo \"Set Target Name Solo\": Target \"lead\" already answers to the OSC name target-of-the-lead-singer"
        return [
            { tag: "long error, 1280x720", width: 1280, height: 720, text: reason, error: true, action: "OK" },
            { tag: "long error, 1920x1080", width: 1920, height: 1080, text: reason, error: true, action: "OK" },
            { tag: "long error, narrowest window", width: 300, height: 300, text: reason, error: true, action: "OK" },
            { tag: "more than the window holds", width: 300, height: 300, text: Array(12).fill(reason).join(" "),
              error: true, action: "OK", cut: true },
            { tag: "long refusal, 1280x720", width: 1280, height: 720, text: refusal, error: false, action: "" },
            { tag: "short information", width: 1280, height: 720, text: "Successfully saved show", error: false,
              action: "", barWidth: C.Style.snackbar.implicitWidth, barHeight: C.Style.snackbar.implicitHeight },
            { tag: "short error", width: 1280, height: 720, text: "Show closed", error: true, action: "OK",
              barWidth: C.Style.snackbar.implicitWidth, barHeight: C.Style.snackbar.implicitHeight },
        ]
    }

    function test_messageShowsWhole(data) {
        window.width = data.width
        window.height = data.height
        window.visible = true
        windowSnackbars.show({ text: data.text, error: data.error, action: data.action, timeout: 60000 })
        tryVerify(function() { return windowSnackbars.snackbar !== null && windowSnackbars.snackbar.opacity === 1 })
        const bar = windowSnackbars.snackbar
        const label = findChild(bar, "snackbarText")
        compare(label.truncated, data.cut === true, "the text gives way only where the window cannot hold it")
        verify(label.paintedWidth <= label.width && label.paintedHeight <= label.height,
            `text ${label.paintedWidth}x${label.paintedHeight} in a label of ${label.width}x${label.height}`)
        const text = label.mapToItem(bar, 0, 0)
        verify(text.x >= 0 && text.y >= 0 && text.x + label.width <= bar.width && text.y + label.height <= bar.height,
            `text at ${text.x},${text.y} ${label.width}x${label.height} in a bar of ${bar.width}x${bar.height}`)
        if (data.action !== "") {
            const button = findButton(bar)
            verify(text.x + label.width <= button.x, "the text ends before the action")
        }
        const place = bar.mapToItem(window, 0, 0)
        verify(place.x >= 0 && place.y >= 0 && place.x + bar.width <= window.width && place.y + bar.height <= window.height,
            `bar at ${place.x},${place.y} ${bar.width}x${bar.height} in a window of ${window.width}x${window.height}`)
        if (data.barWidth !== undefined)
            compare([bar.width, bar.height], [data.barWidth, data.barHeight])
    }

    function findButton(item) {
        for (let i = 0; i < item.contentItem.children.length; ++i) {
            const child = item.contentItem.children[i]
            if (child.text === item.action && child.clicked !== undefined)
                return child
        }
        return null
    }

    Component {
        id: bannerComponent
        C.Banner {
            text: "The camera lost its calibration"
            iconSource: C.Icons.rocket
        }
    }

    function labelsOf(banner) {
        const labels = []
        for (let i = 0; i < banner.contentItem.children.length; ++i) {
            const child = banner.contentItem.children[i]
            if (child.text === banner.text)
                labels.push(child)
        }
        return labels
    }

    function test_banner_data() {
        return [
            { tag: "desktop", width: 800, action2: "Later", small: true, height: 52 },
            { tag: "mobile, one short button", width: 500, action2: "", small: true, height: 54 },
            { tag: "mobile, two buttons", width: 500, action2: "Later", small: false, height: 120 }
        ]
    }

    function test_banner(data) {
        const banner = createTemporaryObject(bannerComponent, stage, { width: data.width, action: "Fix",
            action2: data.action2 })
        compare(banner.mobileOrientation, data.width < 650)
        const [small, medium] = labelsOf(banner)
        compare(small.visible, data.small)
        compare(medium.visible, !data.small)
        tryCompare(banner, "implicitHeight", data.height)
        let clicks = []
        banner.actionClicked.connect(function() { clicks.push("action") })
        banner.action1Clicked.connect(function() { clicks.push("action1") })
        mouseClick(banner.contentItem.children[banner.contentItem.children.length - 2].children[0])
        compare(clicks, ["action", "action1"])
    }

    function test_screenshot() {
        C.SnackbarManager.show({ text: "Show saved to Opening night.tesmir", action: "Open", timeout: 60000 })
        tryCompare(shown, "length", 1)
        tryCompare(snackbars.snackbar, "opacity", 1)
        const image = Pixels.grab(stage)
        const bar = snackbars.snackbar.mapToItem(stage, 8, snackbars.snackbar.height / 2)
        verify(Pixels.near(Pixels.at(image, bar.x, bar.y), C.Style.snackbarColor(), 2), "the snackbar shows")
        verify(Pixels.save(image, "corvalite-snackbar") !== "")
    }
}
