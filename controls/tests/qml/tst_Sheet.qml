import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import CorvaliteTesting 1.0
import TesmirTesting 1.0

// One picture of every control of the module in the dark and in the light theme, for people to
// look at: qml-screenshots/corvalite-sheet-dark.png and corvalite-sheet-light.png.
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
        AppBarButton: 'icon.source: C.Icons.menu',
        BusyIndicator: 'running: true',
        Button: 'text: "Button"; icon.source: C.Icons.rocket',
        CaptionWithLabel: 'text: "Caption"; caption: "Label"',
        Card: 'width: 160; height: 72; C.CardTitle { width: 160; padding: 8; headerText: "Card"; subHeaderText: "at rest" }',
        CardBackground: 'width: 160; height: 60',
        CardMedia: 'width: 160; height: 72; clipTop: true; source: "' + picture + '"',
        CardRippleBackground: 'width: 160; height: 60; rippleActive: true',
        CardRoundThumbnailTitle: 'width: 176; headerText: "Thumbnail"; subHeaderText: "and title"; thumbnail: "' + picture + '"',
        CardSupportingText: 'width: 170; supportingText: "Supporting text that runs over two lines and ends elided"',
        CardTitle: 'width: 170; headerText: "Card title"; subHeaderText: "Sub header"',
        CheckButton: 'text: "Check"; checked: true',
        CheckIndicator: 'checkState: Qt.Checked',
        CircularPathLabel: 'radius: 30; labelSize: 16; currentIndex: 3',
        ClipRRect: 'width: 60; height: 60; radius: 16; Rectangle { width: 60; height: 60; color: "#E91E63" }',
        ColorIcon: 'source: C.Icons.rocket; fill: true; roundColor: C.Style.accentColor',
        DebugRectangle: 'width: 60; height: 40',
        ElevatedCard: 'width: 160; height: 60',
        ElevationEffect: '',
        ErrorSequentialAnimation: '',
        ExtendedFabButton: 'text: "Extended"; icon.source: C.Icons.plus',
        FabButton: 'icon.source: C.Icons.plus',
        FabIconLabel: 'text: "Fab label"; icon: ({ width: 24, height: 24, source: C.Icons.plus }); color: C.Style.accentColor; spacing: 8',
        FlatButton: 'text: "Flat"',
        FlatFabButton: 'icon.source: C.Icons.plus; checked: true',
        Frame: 'width: 160; height: 60; C.Label { text: "Frame" }',
        Grid: 'width: 170; Rectangle { width: 40; height: 20; color: "#2196F3" } Rectangle { width: 40; height: 20; color: "#4CAF50" }',
        GridLabelsX: 'width: 170; numberOfLabels: 4',
        GridLabelsY: 'height: 70',
        HorizontalLineSeparator: 'width: 160',
        Icon: 'icon: C.Icons.rocket; color: C.Style.accentColor',
        IconLabel: 'text: "Icon label"; icon.source: C.Icons.rocket',
        IconLabelWithCaption: 'text: "Text"; caption: "Caption"; icon.source: C.Icons.rocket',
        ImageLabel: 'text: "Image label"; icon.source: "' + picture + '"; radius: 6',
        Label: 'text: "Label"',
        LabelWithCaption: 'text: "Text"; caption: "Caption"',
        LargeSlider: 'width: 170; value: 0.6',
        LineChart: 'width: 170; height: 70; series: [Qt.vector2d(0, 0.2), Qt.vector2d(0.3, 0.7), Qt.vector2d(0.6, 0.4), Qt.vector2d(1, 0.9)]',
        MiniFabButton: 'icon.source: C.Icons.plus',
        MiniFlatFabButton: 'icon.source: C.Icons.plus',
        MiniOutlinedFabButton: 'icon.source: C.Icons.plus',
        OutlineButton: 'text: "Outline"',
        OutlinedCard: 'width: 160; height: 60',
        OutlinedFabButton: 'icon.source: C.Icons.plus; checked: true',
        OverlineWithLabel: 'text: "Overline"; caption: "Label"',
        Pane: 'width: 160; height: 60; elevation: 4; C.Label { text: "Pane" }',
        Popup: 'visible: true; modal: false; closePolicy: T.Popup.NoAutoClose; width: 120; height: 50; C.Label { text: "Popup" }',
        ProgressBar: 'width: 170; value: 0.6',
        RadioButton: 'text: "Radio"; checked: true',
        RadioIndicator: 'control: C.RadioButton { checked: true }',
        RaisedButton: 'text: "Raised"',
        RangeSlider: 'width: 170; first.value: 0.2; second.value: 0.7',
        RangeSliderDelegate: 'width: 176; text: "Range"; secondaryText: "hint"; second.value: 0.7',
        Ripple: 'width: 100; height: 40; active: true; color: C.Style.rippleColor(C.Style.RippleBackground.AccentLight)',
        RoundButton: 'icon.source: C.Icons.heart; checkable: true; checked: true',
        RoundColorIcon: 'source: C.Icons.heart; fill: true; reverseHighlight: true',
        RoundImage: 'width: 48; height: 48; source: "' + picture + '"',
        ScalableFlatFabButton: 'icon.source: C.Icons.plus',
        ScalableOutlinedFabButton: 'icon.source: C.Icons.plus',
        ScrollBar: 'orientation: Qt.Vertical; height: 70; size: 0.3; position: 0.2; policy: T.ScrollBar.AlwaysOn',
        ScrollIndicator: 'orientation: Qt.Vertical; height: 70; size: 0.3; position: 0.2; active: true',
        SideSelectIndicator: 'color: C.Style.accentColor; active: true; hovered: true',
        SideSquacleButton: 'icon.source: C.Icons.home; highlighted: true',
        SideSquacleImageButton: 'icon.source: "' + picture + '"; icon.width: 32; icon.height: 32',
        Slider: 'width: 170; value: 0.4',
        SliderDelegate: 'width: 176; text: "Slider"; secondaryText: "hint"; value: 0.5',
        SliderHandle: '',
        SquacleButton: 'icon.source: C.Icons.home',
        SquacleImageButton: 'icon.source: "' + picture + '"; icon.width: 32; icon.height: 32; highlighted: true',
        SquareButton: 'icon.source: C.Icons.pencil',
        SwitchButton: 'text: "Switch"; checked: true',
        SwitchIndicator: 'control: C.SwitchButton { checked: true }',
        ToggleButton: 'icon.source: C.Icons.pencil; checked: true',
        ToggleSeparator: '',
        ToolButton: 'icon.source: C.Icons.pencil',
        ToolSeparator: '',
        VerticalLineSeparator: 'height: 60'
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

    function test_sheetOfEveryControl() {
        let count = 0
        for (const component of ModuleComponents.components()) {
            if (component.singleton || component.name === "ButtonGroup")
                continue
            Qt.createQmlObject(cellSource(component.name), cells, "sheet-" + component.name)
            ++count
        }
        compare(count, 93)
        for (const [theme, name] of [[C.Style.Theme.Dark, "dark"], [C.Style.Theme.Light, "light"]]) {
            C.Style.theme = theme
            // The colours fade to the theme within 300 ms; the picture is for people to look at.
            wait(500)
            const image = Pixels.grab(sheet)
            verify(Pixels.near(Pixels.at(image, sheet.width - 2, sheet.height - 2), C.Style.backgroundColor, 1))
            verify(Pixels.save(image, "corvalite-sheet-" + name) !== "")
        }
        C.Style.theme = C.Style.Theme.Dark
    }
}
