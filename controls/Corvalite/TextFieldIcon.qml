import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// An icon in a text field's trailing content; it takes no room while hidden.
ColorIcon {
    id: root

    property T.TextField textField: null
    property Corvalite.TextArea textArea: null
    property T.ComboBox comboBox: null
    property bool drawline: Corvalite.Style.debug.drawDebugButton

    iconSize: Corvalite.Style.textField.iconSize
    width: visible ? Corvalite.Style.textField.iconWidth : 0
    height: Corvalite.Style.textField.iconWidth

    DebugRectangle { anchors.fill: parent; visible: root.drawline; border.color: "pink" }
}
