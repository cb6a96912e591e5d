import QtQuick 2.15
import QtQuick.Window 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirControlsTesting 1.0
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.Theme 1.0 as TT
import "../shared"

// What the application's controls do: drags, blinks, state colours, layouts and popups.
TestCase {
    id: test
    name: "Controls"
    when: windowShown
    visible: true
    anchors.fill: parent

    Settle { id: settle }
    TT.DarkColorTheme { id: dark }
    TT.LightColorTheme { id: light }
    TT.TextTheme { id: textTheme }

    Item {
        id: area
        width: 400
        height: 300
    }

    Component { id: spyComponent; SignalSpy {} }
    Component { id: draggableComponent; TC.DraggableIcon { x: 100; y: 100 } }
    Component { id: dotComponent; TC.ConnectedDot {} }
    Component { id: blinkingComponent; TC.BlinkingColorIcon {} }
    Component { id: labelWithCaptionComponent; TC.LabelWithCaption { width: 200 } }
    Component { id: bannerComponent; TC.StatusBanner { width: 256; text: "Status" } }
    Component { id: mascotComponent; TC.MascotInteractiveMessage { text: "Nothing"; caption: "Here"; action: "Add" } }
    Component {
        id: tabBarComponent
        TC.FlickableTabBar {
            width: 230
            Repeater {
                model: ["One", "Two", "Three", "Four"]
                C.TabButton { text: modelData; width: implicitWidth }
            }
        }
    }
    Component {
        id: actionButtonComponent
        TC.ActionButton {
            property string tip
            readonly property bool tipShown: T.ToolTip.visible
            T.ToolTip.text: tip
            icon.source: C.Icons.pencil
        }
    }
    Component { id: sliderComponent; TC.SliderIconLabel { width: 240; text: "40 %"; value: 0.4 } }
    Component { id: textFieldComponent; TC.TextField { width: 200; placeholderText: "Name" } }
    Component { id: delegateComponent; TC.ItemDelegate { width: 200; text: "Row" } }
    Component {
        id: captionDelegateComponent
        TC.ItemDelegateWithCaption { text: "Calibrate Ossel"; caption: "What are the steps to calibrate ossel ?" }
    }
    Component { id: comboComponent; TC.ComboBox { width: 200; model: ["First", "Second", "Third"] } }
    Component {
        id: expandableComponent
        TC.SideSheetExpandable { width: 300; title: "Section"; delegate: C.LabelCaption { text: "body" } }
    }
    Component {
        id: railComponent
        TC.NavigationRail {
            model: 3
            buttonItem: Component { TC.ActionButton { icon.source: C.Icons.home } }
        }
    }
    Component { id: fabComponent; C.MiniFabButton { icon.source: C.Icons.plus } }
    Component {
        id: sideSheetPageComponent
        TC.NavigationWithSideSheetPage {
            width: 400
            height: 200
            navigation: Component { Rectangle { width: 56; color: "#3F51B5" } }
            page: Component { Item {} }
        }
    }
    Component { id: sideSheetComponent; Rectangle { width: 80; color: "#4CAF50" } }
    Component {
        id: titledFieldComponent
        TC.TextField {
            id: field
            width: 200
            topPadding: 24
            property alias title: fieldTitle
            TC.TextFieldTitle { id: fieldTitle; textField: field }
        }
    }
    Component {
        id: poseComponent
        TC.Pose2DDelegate { width: 200; height: 100; color: "#E91E63"; keypointModel: null }
    }
    Component {
        id: narrowWindowComponent
        Window {
            width: 300
            height: 400
            property alias dialog: dialog
            TC.SwipeViewDialog {
                id: dialog
                TC.DialogSwipeView {
                    C.Label { text: "First step" }
                    C.Label { text: "Second step" }
                }
            }
        }
    }
    Component {
        id: dialogComponent
        TC.SwipeViewDialog {
            TC.DialogSwipeView {
                Column {
                    TC.DialogTitleHeader { width: 400; text: "New camera" }
                    TC.StatusBanner { width: 400; text: "Two cameras found"; level: Tesmir.MessageLevel.Info }
                    TC.DialogButtonBox {
                        width: 400
                        TC.DialogRejectButton { text: "Cancel" }
                        TC.DialogAcceptButton { text: "Add" }
                    }
                }
            }
        }
    }
    Component {
        id: splashComponent
        TC.SplashScreenWindow { text: "Loading the show"; version: "1.0"; value: 0.5; indeterminate: false }
    }

    function initTestCase() {
        C.Style.darkColorTheme = dark
        C.Style.lightColorTheme = light
        C.Style.textTheme = textTheme
    }

    function cleanup() {
        C.Style.theme = C.Style.Theme.Dark
    }

    function center(item) {
        return area.mapFromItem(item, item.width / 2, item.height / 2)
    }

    // The positions of the moves of one turn reach the owner once, when the timer fires: here a
    // clock moved by hand, the timer firing only when the case says so.
    function test_draggableIconReportsTheLastPositionOfATurnOnce() {
        const icon = createTemporaryObject(draggableComponent, area)
        icon.positionTimer.interval = 24 * 3600 * 1000
        const spy = createTemporaryObject(spyComponent, test, { target: icon, signalName: "positionChanged" })
        const start = center(icon)
        mousePress(area, start.x, start.y)
        for (let dx = 10; dx <= 40; dx += 10)
            mouseMove(area, start.x + dx, start.y + dx / 2)
        verify(icon.dragged)
        compare(spy.count, 0)
        verify(icon.positionTimer.running)
        icon.positionTimer.triggered()
        compare(spy.count, 1)
        compare(spy.signalArguments[0][0], icon.x)
        compare(spy.signalArguments[0][1], icon.y)
        compare(icon.x, 140)
        compare(icon.y, 120)
        // Later moves start the timer again.
        mouseMove(area, start.x + 50, start.y + 20)
        verify(icon.positionTimer.running)
        icon.positionTimer.triggered()
        compare(spy.count, 2)
        compare(spy.signalArguments[1][0], 150)
        mouseRelease(area, start.x + 50, start.y + 20)
        verify(!icon.dragged)
    }

    function test_draggableIconStopsWithItsCentreOnTheEdge() {
        const icon = createTemporaryObject(draggableComponent, area)
        const spy = createTemporaryObject(spyComponent, test, { target: icon, signalName: "positionChanged" })
        const start = center(icon)
        mousePress(area, start.x, start.y)
        mouseMove(area, start.x + 10, start.y)
        mouseMove(area, start.x + 600, start.y - 600)
        compare(icon.x + icon.width / 2, area.width)
        compare(icon.y + icon.height / 2, 0)
        // The real timer reports on the next turns.
        tryVerify(() => spy.count > 0 && spy.signalArguments[spy.count - 1][0] === area.width - icon.width / 2)
        mouseRelease(area, start.x + 600, start.y - 600)
    }

    function test_draggableIconIdlesAtHalfSizeAndKeepsStillWhenNotInteractive() {
        const icon = createTemporaryObject(draggableComponent, area, { interactive: false })
        compare(icon.size, 96)
        compare(icon.idleSize, 48)
        compare(icon.z, icon.y)
        const start = center(icon)
        mousePress(area, start.x, start.y)
        mouseMove(area, start.x + 10, start.y)
        mouseMove(area, start.x + 40, start.y)
        mouseRelease(area, start.x + 40, start.y)
        compare(icon.x, 100)
        verify(!icon.dragged)
    }

    function test_connectedDotColour_data() {
        return [
            { tag: "off, whatever it says", enabled: false, connected: true, error: true, colour: C.Style.hintTextColor() },
            { tag: "connected and in error", enabled: true, connected: true, error: true, colour: C.Style.green },
            { tag: "error", enabled: true, connected: false, error: true, colour: C.Style.red },
            { tag: "connecting", enabled: true, connected: false, error: false, colour: C.Style.orange },
        ]
    }

    function test_connectedDotColour(data) {
        const dot = createTemporaryObject(dotComponent, area,
            { enabled: data.enabled, connected: data.connected, error: data.error })
        verify(Qt.colorEqual(dot.color, data.colour), `${dot.color}`)
    }

    function test_blinkingColorIconFlashesOnceAtATime() {
        const icon = createTemporaryObject(blinkingComponent, area)
        verify(Qt.colorEqual(icon.color, C.Style.colorTheme.disabledText))
        icon.blink()
        verify(Qt.colorEqual(icon.color, C.Colors.blue))
        icon.blinkingColor = "#FF0000"
        icon.blink()
        verify(Qt.colorEqual(icon.color, C.Colors.blue))
        tryVerify(() => Qt.colorEqual(icon.color, C.Style.colorTheme.disabledText))
        icon.blink()
        icon.enabled = false
        verify(Qt.colorEqual(icon.color, C.Style.colorTheme.background2))
        icon.blink()
        verify(Qt.colorEqual(icon.color, C.Style.colorTheme.background2))
    }

    function test_labelWithCaptionTakesRoomOnlyForItsTexts() {
        const label = createTemporaryObject(labelWithCaptionComponent, area, { text: "Text" })
        const textOnly = label.implicitHeight
        verify(textOnly > 0)
        label.caption = "Caption"
        verify(label.implicitHeight > textOnly)
        label.text = ""
        label.caption = ""
        compare(label.implicitHeight, 0)
    }

    function test_statusBannerColour_data() {
        return [
            { tag: "debug", level: Tesmir.MessageLevel.Debug, colour: C.Colors.blue },
            { tag: "info", level: Tesmir.MessageLevel.Info, colour: C.Colors.green },
            { tag: "warning", level: Tesmir.MessageLevel.Warning, colour: C.Colors.orange },
            { tag: "error", level: Tesmir.MessageLevel.Error, colour: C.Colors.red },
            { tag: "unknown", level: 7, colour: "transparent" },
        ]
    }

    function test_statusBannerColour(data) {
        const banner = createTemporaryObject(bannerComponent, area, { level: data.level })
        verify(Qt.colorEqual(banner.color, data.colour), `${banner.color}`)
        compare(Qt.colorEqual(banner.background.color, C.Style.colorTheme.background8), data.tag === "unknown")
        banner.enabled = false
        verify(Qt.colorEqual(banner.color, C.Style.colorTheme.disabledText))
    }

    function test_mascotMessageLaysOutVerticallyAtTheViewsWidth() {
        const message = createTemporaryObject(mascotComponent, area)
        compare(message.width, 256)
        verify(!message.horizontal)
        message.width = 700
        verify(message.horizontal)
        const spy = createTemporaryObject(spyComponent, test, { target: message, signalName: "clicked" })
        message.width = 256
        settle.laidOut(test, message)
        // The button is the last item of the text column, centred under the picture.
        mouseClick(message, message.width / 2, message.height - 20)
        compare(spy.count, 1)
    }

    function test_flickableTabBarShowsChevronsOnlyWhenTheTabsOverflow() {
        const bar = createTemporaryObject(tabBarComponent, area)
        verify(bar.flickable)
        const list = bar.children[1].contentItem
        const left = bar.children[0]
        const right = bar.children[2]
        verify(left.visible && right.visible)
        // The first tab shows whole, against the left chevron.
        settle.laidOut(test, bar)
        compare(list.contentX, 0)
        verify(!left.enabled && right.enabled)
        compare(bar.children[1].x, left.width)
        // The tab under the right edge comes to the left edge, then back to the right edge.
        const second = list.itemAtIndex(1)
        mouseClick(right)
        tryCompare(list, "contentX", second.x)
        verify(left.enabled)
        mouseClick(left)
        tryCompare(list, "contentX", second.x + second.width - list.width)
        bar.width = 1000
        verify(!bar.flickable)
        verify(!left.visible && !right.visible)
        compare(bar.children[1].x, 0)
        compare(bar.children[1].width, 1000)
    }

    function test_actionButtonShowsItsTipWhileHovered() {
        const button = createTemporaryObject(actionButtonComponent, area)
        mouseMove(button, button.width / 2, button.height / 2)
        tryVerify(() => button.hovered)
        verify(!button.tipShown)
        button.tip = "Edit"
        tryVerify(() => button.tipShown)
        mouseMove(area, 390, 290)
        tryVerify(() => !button.tipShown)
    }

    function test_sliderIconLabelForwardsItsSlider() {
        const slider = createTemporaryObject(sliderComponent, area)
        const spy = createTemporaryObject(spyComponent, test, { target: slider, signalName: "moved" })
        compare(slider.label.x, slider.width - slider.label.implicitWidth)
        compare(slider.slider.width, slider.width - slider.icon.width - slider.label.implicitWidth)
        slider.stepSize = 0.1
        slider.increase()
        fuzzyCompare(slider.value, 0.5, 1e-9)
        fuzzyCompare(slider.valueAt(0.5), 0.5, 1e-9)
        mouseClick(slider.slider, slider.slider.width - slider.slider.rightPadding - 1, slider.slider.height / 2)
        compare(spy.count, 1)
        fuzzyCompare(slider.value, 1, 1e-9)
    }

    function test_textFieldPlaceholderShowsOnlyOverAnEmptyField() {
        const field = createTemporaryObject(textFieldComponent, area)
        const placeholder = Array.from(field.children).find(child => child.text === "Name")
        verify(placeholder.visible)
        field.forceActiveFocus()
        verify(placeholder.visible)
        field.horizontalAlignment = TextInput.AlignHCenter
        verify(!placeholder.visible)
        field.focus = false
        verify(placeholder.visible)
        field.text = "Lead"
        verify(!placeholder.visible)
    }

    function test_draggableIconGrowsWhileHovered() {
        const icon = createTemporaryObject(draggableComponent, area)
        const image = icon.children[icon.children.length - 1]
        compare(image.size, icon.idleSize)
        mouseMove(icon, icon.width / 2, icon.height / 2)
        tryVerify(() => icon.hovered)
        tryCompare(image, "size", icon.size)
    }

    // The native side panel shares the module with the QML controls.
    function test_sidePanelStaysInTheModule() {
        const panel = Qt.createQmlObject("import Tesmir.Controls 1.0 as TC\nTC.SidePanel {}", area, "sidePanel")
        verify(panel !== null)
        panel.destroy()
    }

    // A caption cut to one line keeps its full width as the row's wish, whatever width the row
    // gets: no binding loop, and the caption elided rather than wrapped.
    function test_captionLongerThanItsRowLaysOutOnce_data() {
        return [{ tag: "natural width", width: undefined }, { tag: "narrow", width: 150 }, { tag: "wide", width: 900 }]
    }

    function test_captionLongerThanItsRowLaysOutOnce(data) {
        const row = createTemporaryObject(captionDelegateComponent, area,
                                          data.width === undefined ? {} : { width: data.width })
        settle.laidOut(test, row)
        const caption = findChild(row, "caption")
        compare(caption.lineCount, 1)
        compare(caption.truncated, row.width < row.implicitWidth)
    }

    function test_itemDelegateOutlinesWhileActive() {
        const row = createTemporaryObject(delegateComponent, area)
        verify(!row.active)
        verify(!row.background.outlined)
        mouseMove(row, 20, 20)
        tryVerify(() => row.hovered)
        verify(row.active && row.background.outlined)
        verify(Qt.colorEqual(row.background.borderColor, C.Style.dividersColor()))
        verify(Qt.colorEqual(row.background.color, Qt.lighter(C.Style.dialogColor, 1.1)))
        row.highlighted = true
        verify(Qt.colorEqual(row.background.borderColor, C.Style.accentColor))
        mouseMove(area, 390, 290)
        tryVerify(() => !row.hovered)
        verify(row.background.outlined)
        row.highlighted = false
        verify(!row.background.outlined)
    }

    function test_comboBoxArrowFollowsItsList() {
        const combo = createTemporaryObject(comboComponent, area)
        verify(!combo.pendingOpenOrOpened)
        combo.popup.open()
        verify(combo.pendingOpenOrOpened)
        tryVerify(() => combo.popup.opened)
        tryCompare(combo.indicator, "rotation", 180)
        combo.popup.close()
        tryVerify(() => !combo.pendingOpenOrOpened)
        tryVerify(() => !combo.popup.visible)
        tryCompare(combo.indicator, "rotation", 0)
    }

    function test_sideSheetExpandableLeavesTheToggleToItsOwner() {
        const section = createTemporaryObject(expandableComponent, area)
        const spy = createTemporaryObject(spyComponent, test, { target: section, signalName: "clicked" })
        settle.laidOut(test, section)
        mouseClick(section.headerItem)
        compare(spy.count, 1)
        verify(!section.expanded)
    }

    function test_navigationRailStacksItsButtons() {
        const rail = createTemporaryObject(railComponent, area)
        const column = rail.children[1]
        compare(column.y, rail.spacing)
        compare(column.children[0].y, 0)
        rail.fabItem = fabComponent
        const fab = rail.children[0]
        verify(fab.item !== null)
        compare(column.y, rail.spacing + fab.height + rail.spacing)
    }

    function test_sideSheetPageGivesThePageTheRoomLeft() {
        const page = createTemporaryObject(sideSheetPageComponent, area)
        const loaders = page.contentItem.children
        compare(loaders[1].x, 56)
        compare(loaders[1].width, 400 - 56)
        page.sideSheet = sideSheetComponent
        compare(loaders[1].width, 400 - 56 - 80)
        compare(loaders[2].x, 400 - 80)
    }

    function test_titleStaysRaisedOverAFieldWithAPlaceholder() {
        const field = createTemporaryObject(titledFieldComponent, area)
        verify(field.title.isPlaceholder)
        compare(field.title.font.pixelSize, field.font.pixelSize)
        field.placeholderText = "Name"
        verify(!field.title.isPlaceholder)
        tryVerify(() => field.title.font.pixelSize === C.Style.textTheme.caption.pixelSize)
        tryCompare(field.title, "y", field.topPadding - field.title.height)
        field.placeholderText = ""
        tryVerify(() => field.title.font.pixelSize === field.font.pixelSize)
    }

    // A value that passes through empty within one turn, as when the edited object is replaced.
    function test_titleRaisedAgainWithinOneTurnTakesTheCaptionSize() {
        const field = createTemporaryObject(titledFieldComponent, area, { text: "Lead" })
        compare(field.title.font.pixelSize, C.Style.textTheme.caption.pixelSize)
        field.text = ""
        field.text = "Lead"
        verify(field.title._moving)
        tryVerify(() => !field.title._moving)
        compare(field.title.font.pixelSize, C.Style.textTheme.caption.pixelSize)
    }

    function test_pose2DDelegateDrawsADotPerKeypoint() {
        const pose = ControlsTest.pose([Qt.vector2d(0.25, 0.5), Qt.vector2d(0.75, 0.25)])
        const delegate = createTemporaryObject(poseComponent, area, { qtObject: pose })
        settle.laidOut(test, delegate)
        const image = Pixels.grab(delegate)
        verify(Pixels.near(Pixels.at(image, 50, 50), "#E91E63", 8))
        verify(Pixels.near(Pixels.at(image, 150, 25), "#E91E63", 8))
        compare(Pixels.count(image, "#E91E63", 8) < 2 * 6 * 6 + 1, true)
        delegate.showKeypoints = false
        settle.laidOut(test, delegate)
        compare(Pixels.count(Pixels.grab(delegate), "#E91E63", 8), 0)
    }

    function test_swipeViewDialogTakesANarrowWindowsWidth() {
        const window = createTemporaryObject(narrowWindowComponent, test)
        window.show()
        tryVerify(() => window.visible)
        const dialog = window.dialog
        compare(dialog.swipeView.parent.implicitWidth, 300)
        dialog.open()
        tryVerify(() => dialog.opened)
        compare(dialog.swipeView.width, 300)
        dialog.close()
        tryVerify(() => !dialog.visible)
    }

    function test_dialogPartsInBothThemes() {
        const dialog = createTemporaryObject(dialogComponent, test)
        for (const [theme, themeName] of [[C.Style.Theme.Dark, "dark"], [C.Style.Theme.Light, "light"]]) {
            C.Style.theme = theme
            dialog.open()
            tryVerify(() => dialog.opened)
            compare(dialog.width, 400)
            // The picture is taken once the colours have stopped fading.
            let image = Pixels.grab(dialog.contentItem)
            tryVerify(function() {
                const last = image
                image = Pixels.grab(dialog.contentItem)
                return Pixels.same(image, last)
            }, 5000, "the colours settle")
            verify(Pixels.save(image, "controls-dialog-" + themeName) !== "")
            dialog.close()
            tryVerify(() => !dialog.visible)
        }
    }

    function test_splashScreenWindowShowsItself() {
        const splash = createTemporaryObject(splashComponent, test)
        tryVerify(() => splash.visible)
        compare(splash.width, 400)
        compare(splash.flags & Qt.SplashScreen, Qt.SplashScreen)
    }
}
