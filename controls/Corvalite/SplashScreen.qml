import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// What a splash window shows: a picture, a progress bar along the bottom, a message and the
// version above it.
Rectangle {
    id: root

    property alias from: bar.from
    property alias to: bar.to
    property alias value: bar.value
    property alias indeterminate: bar.indeterminate
    property real padding: 0
    property alias image: picture.source
    property alias text: message.text
    property alias version: versionLabel.text

    implicitWidth: 400
    implicitHeight: 200
    color: Corvalite.Style.backgroundColor

    Image {
        id: picture
        anchors.fill: parent
        anchors.leftMargin: root.padding
        anchors.rightMargin: root.padding
        fillMode: Image.PreserveAspectFit
    }

    ProgressBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        from: 0
        to: 0
        value: 0
        indeterminate: true
    }

    LabelCaption {
        id: message
        anchors.left: parent.left
        anchors.leftMargin: Corvalite.Style.card.horizontalPadding
        anchors.bottom: bar.top
        anchors.bottomMargin: Corvalite.Style.card.verticalPadding
    }

    LabelCaption {
        id: versionLabel
        anchors.right: parent.right
        anchors.rightMargin: Corvalite.Style.card.horizontalPadding
        anchors.baseline: message.baseline
    }
}
