import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The text cursor of the library's inputs: it blinks at half the platform's flash period while
// its input has focus, and stays lit while it moves.
Rectangle {
    id: cursor

    readonly property Item input: parent

    width: Corvalite.Style.textField.cursorWidth
    color: Corvalite.Style.accentColor
    visible: input !== null && input.activeFocus && !input.readOnly && input.selectionStart === input.selectionEnd

    Connections {
        target: cursor.input
        ignoreUnknownSignals: true
        function onCursorPositionChanged() {
            cursor.opacity = 1
            blink.restart()
        }
    }

    Timer {
        id: blink
        running: cursor.input !== null && cursor.input.activeFocus && !cursor.input.readOnly && interval > 0
        repeat: true
        interval: Qt.styleHints.cursorFlashTime / 2
        onTriggered: cursor.opacity = cursor.opacity === 0 ? 1 : 0
        onRunningChanged: cursor.opacity = 1
    }
}
