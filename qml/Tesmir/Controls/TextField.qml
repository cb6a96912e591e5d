import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A bare one-line input in the body1 font; its owner draws the frame.
T.TextField {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset, contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding)

    padding: 8
    font: C.Style.textTheme.body1
    selectByMouse: true
    horizontalAlignment: TextInput.AlignLeft
    verticalAlignment: TextInput.AlignVCenter

    palette.text: C.Style.colorTheme.primaryText
    palette.toolTipText: C.Style.colorTheme.secondaryText
    palette.highlightedText: C.Style.colorTheme.primaryText
    palette.highlight: C.Style.colorTheme.background16
    color: enabled ? palette.text : C.Style.colorTheme.disabledText
    selectionColor: palette.highlight
    selectedTextColor: palette.highlightedText
    placeholderTextColor: palette.toolTipText

    cursorDelegate: C.CursorDelegate {}

    background: Item {
        implicitWidth: C.Style.textField.implicitWidth
        implicitHeight: 48
    }

    Text {
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        textFormat: Text.PlainText
        font: control.font
        color: control.enabled ? control.placeholderTextColor : C.Style.colorTheme.disabledText
        renderType: control.renderType
        horizontalAlignment: control.horizontalAlignment
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        visible: control.length === 0 && control.preeditText === "" && control.placeholderText !== ""
            && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
    }
}
