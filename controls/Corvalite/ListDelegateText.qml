import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The text block of a list row: an overline, the primary text and a secondary text of up to two
// lines, each placed on the baseline the row's type and line count call for.
Rectangle {
    id: root

    property alias text: primary.text
    property alias overlineText: overline.text
    property alias secondaryText: secondary.text
    property bool alignTextRight: false
    property bool drawline: false
    property bool mirrored: false
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    readonly property int lines: (secondary.visible ? secondary.lineCount : 0) + 1
    property int elide: mirrored ? Text.ElideLeft : Text.ElideRight
    property int textAligment: mirrored ? (alignTextRight ? Text.AlignLeft : Text.AlignRight)
        : (alignTextRight ? Text.AlignRight : Text.AlignLeft)
    property int type: Corvalite.Style.DelegateType.Default

    color: "transparent"
    implicitHeight: secondary.visible ? secondary.y + secondary.implicitHeight : primary.implicitHeight
    implicitWidth: Math.max(overline.implicitWidth, primary.implicitWidth, secondary.implicitWidth)

    LabelOverline {
        id: overline
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        y: Corvalite.Style.delegate.baselineOffsetOverline(root.lines) - baselineOffset
        visible: text !== ""
        elide: root.elide
        horizontalAlignment: root.textAligment
        enabled: root.enabled
        onPrimary: root.onPrimary
        colorReversed: root.colorReversed
    }

    LabelBody1 {
        id: primary
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        y: secondary.visible || overline.visible
            ? Corvalite.Style.delegate.baselineOffsetText(root.type, root.lines) - baselineOffset
            : (root.height - height) / 2
        visible: text !== ""
        elide: root.elide
        horizontalAlignment: root.textAligment
        enabled: root.enabled
        onPrimary: root.onPrimary
        colorReversed: root.colorReversed
    }

    LabelBody2 {
        id: secondary
        x: root.leftPadding
        width: root.width - root.leftPadding - root.rightPadding
        y: Corvalite.Style.delegate.baselineOffsetSecText(root.type, lineCount + 1) - baselineOffset
        visible: text !== ""
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: root.elide
        horizontalAlignment: root.textAligment
        enabled: root.enabled
        onPrimary: root.onPrimary
        colorReversed: root.colorReversed
    }

    DebugRectangle { anchors.fill: parent; visible: root.drawline; border.color: "red" }
}
