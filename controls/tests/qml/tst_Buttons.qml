import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// The three button families: their paddings and sizes, what their states change, and that a
// click or a key press activates them once.
TestCase {
    name: "Buttons"
    when: windowShown
    visible: true
    width: 400
    height: 300

    Rectangle {
        id: stage
        anchors.fill: parent
        color: C.Style.backgroundColor
    }

    SignalSpy { id: clicks; signalName: "clicked" }

    function init() {
        mouseMove(stage, stage.width - 1, stage.height - 1)
    }

    function cleanup() {
        C.Style.dense = false
        clicks.clear()
    }

    function sideBarOf(button) {
        for (let i = 0; i < button.children.length; ++i) {
            if (button.children[i].pressedThickness !== undefined)
                return button.children[i]
        }
        return null
    }

    function make(type, properties) {
        const button = createTemporaryQmlObject("import Corvalite 1.0 as C\nC." + type + " {}", stage, type)
        for (const name in properties)
            button[name] = properties[name]
        return button
    }

    function near(actual, expected) {
        verify(Pixels.near(actual, expected, 1), actual + " is not " + expected)
    }

    function test_sizes_data() {
        const rocket = C.Icons.rocket
        return [
            // Raw buttons: insets 6 6 4 4 around a 64 x 36 background.
            { tag: "Button without text", type: "Button", props: { icon: { source: rocket } }, left: 16, right: 16,
                width: 72, height: 48 },
            { tag: "Button without icon", type: "Button", props: { text: "Continue please" }, left: 20, right: 20, height: 48 },
            { tag: "Button with icon", type: "Button", props: { text: "Continue please", icon: { source: rocket } }, left: 16,
                right: 20, height: 48 },
            { tag: "Button with icon, mirrored", type: "Button",
                props: { text: "Go", icon: { source: rocket }, "LayoutMirroring.enabled": true }, left: 20, right: 16 },
            { tag: "FlatButton", type: "FlatButton", props: { text: "Continue please" }, left: 12, right: 12, height: 48 },
            { tag: "OutlineButton", type: "OutlineButton", props: { text: "Continue please" }, left: 20, right: 20, height: 48 },
            { tag: "Button dense", type: "Button", dense: true, props: {}, left: 8, right: 8, width: 56, height: 32 },
            { tag: "SquareButton", type: "SquareButton", props: { icon: { source: rocket } }, left: 0, right: 0,
                width: 40, height: 48 },
            { tag: "ToolButton", type: "ToolButton", props: { icon: { source: rocket } }, left: 0, right: 0, width: 40,
                height: 48 },
            // The icon-only content is 23 wide: the positioner counts the missing label as -1.
            { tag: "RoundButton", type: "RoundButton", props: { icon: { source: rocket } }, left: 12, right: 12,
                width: 47, height: 48 },
            { tag: "AppBarButton", type: "AppBarButton", props: { icon: { source: rocket } }, left: 0, right: 0,
                width: 48, height: 48 },
            // Floating buttons.
            { tag: "FabButton", type: "FabButton", props: { icon: { source: rocket } }, left: 16, right: 16,
                width: 56, height: 56 },
            { tag: "MiniFabButton", type: "MiniFabButton", props: { icon: { source: rocket } }, left: 8, right: 8,
                width: 40, height: 40 },
            { tag: "FabButton dense", type: "FabButton", dense: true, props: { icon: { source: rocket } }, left: 8,
                right: 8, width: 44, height: 44 },
            { tag: "FlatFabButton", type: "FlatFabButton", props: { icon: { source: rocket } }, left: 20, right: 20,
                width: 64, height: 64 },
            { tag: "ExtendedFabButton", type: "ExtendedFabButton", props: { text: "Create", icon: { source: rocket } },
                left: 16, right: 16, height: 56 },
            { tag: "ExtendedFabButton without text", type: "ExtendedFabButton", props: { icon: { source: rocket } },
                left: 16, right: 16, width: 56, height: 56 },
            // Squacle buttons: a 48 x 48 background inside insets of 8 (12 at the sides with a side bar).
            { tag: "SquacleButton", type: "SquacleButton", props: { icon: { source: rocket } }, width: 64, height: 64 },
            { tag: "SideSquacleButton", type: "SideSquacleButton", props: { icon: { source: rocket } }, width: 72,
                height: 64 },
            { tag: "SideSquacleButton on top", type: "SideSquacleButton",
                props: { icon: { source: rocket }, indicatorPosition: C.Style.Position.Top }, width: 64, height: 64 }
        ]
    }

    function test_sizes(data) {
        C.Style.dense = data.dense === true
        const button = make(data.type, {})
        for (const name in data.props) {
            if (name === "icon")
                button.icon.source = data.props.icon.source
            else if (name === "LayoutMirroring.enabled")
                button.LayoutMirroring.enabled = true
            else
                button[name] = data.props[name]
        }
        if (data.left !== undefined) {
            compare(button.leftPadding, data.left)
            compare(button.rightPadding, data.right)
        }
        if (data.width !== undefined)
            compare(button.implicitWidth, data.width)
        else
            tryVerify(function() { return button.implicitWidth === button.implicitContentWidth + data.left + data.right })
        if (data.height !== undefined)
            compare(button.implicitHeight, data.height)
    }

    function test_raisedButtonStates() {
        const button = make("Button", { text: "Raised" })
        near(button.backgroundColor, C.Style.colorTheme.accent)
        compare(button.elevation, 2)
        verify(button.background.layer.enabled)
        mousePress(button)
        compare(button.elevation, 8)
        mouseRelease(button)
        compare(button.elevation, 2)
        button.highlighted = false
        near(button.backgroundColor, C.Style.buttonColor)
        button.enabled = false
        near(button.backgroundColor, C.Style.buttonDisabledColor)
        near(button.foregroundColor, C.Style.disabledTextColor())
        verify(!button.background.layer.enabled, "a disabled raised button casts no shadow")
    }

    function test_flatAndOutlinedStates() {
        const flat = make("FlatButton", { text: "Flat" })
        near(flat.backgroundColor, "transparent")
        near(flat.foregroundColor, C.Style.colorTheme.accent)
        verify(!flat.background.layer.enabled, "a transparent button casts no shadow")
        const outlined = make("OutlineButton", { text: "Outlined", y: 60 })
        compare(outlined.background.border.width, 1)
        near(outlined.background.border.color, C.Style.dividersColor())
        mousePress(outlined)
        compare(outlined.background.border.width, 2)
        near(outlined.background.border.color, outlined.foregroundColor)
        near(outlined.backgroundColor, C.Style.backgroundColor)
        verify(outlined.accentRipple)
        mouseRelease(outlined)
    }

    function test_toolButtonChecks() {
        const tool = make("ToolButton", {})
        tool.icon.source = C.Icons.rocket
        near(tool.foregroundColor, C.Style.secondaryTextColor())
        mouseClick(tool)
        verify(tool.checked)
        near(tool.foregroundColor, C.Style.accentColor)
        verify(tool.forceRipple)
    }

    // Checking recolours at once; unchecking fades over 300 ms.
    function test_roundButtonFades() {
        const round = make("RoundButton", { checkable: true })
        round.icon.source = C.Icons.rocket
        const rest = "" + round.foregroundColor
        round.checked = true
        near(round.foregroundColor, C.Style.accentColor)
        round.checked = false
        verify(!Pixels.near(round.foregroundColor, rest, 1), "the colour has not faded yet")
        tryVerify(function() { return Pixels.near(round.foregroundColor, rest, 1) }, 2000)
    }

    function test_floatingButtonStates() {
        const fab = make("FabButton", {})
        fab.icon.source = C.Icons.rocket
        near(fab.backgroundColor, C.Style.buttonAccentColor)
        compare(fab.elevation, 6)
        fab.enabled = false
        tryCompare(fab, "scale", 0)
        fab.enabled = true
        tryCompare(fab, "scale", 1)

        const flat = make("FlatFabButton", { x: 100 })
        flat.enabled = false
        compare(flat.scale, 1)
        near(flat.backgroundColor, "transparent")

        const hovering = make("FabButton", { x: 200, extendedOnHovered: true })
        mouseMove(hovering, hovering.width / 2, hovering.height / 2)
        verify(hovering.hovered)
        compare(hovering.type, C.Style.FabType.Default, "no text, never extended")
        hovering.text = "More"
        compare(hovering.type, C.Style.FabType.Extended)
    }

    function test_extendedOnHover() {
        const button = make("ExtendedFabButton", { text: "Create" })
        verify(button.extended)
        button.extendedOnHovered = true
        verify(!button.extended)
        mouseMove(button, button.width / 2, button.height / 2)
        verify(button.extended)
        compare(button.type, C.Style.FabType.Extended)
    }

    function test_squacleMorphs() {
        const squacle = make("SquacleButton", {})
        squacle.icon.source = C.Icons.rocket
        compare(squacle.background.radius, squacle.background.width / 2)
        near(squacle.background.color, C.Style.dialogColor)
        squacle.highlighted = true
        tryCompare(squacle.background, "radius", 16)
        tryVerify(function() { return Pixels.near(squacle.background.color, C.Style.accentColor, 1) })
        tryVerify(function() { return Pixels.near(squacle.contentItem.color, squacle.foregroundColor, 1) })

        const side = make("SideSquacleButton", { x: 100, indicatorPosition: C.Style.Position.Right })
        side.highlighted = true
        const bar = sideBarOf(side)
        tryCompare(bar, "height", 48)
        tryCompare(bar, "width", 8)
        compare(bar.x + bar.width / 2, side.width)
        compare(bar.y + bar.height / 2, side.height / 2)
    }

    function test_activation_data() {
        return ["Button", "FlatButton", "OutlineButton", "SquareButton", "ToolButton", "RoundButton", "AppBarButton",
            "FabButton", "FlatFabButton", "ExtendedFabButton", "SquacleButton", "SideSquacleImageButton"].map(
            function(type) { return { tag: type, type: type } })
    }

    // One click, one signal; the space key activates a focused button.
    function test_activation(data) {
        const button = make(data.type, { text: "Do" })
        clicks.target = button
        mouseClick(button)
        compare(clicks.count, 1)
        button.forceActiveFocus()
        keyClick(Qt.Key_Space)
        compare(clicks.count, 2)
    }
}
