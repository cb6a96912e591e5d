import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as Corvalite

// The editable text of a text area: wrapped, selectable with the mouse, with a placeholder.
T.TextArea {
    id: control

    property alias textColor: control.color
    property bool onPrimary: false
    property bool colorReversed: onPrimary && Corvalite.Style.shouldReverseForegroundOnPrimary
    // Hides the placeholder while the field has no focus (the area's title stands in for it).
    property bool forcePlaceholderOff: false
    property bool drawline: Corvalite.Style.debug.drawDebugButton

    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding, implicitBackgroundWidth + leftInset + rightInset,
        placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
        implicitBackgroundHeight + topInset + bottomInset, placeholder.implicitHeight + topPadding + bottomPadding)
    bottomPadding: 0
    font: Corvalite.Style.textTheme.body2
    color: enabled ? Corvalite.Style.primaryTextColor() : Corvalite.Style.hintTextColor()
    selectionColor: Corvalite.Style.accentColor
    placeholderTextColor: Corvalite.Style.hintTextColor()
    verticalAlignment: TextEdit.AlignTop
    selectByMouse: true
    wrapMode: TextEdit.Wrap
    cursorDelegate: CursorDelegate {}

    Label {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - (control.leftPadding + control.rightPadding)
        height: control.height - (control.topPadding + control.bottomPadding)
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        horizontalAlignment: control.horizontalAlignment
        wrapMode: control.wrapMode
        elide: Text.ElideRight
        renderType: control.renderType
        opacity: (!control.forcePlaceholderOff || control.activeFocus) && !control.length && !control.preeditText
            && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter) ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: placeholder.opacity ? 200 : 50; easing.type: Easing.InQuad } }
    }

    background: Item {
        implicitWidth: Corvalite.Style.textField.implicitWidth

        DebugRectangle {
            anchors.fill: parent
            visible: control.drawline
            border.color: "orange"
        }
    }
}
