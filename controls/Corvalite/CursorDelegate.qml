import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The text cursor of the library's fields: an accent bar that blinks while its text item has
// focus, and stays lit while it moves. (Set as a text item's `cursorDelegate`.)
Rectangle {
    id: cursor

    readonly property Item textItem: parent

    width: Corvalite.Style.textField.cursorWidth
    color: Corvalite.Style.accentColor
    visible: textItem && textItem.activeFocus && !textItem.readOnly && textItem.selectionStart === textItem.selectionEnd

    Connections {
        target: cursor.textItem
        ignoreUnknownSignals: true
        function onCursorPositionChanged() {
            cursor.opacity = 1
            blink.restart()
        }
    }

    Timer {
        id: blink
        interval: Qt.styleHints.cursorFlashTime / 2
        repeat: true
        running: cursor.textItem && cursor.textItem.activeFocus && !cursor.textItem.readOnly
            && Qt.styleHints.cursorFlashTime > 0
        onRunningChanged: cursor.opacity = 1
        onTriggered: cursor.opacity = cursor.opacity === 1 ? 0 : 1
    }
}
