import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// An IconLabel whose icon is a picture in its own colours, with rounded corners of `radius`.
Corvalite.IconLabelImpl {
    id: root

    enum Display { IconOnly, TextOnly, TextBesideIcon, TextUnderIcon }

    property string text
    property color color: enabled ? Corvalite.Style.primaryTextColor() : Corvalite.Style.disabledTextColor()
    property font font: Corvalite.Style.textTheme.body2
    property int elide: Text.ElideRight
    property int wrapMode: Text.NoWrap
    property int maximumLineCount: 2147483647
    property int radius: 0
    property int fillMode: Image.PreserveAspectFit

    horizontalAlignment: Qt.AlignHCenter
    verticalAlignment: Qt.AlignVCenter
    display: ImageLabel.TextBesideIcon
    spacing: 8
    icon.color: color

    iconItem: ClipRRect {
        radius: root.radius
        implicitWidth: root.icon.source.toString() !== "" ? root.icon.width : 0
        implicitHeight: root.icon.source.toString() !== "" ? root.icon.height : 0

        Image {
            anchors.fill: parent
            source: root.icon.source
            sourceSize.width: width
            sourceSize.height: height
            fillMode: root.fillMode
            cache: root.icon.cache
        }
    }

    labelItem: Label {
        text: root.text
        font: root.font
        color: root.color
        elide: root.elide
        wrapMode: root.wrapMode
        maximumLineCount: root.maximumLineCount
    }
}
