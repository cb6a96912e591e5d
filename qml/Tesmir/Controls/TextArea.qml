import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A bare multi-line input in the body2 font. Plain text unless its owner asks otherwise: what it
// shows may come from outside (assistant answers).
T.TextArea {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    font: C.Style.textTheme.body2
    textFormat: TextEdit.PlainText
    selectByMouse: true

    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.disabledText
    palette.highlightedText: C.Style.colorTheme.primaryText
    palette.highlight: C.Style.colorTheme.background8
    color: enabled ? palette.text : palette.toolTipText
    selectionColor: palette.highlight
    selectedTextColor: palette.highlightedText

    cursorDelegate: C.CursorDelegate {}
}
