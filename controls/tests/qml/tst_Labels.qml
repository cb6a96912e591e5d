import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Labels, icons and the items that put them together.
TestCase {
    name: "Labels"
    when: windowShown
    visible: true
    width: 600
    height: 400

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "#808080"

        C.Icon { id: tinted; icon: Qt.resolvedUrl("data/picture.svg"); color: "#ff0000"; size: 24 }
        C.Icon { id: picture; x: 30; icon: Qt.resolvedUrl("data/picture.svg"); color: "transparent"; size: 24 }
        C.Icon { id: empty }
        C.ColorIcon { id: halfIcon; x: 60; source: Qt.resolvedUrl("data/picture.svg"); color: Qt.rgba(1, 0, 0, 0.5) }
        C.Label { id: label; y: 40; text: "<b>bold</b>" }
        C.IconLabel { id: iconLabel; y: 60; text: "Beside" }
        C.LabelWithCaption { id: captioned; y: 100; width: 200; height: 60 }
        C.IconLabelWithCaption {
            id: withCaption
            y: 170
            width: 300
            text: "Text"
            caption: "Caption"
            icon.source: C.Icons.rocket
        }
        C.FabIconLabel { id: fabLabel; y: 220; display: C.IconLabel.IconOnly; spacing: 8; text: "hidden" }
        C.CircularPathLabel { id: clock; x: 300; y: 0; radius: 80 }
    }

    function cleanup() {
        tinted.enabled = true
        picture.enabled = true
        captioned.text = ""
        captioned.caption = ""
        withCaption.mirrored = false
        withCaption.horizontalAlignment = Qt.AlignLeft
        clock.currentIndex = -1
    }

    function colourAt(item, x, y) {
        return Pixels.at(Pixels.grab(item), x, y)
    }

    // A tinted icon takes one colour; a transparent colour shows the picture's own, greyed while
    // disabled.
    function test_iconTintAndPicture() {
        tryVerify(function() { return Pixels.near(colourAt(tinted, 12, 12), "#ff0000", 2) })
        verify(Pixels.near(colourAt(tinted, 0, 0), stage.color, 2), "outside the picture")
        verify(!tinted.isImage)
        verify(picture.isImage)
        tryVerify(function() { return Pixels.near(colourAt(picture, 12, 12), "#00c853", 2) })
        tinted.enabled = false
        tryVerify(function() {
            const expected = Qt.tint(stage.color, C.Style.colorTheme.disabledText)
            return Pixels.near(colourAt(tinted, 12, 12), expected, 3)
        })
        picture.enabled = false
        tryVerify(function() {
            const grey = colourAt(picture, 12, 12)
            return Math.abs(grey.r - grey.g) < 0.02 && Math.abs(grey.g - grey.b) < 0.02 && grey.r < 0.7
        }, 2000, "a disabled picture is greyed")
        compare(empty.implicitWidth, 0)
        compare(tinted.implicitWidth, 24)
    }

    function test_colorIconOpacity() {
        compare(halfIcon.opacity, 0.5)
        compare(halfIcon.implicitWidth, 24)
        halfIcon.fill = true
        compare(halfIcon.implicitWidth, 40)
        compare(halfIcon.children[0].opacity, 0.5)
    }

    function test_plainTextByDefault() {
        compare(label.textFormat, Text.PlainText)
        compare(iconLabel.labelItem.textFormat, Text.PlainText)
        compare(captioned.children[0].textFormat, Text.PlainText)
        compare(label.font.pixelSize, C.Style.textTheme.body2.pixelSize)
        compare(label.font.letterSpacing, C.Style.textTheme.body2.letterSpacing)
    }

    function test_withdrawnTextTypeWarns() {
        QmlWarnings.expect("Corvalite.Style.TextType is deprecated. Please consider using either "
            + "Corvalite.Style.textTheme.<style> or Corvalite.Label<Style>.\n"
            + "Corvalite.Style.TextType will be removed with Corvalite 1.4")
        label.textType = 2
        compare(label.font.pixelSize, C.Style.textTheme.body2.pixelSize)
        label.textType = -1
    }

    function test_iconLabelPlacesIconBesideText() {
        const textWidth = iconLabel.labelItem.implicitWidth
        // Without a source the icon's size is unknown (-1) and enters the width as such.
        compare(iconLabel.implicitWidth, textWidth - 1)
        iconLabel.icon.source = C.Icons.rocket
        compare(iconLabel.implicitWidth, 24 + 8 + textWidth)
        compare(iconLabel.iconItem.width, 24)
        iconLabel.display = C.IconLabel.TextOnly
        verify(!iconLabel.iconItem.visible)
        iconLabel.display = C.IconLabel.TextBesideIcon
        iconLabel.icon.source = ""
    }

    function test_labelWithCaption() {
        compare(captioned.implicitHeight, 0)
        captioned.caption = "Only a caption"
        const captionLabel = captioned.children[1]
        compare(captioned.implicitHeight, captionLabel.implicitHeight)
        compare(captionLabel.y, Math.floor((captioned.height - captioned.implicitHeight) / 2))
        captioned.text = "Text"
        captioned.spacing = 4
        const textLabel = captioned.children[0]
        compare(captioned.implicitHeight, textLabel.implicitHeight + 4 + captionLabel.implicitHeight)
        compare(captionLabel.y, textLabel.y + textLabel.height + 4)
        captioned.spacing = 0
    }

    function test_mirroredCaptionTurnsItsTexts() {
        withCaption.mirrored = true
        withCaption.horizontalAlignment = Qt.AlignLeft
        compare(withCaption.labelItem.horizontalAlignment, Qt.AlignRight)
        compare(withCaption.labelItem.elide, Text.ElideLeft)
        verify(withCaption.iconItem.x > withCaption.labelItem.x)
    }

    function test_fabIconLabelIconOnly() {
        compare(fabLabel.implicitWidth, 24)
        verify(!fabLabel.labelVisible)
    }

    // Index 0 at the top, then clockwise.
    function test_clockFace() {
        const labels = []
        for (let i = 0; i < clock.children.length; ++i) {
            if (clock.children[i].text !== undefined)
                labels.push(clock.children[i])
        }
        compare(labels.length, 12)
        const centre = (clock.width - clock.labelSize) / 2
        const at = function(text) { return labels.find(function(l) { return l.text === text }) }
        fuzzyCompare(at("12").x, centre, 1e-9)
        fuzzyCompare(at("12").y, centre - 80, 1e-9)
        fuzzyCompare(at("3").x, centre + 80, 1e-9)
        fuzzyCompare(at("6").y, centre + 80, 1e-9)
        fuzzyCompare(at("9").x, centre - 80, 1e-9)
        clock.currentIndex = 3
        compare(at("3").font.weight, Font.Bold)
        clock.currentIndex = 4
        compare(at("3").font.weight, C.Style.textTheme.body2.weight)
    }
}
