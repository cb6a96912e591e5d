import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir
import Tesmir.Controls 1.0 as TC
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Areas 1.0 as Areas

// The assistant chat of an area: the questions and their streaming answers, four suggested
// questions while the chat is empty, and the input card. Answers are shown as plain text.
Areas.View {
    id: view

    required property Tesmir.WayfellModel model
    required property Tesmir.WayfellController controller

    header: Row {
        spacing: 0

        TC.BetaChip {
            id: betaChip
            anchors.verticalCenter: parent.verticalCenter
        }
        C.LabelHeadline6 {
            text: "Wayfell"
            leftPadding: C.Style.smallSpacing
            width: Math.max(0, parent.width - betaChip.width - newChatButton.width)
            elide: Text.ElideRight
            anchors.verticalCenter: parent.verticalCenter
        }
        C.FlatButton {
            id: newChatButton
            objectName: "newChatButton"
            icon.source: C.Icons.pencilBoxOutline
            text: qsTr("New chat")
            onClicked: view.controller.newChat()
        }
    }

    function _scrollToEnd() {
        chatList.positionViewAtEnd()
    }

    Connections {
        target: view.model
        function onStreamTokenReceived() { view._scrollToEnd() }
    }

    Item {
        id: chatArea
        anchors.top: parent.top
        anchors.bottom: inputCard.top
        anchors.bottomMargin: C.Style.smallSpacing
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: C.Style.largeSpacing
        anchors.rightMargin: C.Style.largeSpacing

        ListView {
            id: chatList
            objectName: "chatList"
            anchors.fill: parent
            spacing: C.Style.largeSpacing
            boundsBehavior: Flickable.StopAtBounds
            interactive: contentHeight > height
            model: view.model.chatModel
            T.ScrollIndicator.vertical: C.ScrollIndicator {}
            Component.onCompleted: positionViewAtEnd()

            delegate: ChatEntry {
                width: ListView.view.width
                entry: qtObject
                streaming: view.model.isStreaming && entry.user === "Wayfell" && index === ListView.view.count - 1
            }
        }

        Grid {
            id: suggestions
            objectName: "suggestions"
            columns: 2
            rows: 2
            width: Math.min(parent.width, 600)
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            visible: view.model.chatModel.count === 0

            Repeater {
                model: [
                    { label: qsTr("Calibrate Ossel"), caption: qsTr("What are the steps to calibrate ossel ?"),
                      question: "How to calibrate ossel ?" },
                    { label: qsTr("Send PosiStageNet"), caption: qsTr("How to configure PosiStageNet ?"),
                      question: "How to send target via PosiStageNet from Tesmir ?" },
                    { label: qsTr("Send OSC"), caption: qsTr("How to send position via OSC ?"),
                      question: "How to send target position via OSC from Tesmir ?" },
                    { label: qsTr("Record session"), caption: qsTr("How to record current session ?"),
                      question: "How to record ossel video stream?" }
                ]
                PF.TriggerPropertyField {
                    objectName: "suggestion" + index
                    width: suggestions.width / suggestions.columns
                    text: modelData.label
                    caption: modelData.caption
                    onValueAccepted: view.controller.sendMessage(modelData.question)
                }
            }
        }
    }

    Rectangle {
        id: inputCard
        objectName: "inputCard"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.leftMargin: C.Style.smallSpacing
        anchors.rightMargin: C.Style.smallSpacing
        height: inputColumn.implicitHeight + C.Style.smallSpacing
        color: Stores.Theme.areaCardColor

        Column {
            id: inputColumn
            width: parent.width

            // The show names an assistant off this machine: the operator allows it once, or not.
            Row {
                id: hostConfirmation
                objectName: "hostConfirmation"
                x: C.Style.smallSpacing
                width: parent.width - 2 * C.Style.smallSpacing
                topPadding: C.Style.smallSpacing
                visible: view.model.hostToConfirm !== ""

                C.LabelBody2 {
                    objectName: "hostConfirmationText"
                    width: parent.width - allowButton.width - refuseButton.width
                    anchors.verticalCenter: parent.verticalCenter
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    text: qsTr("Send your questions and the last exchanges to %1?").arg(view.model.hostToConfirm)
                }
                C.FlatButton {
                    id: allowButton
                    objectName: "allowHostButton"
                    text: qsTr("Allow")
                    onClicked: view.controller.confirmHost(true)
                }
                C.FlatButton {
                    id: refuseButton
                    objectName: "refuseHostButton"
                    text: qsTr("Cancel")
                    onClicked: view.controller.confirmHost(false)
                }
            }
            Item {
                width: parent.width
                height: chatInput.height + C.Style.smallSpacing

                TC.ChatTextField {
                    id: chatInput
                    objectName: "chatInput"
                    x: C.Style.smallSpacing
                    y: C.Style.smallSpacing
                    width: parent.width - 2 * C.Style.smallSpacing
                    placeholderText: qsTr("Message Wayfell...")
                    isStreaming: view.model.isStreaming
                    onSendMessageRequested: function(message) {
                        if (message === "" || view.model.isStreaming)
                            return
                        view.controller.sendMessage(message)
                        view._scrollToEnd()
                    }
                    onStopStreamingRequested: view.controller.stopStreaming()
                }
            }
            C.LabelCaption {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                bottomPadding: C.Style.smallSpacing
                wrapMode: Text.Wrap
                text: qsTr("Wayfell can make mistakes. Consider checking important information.")
            }
        }
    }

    // One message: who speaks, the text, and the error banner.
    component ChatEntry: Column {
        id: chatEntry

        property QtObject entry
        // The answer that text is streaming into.
        property bool streaming: false

        spacing: 0

        C.LabelSubtitle1 {
            text: chatEntry.entry.user
            textFormat: Text.PlainText
            leftPadding: C.Style.largeSpacing
            rightPadding: C.Style.largeSpacing
        }
        TC.TextArea {
            id: messageText
            objectName: "messageText"
            width: parent.width
            visible: chatEntry.entry.message !== "" || chatEntry.entry.errorMessage === ""
            text: chatEntry.entry.message
            readOnly: true
            cursorVisible: true
            wrapMode: TextEdit.Wrap
            font: C.Style.textTheme.body1
            leftPadding: C.Style.largeSpacing
            rightPadding: C.Style.largeSpacing

            TC.LoadingChatCursor {
                readonly property rect anchorRect: messageText.length > 0
                    ? messageText.positionToRectangle(messageText.length - 1)
                    : Qt.rect(messageText.leftPadding - 4, 12, 0, 0)
                objectName: "chatCursor"
                visible: chatEntry.streaming
                x: anchorRect.x + 4
                y: anchorRect.y + anchorRect.height / 2 - height / 2
            }
        }
        TC.StatusBanner {
            objectName: "statusBanner"
            width: parent.width
            visible: chatEntry.entry.errorMessage !== ""
            text: chatEntry.entry.errorMessage
            level: chatEntry.entry.userAborted ? Tesmir.MessageLevel.Warning : Tesmir.MessageLevel.Error
        }
    }
}
