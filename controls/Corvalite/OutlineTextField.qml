import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A text field in an outlined box; the raised title sits on the outline, which a strip in the
// background colour cuts behind it.
FilledTextField {
    id: control

    property color borderColor: Corvalite.Colors.gray400

    backgroundColor: "transparent"

    _titleXAnimated: true
    _titleX: !titleUp ? virtualLeftPadding + 15
        : leadingIconVisible && leadingIconInline ? 15
        : leadingIconVisible ? 60 : virtualLeftPadding + 15
    _titleUpY: Corvalite.Style.textField.topPaddingTitleOffset - 10
    _titleWidth: _title.implicitWidth + 3
    _titleLeftPadding: 3
    _titleColor: !activeFocus ? titleTextColor : errorState ? Corvalite.Style.errorColor : Corvalite.Style.accentColor
    _prefixX: virtualLeftPadding + 15

    // Behind the raised title, over the outline.
    Rectangle {
        x: control._title.x
        y: control._title.y + 4
        z: -0.5
        width: control._title.width
        height: 4
        radius: 4
        visible: control.title !== "" && control.titleUp
        color: Corvalite.Style.backgroundColor
    }

    background: Rectangle {
        implicitWidth: Corvalite.Style.textField.implicitWidth
        height: control._boxShortened ? control.height - 15 : control.height
        radius: 6
        color: control.backgroundColor
        border.width: control.errorState || control.activeFocus ? 2 : 1
        border.color: control.errorState ? Corvalite.Style.errorColor
            : control.activeFocus ? Corvalite.Style.accentColor : control.borderColor
    }
}
