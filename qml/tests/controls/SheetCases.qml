import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirControlsTesting 1.0
import TesmirTesting 1.0
import Tesmir.Theme 1.0 as TT

// One picture of every application control in the dark and in the light theme, for people to
// look at: qml-screenshots/controls-sheet-dark-<page>.png and controls-sheet-light-<page>.png.
// Any warning while a control loads or draws fails the case. Dialogs and windows have pictures of
// their own (ControlsCases.qml).
TestCase {
    id: test
    name: "ControlsSheet"
    when: windowShown
    visible: true
    anchors.fill: parent

    TT.DarkColorTheme { id: dark }
    TT.LightColorTheme { id: light }
    TT.TextTheme { id: textTheme }

    readonly property QtObject samplePose: ControlsTest.pose([Qt.vector2d(0.2, 0.2), Qt.vector2d(0.5, 0.5),
        Qt.vector2d(0.8, 0.3), Qt.vector2d(0.4, 0.9)])

    Rectangle {
        id: sheet
        anchors.fill: parent
        color: C.Style.backgroundColor
        // Shown while its case runs: the other cases draw in the same window.
        visible: false

        Flow {
            id: cells
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4
        }
    }

    readonly property string mask: Qt.resolvedUrl("data/mask.svg")
    readonly property string navigationEntry: 'width: 230; text: "Cameras"; caption: "4 connected"; icon.source: Tesmir.Logos.psnMinimal'
    // What each control shows on the sheet; the others show their defaults.
    readonly property var samples: ({
        ActionButton: 'icon.source: C.Icons.pencil; T.ToolTip.text: "Edit"',
        DialogAcceptButton: 'text: "Accept"',
        DialogRejectButton: 'text: "Cancel"',
        DialogDangerButton: 'text: "Delete"',
        FlickableTabBarScrollButton: '',
        LabelWithCaption: 'width: 196; text: "Text"; caption: "Caption"',
        CaptionWithLabel: 'width: 196; text: "Label"; caption: "Caption"',
        LabelWithTitle1: 'title: "Title"; text: "Value"',
        LabelWithTitle2: 'title: "Title"; text: "Value"',
        IconLabelWithCaption: 'text: "Text"; caption: "Caption"; icon.source: C.Icons.rocket',
        IconCaptionWithLabel: 'text: "Name"; caption: "Value"; icon.source: C.Icons.rocket',
        BetaChip: '',
        MascotInteractiveMessage: 'width: 242; text: "No camera"; caption: "Add one"; action: "Add"; iconSource: C.Icons.plus',
        NoSignalView: 'width: 242; height: 130',
        NoSignalViewBackground: 'width: 242; height: 130',
        TextFieldTitle: null,
        DraggableIcon: 'x: 60; y: 10',
        ColorIcon: 'width: 24; height: 24; icon.icon: C.Icons.check',
        BlinkingColorIcon: 'width: 24; height: 24; icon.icon: C.Icons.check',
        ConnectedDot: 'connected: true',
        LoadingChatCursor: '',
        ErrorRectangle: 'width: 120; height: 60',
        MaskImage: 'width: 120; height: 80; source: "' + mask + '"',
        Pose2DDelegate: 'width: 160; height: 100; color: "#E91E63"; qtObject: test.samplePose; keypointModel: null',
        TextField: 'width: 196; placeholderText: "Placeholder"',
        TextArea: 'width: 196; text: "Two lines\\nof text"',
        SearchTextField: 'width: 196; placeholderText: "Search"',
        ComboBox: 'width: 196; model: ["First", "Second"]',
        TabBar: 'width: 230; C.TabButton { text: "One" } C.TabButton { text: "Two" }',
        FlickableTabBar: 'width: 230; C.TabButton { text: "One"; width: implicitWidth } C.TabButton { text: "Two"; width: implicitWidth } C.TabButton { text: "Three"; width: implicitWidth }',
        SliderIconLabel: 'width: 230; icon.icon: C.Icons.rocket; text: "40 %"; value: 0.4',
        SplashScreen: 'width: 242; height: 130; text: "Loading"; version: "1.0"; image: Tesmir.Images.tesmirApp; padding: 24',
        ItemDelegate: 'width: 230; text: "Item"; icon.source: C.Icons.rocket',
        ItemDelegateWithCaption: 'width: 230; text: "Item"; caption: "Caption"; icon.source: C.Icons.rocket',
        ItemDelegateImageWithCaption: 'width: 230; text: "PSN"; caption: "Output"; icon.source: Tesmir.Logos.psnMinimal',
        NavigationItemDelegate: navigationEntry,
        NavigationItemDelegateWithChevron: navigationEntry,
        InnerNavigationItemDelegate: navigationEntry,
        InnerNavigationItemDelegateWithChevron: navigationEntry,
        InfoItemDelegate: navigationEntry,
        CheckDelegate: 'width: 230; text: "Check"; checked: true',
        CheckDelegateWithCaption: 'width: 230; text: "Check"; caption: "Caption"',
        SwitchDelegate: 'width: 230; text: "Switch"; checked: true',
        SwitchDelegateWithCaption: 'width: 230; text: "Switch"; caption: "Caption"',
        MenuItemWithIndicator: 'width: 200; text: "Entry"; icon.source: C.Icons.home; highlighted: true',
        MenuItemSideSelectIndicator: null,
        ItemDelegateSideSelectorIndicator: null,
        Card: 'width: 200; height: 80; C.Label { text: "Card" }',
        InnerCard: 'width: 200; height: 80; C.Label { text: "Inner card" }',
        FlatCard: 'width: 200; height: 80; C.Label { text: "Flat card" }',
        FlatCardHeader: 'width: 230; C.Label { text: "Header" }',
        FlatCardFooter: 'width: 230; C.Label { text: "Footer" }',
        ToolBar: 'width: 230; C.Label { text: "Tool bar" }',
        Pane: 'width: 200; height: 80; C.Label { text: "Pane" }',
        FlickablePane: 'width: 200; height: 80; C.Label { text: "One\\nTwo\\nThree\\nFour\\nFive\\nSix" }',
        Page: 'width: 200; height: 80; header: TC.ToolBar { C.Label { text: "Page" } }',
        VerticalCenteredColumnLayout: 'width: 200; height: 80; C.Label { text: "Centred" } C.LabelCaption { text: "column" }',
        StatusBanner: 'width: 230; text: "Camera calibrated"; level: Tesmir.MessageLevel.Warning',
        NavigationListView: 'width: 230; height: 120; model: 3; delegate: TC.ItemDelegate { width: 230; text: "Entry " + index }',
        NavigationRail: 'model: 2; fabItem: Component { C.MiniFabButton { icon.source: C.Icons.plus } } buttonItem: Component { TC.ActionButton { icon.source: C.Icons.home } }',
        NavigationWithSideSheetPage: 'width: 230; height: 120; navigation: Component { Rectangle { width: 40; color: "#3F51B5" } } page: Component { C.Label { text: "Page" } } sideSheet: Component { Rectangle { width: 60; color: "#4CAF50" } }',
        SideSheetExpandable: 'width: 230; title: "Section"; expanded: true; delegate: C.LabelCaption { text: "its body" }',
        DialogTitleHeader: 'width: 230; text: "Title"',
        DialogSwipeView: 'width: 230; height: 80; C.Label { text: "Step 1" } C.Label { text: "Step 2" }',
        DialogButtonBox: 'width: 230; standardButtons: T.DialogButtonBox.Ok | T.DialogButtonBox.Cancel'
    })
    // Controls drawn with a companion.
    readonly property var composed: ({
        TextFieldTitle: 'TC.TextField { id: field; width: 196; topPadding: 24; text: "text"; TC.TextFieldTitle { textField: field; text: "Title" } }',
        MenuItemSideSelectIndicator: 'Item { width: 200; height: 40; TC.MenuItemSideSelectIndicator { pressed: true } }',
        ItemDelegateSideSelectorIndicator: 'Item { width: 230; height: 60; TC.ItemDelegate { id: row; x: 8; width: 220; text: "Target"; highlighted: true } TC.ItemDelegateSideSelectorIndicator { target: row } }'
    })
    // Windows and popups, pictured elsewhere.
    readonly property var offSheet: ["Dialog", "SwipeViewDialog", "SplashScreenWindow"]

    function cellSource(name) {
        const control = composed[name] !== undefined ? composed[name] : 'TC.' + name + ' { ' + samples[name] + ' }'
        return 'import QtQuick 2.15\nimport QtQuick.Templates 2.15 as T\nimport Corvalite 1.0 as C\n'
            + 'import Tesmir 1.0 as Tesmir\nimport Tesmir.Controls 1.0 as TC\n'
            + 'Item { width: 250; height: 150; clip: true\n'
            + '  C.LabelCaption { text: "' + name + '" }\n'
            + '  Item { x: 4; y: 16; width: 242; height: 130\n    ' + control + '\n  }\n}'
    }

    function initTestCase() {
        C.Style.darkColorTheme = dark
        C.Style.lightColorTheme = light
        C.Style.textTheme = textTheme
    }

    function cleanupTestCase() {
        C.Style.theme = C.Style.Theme.Dark
    }

    function test_sheetOfEveryControl() {
        const names = Object.keys(samples)
        compare(Object.keys(samples).length + offSheet.length, 68)
        const perPage = Math.floor((cells.width + cells.spacing) / (250 + cells.spacing))
            * Math.floor((cells.height + cells.spacing) / (150 + cells.spacing))
        sheet.visible = true
        for (let page = 0; page * perPage < names.length; ++page) {
            const shown = names.slice(page * perPage, (page + 1) * perPage).map(function(name) {
                return Qt.createQmlObject(cellSource(name), cells, "sheet-" + name)
            })
            for (const [theme, themeName] of [[C.Style.Theme.Dark, "dark"], [C.Style.Theme.Light, "light"]]) {
                C.Style.theme = theme
                // Colours fade to the theme together; some controls animate for good, so the picture
                // is taken once the sheet's own background has reached the theme's.
                let image = null
                tryVerify(function() {
                    image = Pixels.grab(sheet)
                    return Pixels.near(Pixels.at(image, sheet.width - 2, sheet.height - 2), C.Style.backgroundColor, 1)
                }, 5000, "the colours settle")
                verify(Pixels.save(image, "controls-sheet-" + themeName + "-" + (page + 1)) !== "")
            }
            C.Style.theme = C.Style.Theme.Dark
            for (const cell of shown)
                cell.destroy()
            wait(0)
        }
        sheet.visible = false
    }
}
