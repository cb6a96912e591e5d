import QtQuick 2.15

// Up to two lines of body text, elided.
Item {
    property alias supportingText: label.text

    implicitWidth: 200
    implicitHeight: 3 * label.font.pixelSize

    LabelBody1 {
        id: label
        anchors.fill: parent
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
    }
}
