import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The assistant's message input: Return sends the text (stopping a streaming answer first), a
// modified Return or the keypad's Enter starts a new line, and the button at the bottom right
// sends, or only stops while an answer streams.
TextArea {
    id: control

    // An answer is arriving.
    property bool isStreaming: false

    signal sendMessageRequested(string message)
    signal stopStreamingRequested()

    function _send() {
        const message = text
        clear()
        sendMessageRequested(message)
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
        contentWidth + leftPadding + rightPadding, placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
        contentHeight + topPadding + bottomPadding, placeholder.implicitHeight + topPadding + bottomPadding)

    leftInset: Corvalite.Style.smallSpacing
    rightInset: Corvalite.Style.smallSpacing
    topInset: 2
    bottomInset: 2
    topPadding: Corvalite.Style.largeSpacing
    bottomPadding: Corvalite.Style.largeSpacing
    leftPadding: Corvalite.Style.largeSpacing + leftInset
    rightPadding: sendButton.width + Corvalite.Style.largeSpacing

    palette.alternateBase: Corvalite.Style.colorTheme.background8
    palette.highlight: Corvalite.Style.colorTheme.disabledText

    font: Corvalite.Style.textTheme.body1
    placeholderTextColor: palette.toolTipText
    horizontalAlignment: TextEdit.AlignLeft
    verticalAlignment: TextEdit.AlignVCenter
    wrapMode: TextEdit.Wrap

    Keys.onReturnPressed: function(event) {
        if (event.modifiers !== Qt.NoModifier) {
            event.accepted = false
            return
        }
        if (isStreaming)
            stopStreamingRequested()
        _send()
    }

    Text {
        id: placeholder
        x: control.leftPadding
        y: control.topPadding
        width: control.width - control.leftPadding - control.rightPadding
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        verticalAlignment: control.verticalAlignment
        elide: Text.ElideRight
        renderType: control.renderType
        visible: control.length === 0 && control.preeditText === ""
    }

    Corvalite.ToolButton {
        id: sendButton
        objectName: "sendButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.rightMargin: Corvalite.Style.smallSpacing + control.rightInset
        anchors.bottomMargin: control.bottomInset
        checkable: false
        icon.source: control.isStreaming ? Corvalite.Icons.stopCircleOutline : Corvalite.Icons.arrowUp
        enabled: control.length > 0 || control.isStreaming
        onClicked: {
            if (control.isStreaming)
                control.stopStreamingRequested()
            else
                control._send()
        }
    }

    background: Rectangle {
        implicitHeight: 48
        radius: 8
        color: control.palette.alternateBase
    }
}
