import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A list row that swipes aside to uncover its delegates; its ripple rests while it is swiped.
T.SwipeDelegate {
    id: control

    property alias overlineText: content.overlineText
    property alias secondaryText: content.secondaryText
    property alias roundSource: content.roundSource
    property alias squareSource: content.squareSource
    property alias largeSource: content.largeSource
    property alias largeThumbnail: content.largeThumbnail
    property alias roundColor: content.roundColor
    property alias fillIcon: content.fillIcon
    property alias outlinedIcon: content.outlinedIcon
    property alias highlightedIcon: content.highlightedIcon
    property alias reverseHighlightIcon: content.reverseHighlightIcon
    property alias iconColor: content.iconColor
    property alias alignTextRight: content.alignTextRight
    readonly property int lines: content.lines
    readonly property int type: content.type
    property alias backgroundColor: rowBackground.color
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    property bool drawSeparator: forceDrawSeparator
    property bool forceDrawSeparator: false
    property alias toolSeparatorLeftPadding: separator.leftPadding
    property alias toolSeparatorRightPadding: separator.rightPadding
    property alias rippleWidth: rowBackground.rippleWidth
    property alias rippleHeight: rowBackground.rippleHeight
    property alias rippleX: rowBackground.rippleX
    property alias rippleY: rowBackground.rippleY
    // The row's place in its list view (-1 outside one).
    readonly property int _row: typeof index === "number" ? index : -1

    implicitWidth: Math.max(implicitBackgroundWidth, implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight,
        Math.max(implicitContentHeight, implicitIndicatorHeight) + topPadding + bottomPadding) + bottomInset

    leftPadding: mirrored ? Corvalite.Style.delegate.rightPadding(type, lines) : Corvalite.Style.delegate.leftPadding(type, lines)
    rightPadding: mirrored ? Corvalite.Style.delegate.leftPadding(type, lines) : Corvalite.Style.delegate.rightPadding(type, lines)
    topPadding: 0
    bottomPadding: 0
    spacing: Corvalite.Style.delegate.spacing(type, lines)
    bottomInset: separator.shown ? 1 : 0
    focusPolicy: Qt.StrongFocus
    swipe.transition: Transition { SmoothedAnimation { velocity: 3; easing.type: Easing.InOutCubic } }

    contentItem: ListRowContent { id: content; control: control }
    background: ListRowBackground {
        id: rowBackground
        control: control
        transparentBackground: false
        rippleEnabled: control.swipe.position === 0
    }
    ListRowSeparator { id: separator; control: control; row: control._row }

    DebugRectangle { anchors.fill: parent; visible: Corvalite.Style.debug.drawDebugDelegate; border.color: "pink" }
}
