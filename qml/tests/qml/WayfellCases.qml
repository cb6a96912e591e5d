import QtQuick 2.15
import QtTest 1.2
import Corvalite 1.0 as C
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Views.Wayfell 1.0 as Wayfell

// The assistant view over the offline assistant: suggestions, the input field's keys and
// button, the streaming cursor, error banners, plain-text answers.
TestCase {
    id: test
    name: "Wayfell"
    when: windowShown
    width: 600
    height: 700
    visible: true

    // The view goes before the controller that owns its model.
    Component {
        id: harnessComponent
        Rectangle {
            property alias view: wayfellView
            property alias controller: fake

            width: test.width
            height: test.height
            color: C.Style.backgroundColor

            Wayfell.View {
                id: wayfellView
                anchors.fill: parent
                model: fake.model
                controller: fake
            }
            Tesmir.FakeWayfellController { id: fake }
        }
    }
    Component {
        id: viewComponent
        Wayfell.View {
            width: test.width
            height: test.height
        }
    }
    Component {
        id: entryComponent
        Tesmir.ChatModelEntry {}
    }

    property QtObject controller
    property Item view

    function init() {
        const harness = createTemporaryObject(harnessComponent, test)
        controller = harness.controller
        view = harness.view
    }

    function chat() { return controller.model.chatModel }
    function input() { return findChild(view, "chatInput") }
    function sendButton() { return findChild(view, "sendButton") }
    // The delegate of the chat's row `row`.
    function rowItem(row) {
        const list = findChild(view, "chatList")
        list.forceLayout()
        list.positionViewAtIndex(row, ListView.Contain)
        return list.itemAtIndex(row)
    }
    function typeText(text) {
        mouseClick(input())
        for (let i = 0; i < text.length; ++i)
            keyClick(text[i])
    }
    function appendEntry(properties) {
        chat().append(entryComponent.createObject(null, properties))
    }

    function test_suggestionsShowOnlyWhileTheChatIsEmpty() {
        const suggestions = findChild(view, "suggestions")
        verify(suggestions.visible)
        compare(suggestions.width, 568)
        Pixels.save(Pixels.grab(view), "wayfell-empty-chat")
        mouseClick(findChild(view, "suggestion3"))
        compare(chat().count, 2)
        compare(chat().get(0).message, "How to record ossel video stream?")
        verify(!suggestions.visible)
        controller.newChat()
        verify(suggestions.visible)
    }

    function test_returnSendsTheTextAndClearsIt() {
        typeText("Hi")
        keyClick(Qt.Key_Return)
        compare(chat().count, 2)
        compare(chat().get(0).message, "Hi")
        compare(input().text, "")
        verify(controller.model.isStreaming)
    }

    function test_modifiedReturnAndKeypadEnterSendNothing_data() {
        return [
            { tag: "shift", key: Qt.Key_Return, modifiers: Qt.ShiftModifier, text: "a\nb" },
            { tag: "control", key: Qt.Key_Return, modifiers: Qt.ControlModifier, text: "ab" },
            { tag: "keypad enter", key: Qt.Key_Enter, modifiers: Qt.KeypadModifier, text: "a\nb" },
        ]
    }
    function test_modifiedReturnAndKeypadEnterSendNothing(data) {
        typeText("a")
        keyClick(data.key, data.modifiers)
        keyClick("b")
        compare(input().text, data.text)
        compare(chat().count, 0)
    }

    function test_emptyTextIsNeverSent() {
        verify(!sendButton().enabled)
        mouseClick(input())
        keyClick(Qt.Key_Return)
        compare(chat().count, 0)
    }

    function test_buttonSendsThenOnlyStopsWhileStreaming() {
        typeText("q1")
        verify(sendButton().enabled)
        mouseClick(sendButton())
        compare(chat().count, 2)
        verify(controller.model.isStreaming)
        verify(sendButton().enabled, "enabled while streaming, even empty")
        typeText("q2")
        mouseClick(sendButton())
        verify(!controller.model.isStreaming)
        compare(chat().count, 2)
        compare(input().text, "q2")
    }

    function test_returnWhileStreamingStopsThenSends() {
        typeText("q1")
        keyClick(Qt.Key_Return)
        verify(controller.model.isStreaming)
        typeText("q2")
        keyClick(Qt.Key_Return)
        compare(chat().count, 4)
        compare(chat().get(2).message, "q2")
        verify(controller.model.isStreaming)
    }

    function test_onlyTheStreamingAnswerShowsTheCursor() {
        typeText("q")
        keyClick(Qt.Key_Return)
        verify(findChild(rowItem(1), "chatCursor").visible)
        verify(!findChild(rowItem(0), "chatCursor").visible)
        appendEntry({ user: "You", message: "interjection" })
        verify(!findChild(rowItem(1), "chatCursor").visible)
        verify(!findChild(rowItem(2), "chatCursor").visible, "a question never shows it")
        tryVerify(function() { return chat().count === 4 }, 20000)
        verify(findChild(rowItem(3), "chatCursor").visible)
        controller.stopStreaming()
        verify(!findChild(rowItem(3), "chatCursor").visible)
    }

    function test_aFailedAnswerShowsItsBanner_data() {
        return [
            { tag: "error", message: "", aborted: false, textShown: false, colour: "#f44336" },
            { tag: "aborted with text", message: "Half", aborted: true, textShown: true, colour: "#ff9800" },
        ]
    }
    function test_aFailedAnswerShowsItsBanner(data) {
        appendEntry({ user: "Wayfell", message: data.message, errorMessage: "Failed<br><b>here</b>",
                      userAborted: data.aborted })
        const row = rowItem(0)
        compare(findChild(row, "messageText").visible, data.textShown)
        const banner = findChild(row, "statusBanner")
        verify(banner.visible)
        compare(banner.text, "Failed<br><b>here</b>")
        compare(banner.contentItem.lineCount, 1, "the tags are shown, not read")
        compare(banner.color, data.colour)
    }

    // Over the program's own client: a show naming an assistant elsewhere waits for the operator.
    function test_anAssistantElsewhereWaitsForTheOperator() {
        const client = Tesmir.Application.wayfellController
        const own = createTemporaryObject(viewComponent, test,
                                          { model: Tesmir.Application.wayfellModel, controller: client })
        Tesmir.Show.wayfellUrl = "https://assistant.example"
        const confirmation = findChild(own, "hostConfirmation")
        verify(!confirmation.visible)
        client.sendMessage("Where is the stage?")
        verify(confirmation.visible)
        verify(findChild(own, "hostConfirmationText").text.indexOf("assistant.example") >= 0)
        mouseClick(findChild(own, "refuseHostButton"))
        verify(!confirmation.visible)
        verify(!Tesmir.Application.wayfellModel.isStreaming)
        const answer = Tesmir.Application.wayfellModel.chatModel.get(1)
        verify(answer.userAborted)
        compare(fixture.setting("wayfell/allowedHosts"), undefined)
        client.newChat()
        Tesmir.Show.wayfellUrl = "http://127.0.0.1:8766"
    }

    function test_answersArePlainText() {
        appendEntry({ user: "Wayfell", message: "<b>bold</b> <img src=\"http://192.0.2.1/x.png\">" })
        const text = findChild(rowItem(0), "messageText")
        compare(text.length, 46)
        compare(text.getText(0, 3), "<b>")
    }
}
