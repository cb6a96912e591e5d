import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A round picture followed by a card title; without a picture the title starts at the padding.
Item {
    id: root

    property alias headerText: title.headerText
    property alias subHeaderText: title.subHeaderText
    property alias thumbnail: image.source
    property real imageSize: Corvalite.Style.card.roundImageSize
    property real spacing: Corvalite.Style.card.roundImageSpacing
    property alias textSpacing: title.spacing
    property bool mirrored: false
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    readonly property bool imagePresent: thumbnail.toString() !== ""
    property bool drawline: Corvalite.Style.debug.drawDebugIconLabel
    property real padding: 0
    property real leftPadding: padding
    property real rightPadding: padding
    property real topPadding: padding
    property real bottomPadding: padding

    implicitWidth: (imagePresent ? imageSize : 0) + title.implicitWidth + leftPadding + rightPadding + spacing
    implicitHeight: Math.max(title.implicitHeight, imagePresent ? imageSize : 0) + topPadding + bottomPadding

    RoundImage {
        id: image
        width: root.imageSize
        height: root.imageSize
        sourceSize.width: root.imageSize
        sourceSize.height: root.imageSize
        x: root.mirrored ? root.width - root.rightPadding - width : root.leftPadding
        anchors.verticalCenter: parent.verticalCenter
        visible: root.imagePresent
    }

    CardTitle {
        id: title

        readonly property real start: !root.imagePresent || root.mirrored ? root.leftPadding
            : image.x + image.width + root.spacing
        readonly property real end: root.mirrored && root.imagePresent ? image.x - root.spacing
            : root.width - root.rightPadding

        x: start
        y: root.topPadding
        width: end - start
        mirrored: root.mirrored
        onPrimary: root.onPrimary
        colorReversed: root.colorReversed
    }

    DebugRectangle { anchors.fill: parent; visible: root.drawline; border.color: "red" }
    DebugRectangle { anchors.fill: image; visible: root.drawline && root.imagePresent; border.color: "blue" }
}
