import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import CorvaliteTesting 1.0
import TesmirTesting 1.0

// One picture of every control of the module in the dark and in the light theme, for people to
// look at: qml-screenshots/corvalite-sheet-dark-<page>.png and corvalite-sheet-light-<page>.png.
// Windows, popups and services have pictures of their own.
TestCase {
    name: "Sheet"
    when: windowShown
    visible: true
    width: 1900
    height: 1040

    Rectangle {
        id: sheet
        anchors.fill: parent
        color: C.Style.backgroundColor

        Flow {
            id: cells
            anchors.fill: parent
            anchors.margins: 8
            spacing: 4
        }
    }

    readonly property string picture: Qt.resolvedUrl("data/picture.svg")
    // What each control shows on the sheet; the others show their defaults.
    readonly property var samples: ({
        AMaterialColorPaletteGrid: 'cellWidth: 12; cellHeight: 12',
        AmCircularHour: 'radius: 26; labelSize: 16; hour: 3',
        AmCircularHourPicker: 'radius: 26; labelSize: 16; currentHour: 3',
        AppBarButton: 'icon.source: C.Icons.menu',
        Arrow: 'width: 160; height: 60; start: Qt.vector2d(10, 50); end: Qt.vector2d(150, 10); color: C.Style.accentColor; thickness: 2; endTail: C.Arrow.FilledArrow',
        Banner: 'width: 196; text: "Banner text"; action: "Retry"; iconSource: C.Icons.rocket',
        BaseMaterialColorPaletteGrid: 'cellWidth: 10; cellHeight: 7',
        BusyIndicator: 'running: true',
        Button: 'text: "Button"; icon.source: C.Icons.rocket',
        CalendarDateButton: 'text: "12"; checked: true',
        CalendarDateDisplay: 'width: 190; height: 60; text: "Mon, Jan 5"',
        CaptionWithLabel: 'text: "Caption"; caption: "Label"',
        Card: 'width: 160; height: 72; C.CardTitle { width: 160; padding: 8; headerText: "Card"; subHeaderText: "at rest" }',
        CardBackground: 'width: 160; height: 60',
        CardMedia: 'width: 160; height: 72; clipTop: true; source: "' + picture + '"',
        CardRippleBackground: 'width: 160; height: 60; rippleActive: true',
        CardRoundThumbnailTitle: 'width: 176; headerText: "Thumbnail"; subHeaderText: "and title"; thumbnail: "' + picture + '"',
        CardSupportingText: 'width: 170; supportingText: "Supporting text that runs over two lines and ends elided"',
        CardTitle: 'width: 170; headerText: "Card title"; subHeaderText: "Sub header"',
        CheckButton: 'text: "Check"; checked: true',
        CheckDelegate: 'width: 196; text: "Check row"; checked: true',
        CheckIndicator: 'checkState: Qt.Checked',
        CheckableListView: 'width: 196; height: 72; model: 3; delegate: C.ItemDelegate { width: 196; height: 24; text: "Row " + index }',
        CircularMinute: 'radius: 26; labelSize: 16; minute: 15',
        CircularMinutePicker: 'radius: 26; labelSize: 16; currentMinute: 20',
        CircularPathLabel: 'radius: 30; labelSize: 16; currentIndex: 3',
        ClipRRect: 'width: 60; height: 60; radius: 16; Rectangle { width: 60; height: 60; color: "#E91E63" }',
        ClusteredTabBar: 'model: [{ text: "One" }, { text: "Two" }]',
        ColorAlphaSlider: 'width: 170; color: "#803F51B5"',
        ColorBlueSlider: 'width: 170; color: "#3F51B5"',
        ColorButton: 'color: "#E91E63"',
        ColorCyanSlider: 'width: 170; color: "#3F51B5"',
        ColorGreenSlider: 'width: 170; color: "#3F51B5"',
        ColorHueSlider: 'width: 170; color: "#3F51B5"',
        ColorIcon: 'source: C.Icons.rocket; fill: true; roundColor: C.Style.accentColor',
        ColorMagentaSlider: 'width: 170; color: "#3F51B5"',
        ColorMiniButton: 'color: "#4CAF50"',
        ColorPaletteButton: 'width: 72; height: 48; color: "#3F51B5"; name: "Indigo"; shade: "500"',
        ColorPaletteGrid: 'columns: 3; model: [{ color: "#F44336", name: "Red", shade: "500", light: false }, { color: "#4CAF50", name: "Green", shade: "500", light: false }, { color: "#2196F3", name: "Blue", shade: "500", light: false }]',
        ColorRedSlider: 'width: 170; color: "#3F51B5"',
        ColorSaturationSlider: 'width: 170; color: "#3F51B5"',
        ColorValueSlider: 'width: 170; color: "#3F51B5"',
        ColorYellowSlider: 'width: 170; color: "#3F51B5"',
        ComboBox: 'width: 170; model: ["Combo box", "Second"]',
        DebugGridOverlay: 'width: 196; height: 72; opacity: 1; columns: 4; spacing: 8; leftPadding: 8; rightPadding: 8',
        DebugGridOverlayHorizontal: 'width: 196; height: 72; columns: 3; spacing: 6; topPadding: 6; bottomPadding: 6',
        DebugGridOverlayVertical: 'width: 196; height: 72; columns: 4; spacing: 8; leftPadding: 8; rightPadding: 8',
        DebugObject: 'width: 196; title: "Debug"; expanded: true; content: C.Label { text: "content" }',
        DebugRectangle: 'width: 60; height: 40',
        DepthStackView: 'width: 196; height: 72; initialItem: C.Label { text: "Depth stack" }',
        DialogButtonBox: 'standardButtons: T.DialogButtonBox.Ok | T.DialogButtonBox.Cancel',
        DoublePage: 'width: 196; height: 72; firstPage: C.Label { text: "First page" }',
        ElevatedCard: 'width: 160; height: 60',
        ElevationEffect: '',
        EnumDelegate: 'width: 196; text: "Enum row"; secondaryText: "Second"',
        ErrorSequentialAnimation: '',
        EuCircularHour: 'radius: 30; labelSize: 12; hour: 15',
        EuCircularHourPicker: 'radius: 30; labelSize: 12; currentHour: 15',
        Expandable: 'width: 170; expanded: true; header: C.Label { text: "Expandable" } delegate: C.LabelCaption { text: "its body" }',
        ExtendedFabButton: 'text: "Extended"; icon.source: C.Icons.plus',
        FabButton: 'icon.source: C.Icons.plus',
        FabIconLabel: 'text: "Fab label"; icon: ({ width: 24, height: 24, source: C.Icons.plus }); color: C.Style.accentColor; spacing: 8',
        FilledTextField: 'width: 196; title: "Filled"; text: "text"',
        FixedTabBar: 'width: 190; model: [{ text: "One", source: C.Icons.home }, { text: "Two", source: C.Icons.heart }]',
        FlatButton: 'text: "Flat"',
        FlatFabButton: 'icon.source: C.Icons.plus; checked: true',
        FolderTreeView: 'width: 190; height: 70; path: "' + Qt.resolvedUrl("data") + '"',
        Frame: 'width: 160; height: 60; C.Label { text: "Frame" }',
        GradientSlider: 'width: 170; gradient: Gradient { GradientStop { position: 0; color: "#2196F3" } GradientStop { position: 1; color: "#E91E63" } }',
        Grid: 'width: 170; Rectangle { width: 40; height: 20; color: "#2196F3" } Rectangle { width: 40; height: 20; color: "#4CAF50" }',
        GridLabelsX: 'width: 170; numberOfLabels: 4',
        GridLabelsY: 'height: 70',
        GroupBox: 'width: 196; height: 72; title: "Group"; inlineTitle: true',
        HandClock: 'radius: 26; labelSize: 20; color: C.Style.accentColor; renderDot: true; rotation: 60',
        HorizontalLineSeparator: 'width: 160',
        HslColorHueSlider: 'width: 170; color: "#3F51B5"',
        HslColorLightnessSlider: 'width: 170; color: "#3F51B5"',
        HslColorSaturationSlider: 'width: 170; color: "#3F51B5"',
        HsvColorHueSlider: 'width: 170; color: "#3F51B5"',
        HsvColorSaturationSlider: 'width: 170; color: "#3F51B5"',
        HsvColorValueSlider: 'width: 170; color: "#3F51B5"',
        Icon: 'icon: C.Icons.rocket; color: C.Style.accentColor',
        IconLabel: 'text: "Icon label"; icon.source: C.Icons.rocket',
        IconLabelWithCaption: 'text: "Text"; caption: "Caption"; icon.source: C.Icons.rocket',
        ImageLabel: 'text: "Image label"; icon.source: "' + picture + '"; radius: 6',
        ItemDelegate: 'width: 196; text: "Item"; secondaryText: "secondary"; icon.source: C.Icons.rocket',
        Label: 'text: "Label"',
        LabelWithCaption: 'text: "Text"; caption: "Caption"',
        LargeSlider: 'width: 170; value: 0.6',
        LatoTabBar: 'C.LatoTabButton { text: "Live" } C.LatoTabButton { text: "Areas" }',
        LatoTabButton: 'text: "Tab"',
        LineChart: 'width: 170; height: 70; series: [Qt.vector2d(0, 0.2), Qt.vector2d(0.3, 0.7), Qt.vector2d(0.6, 0.4), Qt.vector2d(1, 0.9)]',
        ListDelegateBackground: 'width: 196; highlighted: true',
        ListDelegateContent: 'width: 196; height: 56; text: "Content"; iconSource: C.Icons.rocket',
        ListDelegateText: 'width: 196; height: 64; text: "Text"; secondaryText: "Secondary"',
        ListSectionTitle: 'width: 196; text: "Section"; separatorVisible: true',
        MaterialColorPalette: 'cellWidth: 10; cellHeight: 5',
        MenuBar: 'C.Menu { title: "File" } C.Menu { title: "Edit" }',
        MenuBarItem: 'text: "Menu"',
        MenuItem: 'width: 170; text: "Menu item"; icon.source: C.Icons.home',
        MenuSeparator: 'width: 196',
        MiniFabButton: 'icon.source: C.Icons.plus',
        MiniFlatFabButton: 'icon.source: C.Icons.plus',
        MiniOutlinedFabButton: 'icon.source: C.Icons.plus',
        OutlineButton: 'text: "Outline"',
        OutlineTextField: 'width: 196; title: "Outline"; text: "text"',
        OutlinedCard: 'width: 160; height: 60',
        OutlinedFabButton: 'icon.source: C.Icons.plus; checked: true',
        OverlineWithLabel: 'text: "Overline"; caption: "Label"',
        Page: 'width: 196; height: 72; header: C.ToolBar { C.Label { text: "Page" } }',
        Pane: 'width: 160; height: 60; elevation: 4; C.Label { text: "Pane" }',
        PlaceholderText: 'text: "Placeholder"',
        Popup: 'visible: true; modal: false; closePolicy: T.Popup.NoAutoClose; width: 120; height: 50; C.Label { text: "Popup" }',
        PopupMenuItem: 'text: "Copy"; icon.source: C.Icons.contentCopy',
        ProgressBar: 'width: 170; value: 0.6',
        RadioButton: 'text: "Radio"; checked: true',
        RadioDelegate: 'width: 196; text: "Radio row"; checked: true',
        RadioDialogDelegate: 'width: 196; text: "Choice"',
        RadioIndicator: 'control: C.RadioButton { checked: true }',
        RadioMenuItem: 'text: "Radio item"; checked: true',
        RaisedButton: 'text: "Raised"',
        RangeSlider: 'width: 170; first.value: 0.2; second.value: 0.7',
        RangeSliderDelegate: 'width: 176; text: "Range"; secondaryText: "hint"; second.value: 0.7',
        RectangleAreaHandler: 'width: 160; height: 70; handleSize: 16; start: Qt.vector2d(0.2, 0.2); end: Qt.vector2d(0.8, 0.8)',
        Ripple: 'width: 100; height: 40; active: true; color: C.Style.rippleColor(C.Style.RippleBackground.AccentLight)',
        RoundButton: 'icon.source: C.Icons.heart; checkable: true; checked: true',
        RoundColorIcon: 'source: C.Icons.heart; fill: true; reverseHighlight: true',
        RoundImage: 'width: 48; height: 48; source: "' + picture + '"',
        ScalableFlatFabButton: 'icon.source: C.Icons.plus',
        ScalableOutlinedFabButton: 'icon.source: C.Icons.plus',
        ScrollBar: 'orientation: Qt.Vertical; height: 70; size: 0.3; position: 0.2; policy: T.ScrollBar.AlwaysOn',
        ScrollIndicator: 'orientation: Qt.Vertical; height: 70; size: 0.3; position: 0.2; active: true',
        ScrollView: 'width: 196; height: 72; C.Label { text: "Scroll\\nview\\nwith\\nmore\\nlines" }',
        ScrollablePage: 'width: 196; height: 72; C.Label { text: "Scrollable page" }',
        ScrollableTabBar: 'width: 190; minWidth: 60; model: [{ text: "One" }, { text: "Two" }, { text: "Three" }]',
        ScrollableTextArea: 'width: 180; height: 70; title: "Scrollable"; text: "One\\nTwo\\nThree\\nFour"',
        SideSelectIndicator: 'color: C.Style.accentColor; active: true; hovered: true',
        SideSquacleButton: 'icon.source: C.Icons.home; highlighted: true',
        SideSquacleImageButton: 'icon.source: "' + picture + '"; icon.width: 32; icon.height: 32',
        Slider: 'width: 170; value: 0.4',
        SliderDelegate: 'width: 176; text: "Slider"; secondaryText: "hint"; value: 0.5',
        SliderHandle: '',
        Snackbar: 'width: 196; text: "Snackbar"; action: "Undo"',
        SplashScreen: 'width: 196; height: 72; text: "Loading"; version: "1.0"',
        SplitView: 'width: 196; height: 72; Rectangle { implicitWidth: 90; color: "#2196F3" } Rectangle { color: "#4CAF50" }',
        SquacleButton: 'icon.source: C.Icons.home',
        SquacleImageButton: 'icon.source: "' + picture + '"; icon.width: 32; icon.height: 32; highlighted: true',
        SquareButton: 'icon.source: C.Icons.pencil',
        StackView: 'width: 196; height: 72; initialItem: C.Label { text: "Stack" }',
        Stepper: 'width: 190; contentItemWidth: 60; model: C.StepperModel { C.StepperElement { text: "One"; done: true } C.StepperElement { text: "Two" } C.StepperElement { text: "Three" } } currentIndex: 1',
        SwipeDelegate: 'width: 196; text: "Swipe row"',
        SwipeView: 'width: 196; height: 72; C.Label { text: "Swipe 1" } C.Label { text: "Swipe 2" }',
        SwitchButton: 'text: "Switch"; checked: true',
        SwitchDelegate: 'width: 196; text: "Switch row"; checked: true',
        SwitchIndicator: 'control: C.SwitchButton { checked: true }',
        TabBar: 'width: 190; C.TabButton { text: "One" } C.TabButton { text: "Two" }',
        TabButton: 'text: "Tab"; checked: true',
        TextArea: 'width: 180; title: "Text area"; text: "Two lines\\nof text"; helperText: "Helper"',
        TextAreaContent: 'width: 180; text: "Text area content"',
        TextField: 'width: 180; title: "Text field"; text: "Text"',
        TextField2014: 'width: 196; placeholderText: "Placeholder"',
        TextFieldButtonContainer: 'C.TextFieldClearButton {} C.TextFieldCopyButton {}',
        TextFieldClockButton: '',
        TextFieldDate: 'date: new Date(2026, 0, 5)',
        TextFieldDatePicker: 'date: new Date(2026, 0, 5)',
        TextFieldDelegate: 'width: 196; text: "Text row"; secondaryText: "value"',
        TextFieldIcon: 'source: C.Icons.rocket',
        TextFieldIconButton: 'icon.source: C.Icons.closeCircle',
        TextFieldTimePicker: 'text: "09:30"',
        ToggleButton: 'icon.source: C.Icons.pencil; checked: true',
        ToggleSeparator: '',
        ToolBar: 'width: 196; C.Label { text: "Tool bar" }',
        ToolButton: 'icon.source: C.Icons.pencil',
        ToolSeparator: '',
        TreeView: 'width: 190; height: 70; itemDelegate: C.Label { property QtObject model; text: model ? model.text : "" } model: C.TreeModel { C.TreeElement { text: "Tree"; expanded: true; C.TreeElement { text: "Leaf" } } }',
        VerticalLineSeparator: 'height: 60',
        ZoomableFlickable: 'width: 160; height: 70; contentWidth: 320; contentHeight: 140; zoom: 2; contentItem: Rectangle { gradient: Gradient { GradientStop { position: 0; color: "#2196F3" } GradientStop { position: 1; color: "#E91E63" } } }'
    })

    function cellSource(name) {
        const sample = samples[name] !== undefined ? samples[name] : (name.startsWith("Label") ? 'text: "' + name.slice(5) + '"' : '')
        const control = name === "ElevationEffect"
            ? 'Rectangle { width: 120; height: 50; color: C.Style.cardColor; layer.enabled: true; layer.effect: C.ElevationEffect { elevation: 8 } }'
            : name === "ErrorSequentialAnimation" ? 'C.ErrorSequentialAnimation {}'
            : 'C.' + name + ' { ' + sample + ' }'
        return 'import QtQuick 2.15\nimport QtQuick.Templates 2.15 as T\nimport Corvalite 1.0 as C\n'
            + 'Item { width: 204; height: 88; clip: true\n'
            + '  C.LabelCaption { text: "' + name + '" }\n'
            + '  Item { x: 4; y: 16; width: 196; height: 72\n    ' + control + '\n  }\n}'
    }

    // Windows, popups and services, pictured elsewhere.
    readonly property var offSheet: ["AlertDialog", "AlertIconDialog", "ApplicationWindow", "BusyIndicatorDialog",
        "ButtonGroup", "Dialog", "DialogLoader", "DialogManagerSettings", "DoubleProgressBarDialog", "Drawer", "Menu",
        "ModalDialog", "PopupMenu", "ProgressBarDialog", "RadioDialog", "SnackbarLoader", "SplashScreenApplication",
        "SplashScreenWindow", "StyleSettingsDialog", "TextFieldDialog", "ToolTip", "WindowLayoutSave"]

    // The sheet holds as many cells as fit; the controls fill as many pages as they need.
    function test_sheetOfEveryControl() {
        const names = ModuleComponents.components().filter(function(component) {
            return !component.singleton && offSheet.indexOf(component.name) < 0
        }).map(function(component) { return component.name })
        compare(names.length, 215)
        const perPage = Math.floor((cells.width + cells.spacing) / (204 + cells.spacing))
            * Math.floor((cells.height + cells.spacing) / (88 + cells.spacing))
        for (let page = 0; page * perPage < names.length; ++page) {
            const shown = names.slice(page * perPage, (page + 1) * perPage).map(function(name) {
                return Qt.createQmlObject(cellSource(name), cells, "sheet-" + name)
            })
            for (const [theme, name] of [[C.Style.Theme.Dark, "dark"], [C.Style.Theme.Light, "light"]]) {
                C.Style.theme = theme
                // Colours fade to the theme together; some controls animate for good, so the picture
                // is taken once the sheet's own background has reached the theme's.
                let image = null
                tryVerify(function() {
                    image = Pixels.grab(sheet)
                    return Pixels.near(Pixels.at(image, sheet.width - 2, sheet.height - 2), C.Style.backgroundColor, 1)
                }, 5000, "the colours settle")
                verify(Pixels.save(image, "corvalite-sheet-" + name + "-" + (page + 1)) !== "")
            }
            C.Style.theme = C.Style.Theme.Dark
            for (const cell of shown)
                cell.destroy()
            wait(0)
        }
    }
}
