import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// A Material list row: up to three text lines, an optional leading icon or thumbnail, a ripple
// and, with `drawSeparator`, a divider under every row of its list but the last (the first in a
// list laid out bottom to top).
T.ItemDelegate {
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

    contentItem: ListRowContent { id: content; control: control }
    background: ListRowBackground { id: rowBackground; control: control }
    ListRowSeparator { id: separator; control: control; row: control._row; bottomToTop: true }

    DebugRectangle { anchors.fill: parent; visible: Corvalite.Style.debug.drawDebugDelegate; border.color: "pink" }
}
