import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Panes, frames, separators, the elevation shadow, the error shake and the cards.
TestCase {
    name: "Surfaces"
    when: windowShown
    visible: true
    width: 500
    height: 400

    Rectangle {
        id: stage
        anchors.fill: parent
        color: "white"

        C.Pane { id: pane; x: 20; y: 20; width: 80; height: 60; color: "#3F51B5"; elevation: 8 }
        C.Frame { id: frame; x: 150; y: 20; width: 80; height: 60 }
        C.ToolSeparator { id: separator; x: 260; y: 20 }
        C.Card { id: card; x: 20; y: 120; width: 120; height: 80 }
        C.OutlinedCard { id: outlined; x: 160; y: 120; width: 120; height: 80 }
        C.CardSupportingText {
            id: supporting
            x: 300
            y: 120
            width: 150
            supportingText: "A supporting text long enough to need more than two lines in a narrow card"
        }
        C.CardRoundThumbnailTitle { id: thumbnailTitle; x: 20; y: 240; width: 260; padding: 8; headerText: "Title" }
        C.CardMedia { id: media; x: 300; y: 240; width: 120; height: 80; clipTop: true; radius: 16 }
        Rectangle { id: shaken; x: 10 }
        C.ErrorSequentialAnimation { id: shake; target: shaken; x: 10 }
    }

    function cleanup() {
        pane.enabled = true
        frame.elevation = 0
        card.pressed = false
        card.enabled = true
        outlined.pressed = false
        C.Style.theme = C.Style.Theme.Dark
    }

    function colourAt(x, y) {
        return Pixels.at(Pixels.grab(stage), x, y)
    }

    // Below a raised pane the white ground darkens; a disabled pane casts nothing.
    function test_elevationShadow() {
        const below = function() { return colourAt(60, 84) }
        tryVerify(function() { return below().r < 0.9 }, 2000, "a shadow under the pane")
        verify(Pixels.near(colourAt(60, 50), "#3F51B5", 2))
        pane.enabled = false
        verify(!pane.background.layer.enabled)
        tryVerify(function() { return Pixels.near(below(), "white", 2) }, 2000)
    }

    function test_frameFillsOnlyWhenRaised() {
        compare(frame.background.color, Qt.rgba(0, 0, 0, 0))
        compare(frame.background.border.width, 1)
        compare(frame.leftPadding, 16)
        compare(frame.topPadding, 8)
        frame.elevation = 2
        verify(Pixels.near(frame.background.color, C.Style.backgroundColor, 1))
    }

    function test_separatorColours() {
        compare(separator.implicitWidth, 1 + 2 * 6)
        compare(separator.contentItem.implicitHeight, 38)
        verify(Pixels.near(separator.foregroundColor, C.Style.dividersColor(), 1))
        separator.highlighted = true
        verify(Pixels.near(separator.foregroundColor, C.Style.dividersColor(), 1), "no accent off a primary surface")
        separator.onPrimary = true
        verify(Pixels.near(separator.foregroundColor, C.Style.accentColor, 1))
        C.Style.theme = C.Style.Theme.Light
        verify(!separator.accentColorAuthorized, "the light theme keeps the accent off primary surfaces")
        separator.highlighted = false
        separator.onPrimary = false
    }

    function test_errorShakeEndsAtRest() {
        shake.start()
        tryVerify(function() { return shaken.x !== 10 }, 1000)
        tryVerify(function() { return !shake.running }, 2000)
        compare(shaken.x, 10)
    }

    function test_cardRisesWhilePressed() {
        compare(card.elevation, 1)
        compare(card.padding, 0)
        compare(card.background.elevation, 1)
        verify(card.background.layer.enabled)
        card.pressed = true
        compare(card.elevation, 8)
        verify(card.background.elevation < 8, "the rise animates")
        tryCompare(card.background, "elevation", 8)
        card.enabled = false
        verify(!card.background.layer.enabled, "a disabled card casts no shadow")
    }

    function test_outlinedCardTradesBorderForShadow() {
        compare(outlined.elevation, 0)
        compare(outlined.background.border.width, 1)
        verify(!outlined.background.layer.enabled)
        outlined.pressed = true
        tryCompare(outlined.background, "elevation", 8)
        tryVerify(function() { return outlined.background.border.color.a === 0 })
    }

    function test_cardPieces() {
        const label = supporting.children[0]
        compare(label.lineCount, 2)
        verify(label.truncated)
        compare(supporting.implicitHeight, 3 * label.font.pixelSize)
        let title = null
        for (let i = 0; i < thumbnailTitle.children.length; ++i) {
            if (thumbnailTitle.children[i].headerText !== undefined)
                title = thumbnailTitle.children[i]
        }
        verify(!thumbnailTitle.imagePresent)
        compare(title.x, 8)
        thumbnailTitle.thumbnail = Qt.resolvedUrl("data/picture.svg")
        compare(title.x, 8 + 40 + 16)
        thumbnailTitle.mirrored = true
        compare(title.x, 8)
        compare(title.width, thumbnailTitle.width - 8 - 40 - 16 - 8)
        thumbnailTitle.mirrored = false
        thumbnailTitle.thumbnail = ""
        compare(media.width, 120)
        verify(media.layer.enabled)
    }
}
