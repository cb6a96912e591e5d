import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Colour swatches and palettes, and the sliders that edit one component of a colour.
TestCase {
    name: "ColorPickers"
    when: windowShown
    visible: true
    width: 700
    height: 600

    C.MaterialColorPalette { id: palette }

    SignalSpy { id: picked; target: palette; signalName: "accepted" }

    Component {
        id: swatch
        C.ColorPaletteButton { color: "#3F51B5"; name: "Indigo"; shade: "500" }
    }

    function cleanup() { picked.clear() }

    function baseGrid() { return palette.children[0] }
    function accentGrid() { return palette.children[1].children[0] }
    function largeSwatches() { return palette.children[1].children[1] }
    function swatchAt(grid, column, row) { return grid.itemAtIndex(column * grid.rows + row) }

    function test_swatchTexts() {
        const small = createTemporaryObject(swatch, this, { y: 500 })
        compare([small.width, small.height], [24, 24])
        verify(!small.contentItem.children[0].visible)
        const large = createTemporaryObject(swatch, this, { y: 500, x: 100, width: 72, height: 48 })
        verify(large.contentItem.children[0].visible)
        const texts = large.contentItem.children[0].children
        compare(texts[0].text, "Indigo")
        compare(texts[1].text, "500")
        // Indigo 500 is dark: light text, and a border lighter than the swatch.
        verify(!large.light)
        compare(texts[0].color, C.Style.primaryTextColorDark)
        compare(large.background.border.width, 1)
        compare(large.background.border.color, Qt.lighter("#3F51B5", 1.25))
        large.highlighted = true
        compare(large.background.border.width, 2)
        verify(Qt.colorEqual(large.background.border.color, C.Colors.white))
        large.showName = false
        large.showShade = false
        verify(!large.contentItem.children[0].visible)
    }

    function test_paletteSize() {
        compare(baseGrid().count, 190)
        compare(accentGrid().count, 64)
        compare(palette.implicitWidth, 19 * 24)
        compare(palette.implicitHeight, 14 * 24)
        compare(largeSwatches().children[0].width, 72)
        compare(largeSwatches().children[0].height, 48)
    }

    function test_paletteClicks_data() {
        return [
            { tag: "Blue Gray 900", grid: "base", column: 18, row: 9, color: "#263238", name: "Blue Gray", shade: "900" },
            { tag: "Red 50", grid: "base", column: 0, row: 0, color: "#FFEBEE", name: "Red", shade: "50" },
            { tag: "Deep Purple 300", grid: "base", column: 3, row: 3, color: "#9575CD", name: "Deep Purple", shade: "300" },
            { tag: "Deep Orange A700", grid: "accent", column: 15, row: 3, color: "#DD2C00", name: "Deep Orange",
                shade: "A700" },
            { tag: "Light Blue A100", grid: "accent", column: 6, row: 0, color: "#80D8FF", name: "Light Blue",
                shade: "A100" }
        ]
    }

    function test_paletteClicks(data) {
        const grid = data.grid === "base" ? baseGrid() : accentGrid()
        mouseClick(swatchAt(grid, data.column, data.row))
        compare(picked.count, 1)
        const [color, name, shade] = picked.signalArguments[0]
        verify(Qt.colorEqual(color, data.color))
        compare(name, data.name)
        compare(shade, data.shade)
    }

    function test_whiteAndBlack() {
        mouseClick(largeSwatches().children[0])
        mouseClick(largeSwatches().children[1])
        compare(picked.count, 2)
        verify(Qt.colorEqual(picked.signalArguments[0][0], "white"))
        compare(picked.signalArguments[0][1], "White")
        compare(picked.signalArguments[0][2], "")
        verify(Qt.colorEqual(picked.signalArguments[1][0], "black"))
        compare(picked.signalArguments[1][1], "Black")
    }

    // Light swatches take dark text; the table's first dark shades.
    function test_lightSwatches() {
        for (let row = 0; row < 10; ++row)
            verify(swatchAt(baseGrid(), 12, row).light, "Yellow " + row)
        verify(swatchAt(baseGrid(), 0, 3).light)
        verify(!swatchAt(baseGrid(), 0, 4).light)
        verify(swatchAt(baseGrid(), 11, 8).light)
        verify(!swatchAt(baseGrid(), 11, 9).light)
        verify(swatchAt(accentGrid(), 0, 0).light)
        verify(!swatchAt(accentGrid(), 0, 1).light)
        verify(!swatchAt(accentGrid(), 14, 2).light)
        verify(swatchAt(accentGrid(), 12, 3).light)
    }

    Component {
        id: slider
        Item {
            property alias control: loader.item
            property Component type
            property color edited: Qt.rgba(0.2, 0.4, 0.6, 0.8)
            width: 200
            height: 48
            Loader {
                id: loader
                anchors.fill: parent
                sourceComponent: type
                onLoaded: {
                    item.color = Qt.binding(function() { return parent.edited })
                    item.moved.connect(function() { parent.edited = item.getNewColor() })
                }
            }
        }
    }

    Component { id: hue; C.ColorHueSlider {} }
    Component { id: hslHue; C.HslColorHueSlider {} }
    Component { id: saturation; C.HsvColorSaturationSlider {} }
    Component { id: hslSaturation; C.HslColorSaturationSlider {} }
    Component { id: value; C.HsvColorValueSlider {} }
    Component { id: lightness; C.HslColorLightnessSlider {} }
    Component { id: alpha; C.ColorAlphaSlider {} }
    Component { id: red; C.ColorRedSlider {} }
    Component { id: green; C.ColorGreenSlider {} }
    Component { id: blue; C.ColorBlueSlider {} }
    Component { id: cyan; C.ColorCyanSlider {} }
    Component { id: magenta; C.ColorMagentaSlider {} }
    Component { id: yellow; C.ColorYellowSlider {} }

    // What each slider shows of `edited`, and how it reads the colour it makes.
    function test_slidersMoveTheirComponent_data() {
        return [
            { tag: "hue", type: hue, of: function(c) { return c.hsvHue } },
            { tag: "HSL hue", type: hslHue, of: function(c) { return c.hslHue } },
            { tag: "saturation", type: saturation, of: function(c) { return c.hsvSaturation } },
            { tag: "HSL saturation", type: hslSaturation, of: function(c) { return c.hslSaturation } },
            { tag: "value", type: value, of: function(c) { return c.hsvValue } },
            { tag: "lightness", type: lightness, of: function(c) { return c.hslLightness } },
            { tag: "alpha", type: alpha, of: function(c) { return c.a } },
            { tag: "red", type: red, of: function(c) { return c.r } },
            { tag: "green", type: green, of: function(c) { return c.g } },
            { tag: "blue", type: blue, of: function(c) { return c.b } },
            { tag: "cyan", type: cyan, of: function(c) { return 1 - c.r } },
            { tag: "magenta", type: magenta, of: function(c) { return 1 - c.g } },
            { tag: "yellow", type: yellow, of: function(c) { return 1 - c.b } }
        ]
    }

    function test_slidersMoveTheirComponent(data) {
        const holder = createTemporaryObject(slider, this, { type: data.type, y: 400 })
        const control = holder.control
        fuzzyCompare(control.value, data.of(holder.edited), 0.01)
        // The operator drags the handle to three quarters of the track; the owner writes the
        // colour back, and the slider shows its component.
        const handle = control.handle
        const to = control.leftPadding + handle.width / 2 + 0.75 * (control.availableWidth - handle.width)
        mouseDrag(control, handle.x + handle.width / 2, control.height / 2, to - handle.x - handle.width / 2, 0)
        fuzzyCompare(control.value, 0.75, 0.02)
        fuzzyCompare(data.of(holder.edited), 0.75, 0.02)
        // The other channels stay as they were.
        const channel = { red: "r", green: "g", blue: "b", alpha: "a", cyan: "r", magenta: "g", yellow: "b" }[data.tag]
        if (channel) {
            for (const [other, level] of [["r", 0.2], ["g", 0.4], ["b", 0.6], ["a", 0.8]]) {
                if (other !== channel)
                    fuzzyCompare(holder.edited[other], level, 0.01)
            }
        } else {
            fuzzyCompare(holder.edited.a, 0.8, 0.01)
        }
    }

    function test_hueOfGrey() {
        const holder = createTemporaryObject(slider, this, { type: hue, y: 400, edited: "#808080" })
        compare(holder.control.value, 0)
        holder.control.value = 0.5
        compare(String(holder.control.getNewColor()), "#808080")
    }

    function test_alphaToNothing() {
        const holder = createTemporaryObject(slider, this, { type: alpha, y: 400 })
        holder.control.value = 0
        const made = holder.control.getNewColor()
        compare(made.a, 0)
        fuzzyCompare(made.r, 0.2, 0.01)
        fuzzyCompare(made.g, 0.4, 0.01)
        fuzzyCompare(made.b, 0.6, 0.01)
    }

    function test_gradientOnTheTrack() {
        const holder = createTemporaryObject(slider, this, { type: hue, y: 400 })
        const control = holder.control
        const track = control.trackItem
        const middle = track.y + track.height / 2
        let image = Pixels.grab(control)
        verify(Pixels.near(Pixels.at(image, track.x + 2, middle), "#ff0000", 40))
        verify(Pixels.near(Pixels.at(image, track.x + track.width / 2, middle), "#00ffff", 40))
        control.enabled = false
        image = Pixels.grab(control)
        verify(!Pixels.near(Pixels.at(image, track.x + track.width / 2, middle), "#00ffff", 40))
    }
}
