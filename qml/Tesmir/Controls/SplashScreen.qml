import QtQuick 2.15
import Corvalite 1.0 as C

// What the splash window shows: a picture, a progress bar along the bottom, a message and the
// version above it.
Rectangle {
    id: root

    property real from: 0
    property real to: 1
    property real value: 0
    property bool indeterminate: true
    property real padding: 0
    property url image
    property string text
    property string version

    implicitWidth: 400
    implicitHeight: 200
    color: C.Style.backgroundColor

    Image {
        anchors.centerIn: parent
        width: root.width - 2 * root.padding
        sourceSize.width: Math.max(0, root.width - 2 * root.padding)
        sourceSize.height: Math.max(0, root.height - 2 * root.padding)
        fillMode: Image.PreserveAspectFit
        source: root.image
    }

    C.ProgressBar {
        id: bar
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        from: root.from
        to: root.to
        value: root.value
        indeterminate: root.indeterminate
    }

    C.LabelCaption {
        id: message
        anchors.left: parent.left
        anchors.leftMargin: C.Style.card.horizontalPadding
        anchors.bottom: bar.top
        anchors.bottomMargin: C.Style.card.verticalPadding
        text: root.text
    }

    C.LabelCaption {
        anchors.right: parent.right
        anchors.rightMargin: C.Style.card.horizontalPadding
        anchors.baseline: message.baseline
        text: root.version
    }
}
