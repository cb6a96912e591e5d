import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// What a list row shows: a leading icon or thumbnail and its text block. The row's type follows
// from what is set: an icon first, then an overline, a round or square thumbnail, a large one.
Rectangle {
    id: root

    property alias text: block.text
    property alias overlineText: block.overlineText
    property alias secondaryText: block.secondaryText
    property string roundSource
    property string squareSource
    property string largeSource
    readonly property bool roundSourceSet: roundSource !== ""
    readonly property bool squareSourceSet: squareSource !== ""
    readonly property bool largeSourceSet: largeSource !== ""
    property bool largeThumbnail: false
    property alias roundIcon: icon.roundIcon
    property alias roundColor: icon.roundColor
    property alias fillIcon: icon.fill
    property alias outlinedIcon: icon.outlined
    property alias highlightedIcon: icon.highlighted
    property alias reverseHighlightIcon: icon.reverseHighlight
    property alias iconSource: icon.source
    property alias iconWidth: icon.width
    property alias iconHeight: icon.height
    property alias iconColor: icon.color
    property alias alignTextRight: block.alignTextRight
    property bool drawline: false
    property bool mirrored: false
    property real spacing: 0
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    readonly property int lines: block.lines
    readonly property int type: {
        if (icon.source.toString() !== "")
            return icon.roundIcon ? Corvalite.Style.DelegateType.RoundIcon : Corvalite.Style.DelegateType.Icon
        if (overlineText !== "")
            return Corvalite.Style.DelegateType.Overline
        if (roundSourceSet || squareSourceSet)
            return largeThumbnail ? Corvalite.Style.DelegateType.Square : Corvalite.Style.DelegateType.Round
        if (largeSourceSet)
            return Corvalite.Style.DelegateType.Large
        return Corvalite.Style.DelegateType.Default
    }
    property alias imageSourceSize: image.sourceSize
    // The leading element shown, if any.
    readonly property Item _leading: icon.visible ? icon : thumbnail.visible ? thumbnail : null

    color: "transparent"
    implicitWidth: icon.implicitWidth
    implicitHeight: block.implicitHeight

    RoundColorIcon {
        id: icon
        x: root.mirrored ? root.width - width : 0
        y: Corvalite.Style.delegate.topPadding(root.type, root.lines)
        visible: source.toString() !== ""
        iconSize: Corvalite.Style.delegate.iconWidth
        width: roundIcon ? roundSize : iconSize
        height: roundIcon ? roundSize : iconSize
        fill: true
        onPrimary: root.onPrimary
        colorReversed: root.colorReversed
    }

    Item {
        id: thumbnail

        readonly property size _size: root.roundSourceSet
            ? Qt.size(Corvalite.Style.delegate.roundWidth(root.largeThumbnail), Corvalite.Style.delegate.roundWidth(root.largeThumbnail))
            : root.squareSourceSet
            ? Qt.size(Corvalite.Style.delegate.squareWidth(root.largeThumbnail), Corvalite.Style.delegate.squareWidth(root.largeThumbnail))
            : Qt.size(Corvalite.Style.delegate.largeWidth(), Corvalite.Style.delegate.largeHeight())

        x: root.mirrored ? root.width - width : 0
        y: Corvalite.Style.delegate.topPadding(root.type, root.lines)
        width: _size.width
        height: _size.height
        visible: !icon.visible && (root.roundSourceSet || root.squareSourceSet || root.largeSourceSet)

        ClipRRect {
            anchors.fill: parent
            radius: root.roundSourceSet ? width / 2 : 0

            Image {
                id: image
                anchors.fill: parent
                source: root.roundSourceSet ? root.roundSource : root.squareSourceSet ? root.squareSource : root.largeSource
                sourceSize.width: width
                sourceSize.height: height
                fillMode: Image.PreserveAspectCrop
            }
        }
    }

    ListDelegateText {
        id: block

        readonly property real _leadingEnd: root._leading ? root._leading.width : 0

        x: root.mirrored ? root.leftPadding : _leadingEnd + root.spacing
        width: root.width - _leadingEnd - root.spacing - (root.mirrored ? root.leftPadding : root.rightPadding)
        height: root.height
        type: root.type
        mirrored: root.mirrored
        drawline: root.drawline
        onPrimary: root.onPrimary
        colorReversed: root.colorReversed
    }

    DebugRectangle { anchors.fill: icon; visible: root.drawline && icon.visible; border.color: "orange" }
    DebugRectangle { anchors.fill: thumbnail; visible: root.drawline && thumbnail.visible; border.color: "orange" }
}
