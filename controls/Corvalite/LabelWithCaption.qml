import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A text above a caption, both as wide as the item; either may be empty and then takes no room.
Item {
    id: root

    property alias text: textLabel.text
    property font textFont: Corvalite.Style.textTheme.body1
    property color textColor: Corvalite.Style.colorTheme.primaryText
    property alias caption: captionLabel.text
    property font captionFont: Corvalite.Style.textTheme.caption
    property color captionColor: Corvalite.Style.colorTheme.secondaryText
    property int horizontalAlignment: Qt.AlignLeft
    property int verticalAlignment: Qt.AlignVCenter
    property int elide: Text.ElideRight
    // The caption's only.
    property int wrapMode: Text.WordWrap
    property int maximumLineCount: 1
    property int spacing: 0

    readonly property bool _hasText: text !== ""
    readonly property bool _hasCaption: caption !== ""

    implicitWidth: Math.max(textLabel.implicitWidth, captionLabel.implicitWidth)
    implicitHeight: (_hasText ? textLabel.implicitHeight : 0) + (_hasCaption ? captionLabel.implicitHeight : 0)
        + (_hasText && _hasCaption ? spacing : 0)

    Label {
        id: textLabel
        width: root.width
        y: root.verticalAlignment === Qt.AlignVCenter ? Math.floor((root.height - root.implicitHeight) / 2)
            : root.verticalAlignment === Qt.AlignBottom ? root.height - root.implicitHeight : 0
        height: root._hasText ? implicitHeight : 0
        visible: root._hasText
        font: root.textFont
        color: root.enabled ? root.textColor : Corvalite.Style.colorTheme.disabledText
        elide: root.elide
        horizontalAlignment: root.horizontalAlignment
    }

    Label {
        id: captionLabel
        objectName: "caption"
        width: root.width
        y: textLabel.y + textLabel.height + (root._hasText ? root.spacing : 0)
        height: root._hasCaption ? implicitHeight : 0
        visible: root._hasCaption
        font: root.captionFont
        color: root.enabled ? root.captionColor : Corvalite.Style.colorTheme.disabledText
        elide: root.elide
        horizontalAlignment: root.horizontalAlignment
        // Wrapped and cut to one line, a caption would report the width of that line as its
        // wish, which changes with the width it gets: one line is elided instead.
        wrapMode: root.maximumLineCount > 1 ? root.wrapMode : Text.NoWrap
        maximumLineCount: root.maximumLineCount
    }
}
