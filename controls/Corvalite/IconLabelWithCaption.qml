import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A large icon beside a text and its caption; mirrored, the texts turn to the other side.
Corvalite.IconLabelImpl {
    id: root

    property string text
    property string caption
    property font textFont: Corvalite.Style.textTheme.body1
    property color textColor: Corvalite.Style.colorTheme.primaryText
    property font captionFont: Corvalite.Style.textTheme.caption
    property color captionColor: Corvalite.Style.colorTheme.secondaryText
    // Kept for callers; the caption wraps by its own rule.
    property int wrapMode: Text.WordWrap
    property int maximumLineCount: 1

    icon.color: Corvalite.Style.colorTheme.primaryText
    icon.width: Corvalite.Style.largeIcon
    icon.height: Corvalite.Style.largeIcon
    spacing: Corvalite.Style.smallSpacing
    display: IconLabel.TextBesideIcon
    horizontalAlignment: mirrored ? Qt.AlignRight : Qt.AlignLeft

    iconItem: Icon {
        icon: root.icon.source
        color: root.icon.color
        implicitWidth: root.icon.source.toString() !== "" ? root.icon.width : 0
        implicitHeight: root.icon.source.toString() !== "" ? root.icon.height : 0
    }

    labelItem: LabelWithCaption {
        text: root.text
        caption: root.caption
        textFont: root.textFont
        textColor: root.textColor
        captionFont: root.captionFont
        captionColor: root.captionColor
        maximumLineCount: root.maximumLineCount
        elide: root.mirrored ? Text.ElideLeft : Text.ElideRight
        horizontalAlignment: !root.mirrored ? root.horizontalAlignment
            : root.horizontalAlignment === Qt.AlignLeft ? Qt.AlignRight
            : root.horizontalAlignment === Qt.AlignRight ? Qt.AlignLeft : Qt.AlignHCenter
    }
}
