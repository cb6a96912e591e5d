import QtQuick 2.15
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Text fields: the floating title and placeholder, the input check and error state, the
// counter, the trailing buttons and the cursor.
TestCase {
    name: "TextFields"
    when: windowShown
    visible: true
    width: 500
    height: 400

    Rectangle {
        anchors.fill: parent
        color: C.Style.backgroundColor

        Column {
            x: 10
            y: 10
            spacing: 4

            C.TextField {
                id: field
                width: 300
                title: "Number"
                placeholderText: "Type a number"
                helperText: "Digits only"
                errorText: "Not a number"
                validator: IntValidator {}
            }
            C.TextField {
                id: counted
                width: 300
                errorText: "Too long"
            }
            C.TextField {
                id: centred
                width: 300
                placeholderText: "Centred"
                horizontalAlignment: TextInput.AlignHCenter
            }
            C.TextField {
                id: trailing
                width: 300
                trailingContent: C.TextFieldButtonContainer {
                    C.TextFieldClearButton {}
                    C.TextFieldCopyButton {}
                    C.TextFieldPasswordButton {}
                }
            }
            C.FilledTextField { id: filled; width: 300; title: "Filled" }
            C.OutlineTextField { id: outlined; width: 300; title: "Outlined"; leadingIconSource: C.Icons.rocket }
        }
    }

    function init() {
        for (const f of [field, counted, centred, trailing]) {
            f.editedAtLeastOnce = false
            f.text = ""
            f.autoSubmit = true
            f.clearError()
        }
        counted.maximumLength = 32767
        counted.maximumLengthCount = Qt.binding(function() { return counted.maximumLength })
        trailing.echoMode = TextInput.Normal
        field.focus = false
        mouseMove(parent, width - 1, height - 1)
    }

    function partsOf(item) {
        const parts = []
        for (let i = 0; i < item.children.length; ++i)
            parts.push(item.children[i])
        return parts
    }

    function shows(item, text) {
        return partsOf(item).some(function(part) { return part.text === text && part.opacity > 0 })
    }

    function type(target, text) {
        target.forceActiveFocus()
        for (const character of text)
            keyClick(character)
    }

    function test_titleRisesWithFocus() {
        const title = field._title
        tryCompare(title, "y", field.topPadding)
        compare(title.font.pixelSize, field.font.pixelSize)
        compare(field.topPadding, 22)
        verify(partsOf(field).some(function(child) { return child.text === "Type a number" && child.opacity === 0 }),
            "a field with a title hides its placeholder at rest")
        field.forceActiveFocus()
        tryCompare(title, "y", 4)
        compare(title.font.pixelSize, C.Style.textTheme.caption.pixelSize)
        tryVerify(function() {
            return partsOf(field).some(function(child) { return child.text === "Type a number" && child.opacity === 1 })
        })
    }

    function test_centredFieldHidesPlaceholderWhileFocused() {
        const placeholder = partsOf(centred).filter(function(child) { return child.text === "Centred" })[0]
        tryCompare(placeholder, "opacity", 1)
        centred.forceActiveFocus()
        tryCompare(placeholder, "opacity", 0)
    }

    function test_errorStateAfterTheFirstEdit() {
        field.text = "-"
        wait(0)
        verify(field.error)
        verify(!field.errorState, "text set by the program shows no error")
        field.text = ""
        type(field, "-")
        tryVerify(function() { return field.errorState })
        compare(field.helperTextColor, C.Style.errorColor)
        compare(field.backgroundHighlightColor, C.Style.errorColor)
        verify(shows(field, "Not a number"))
        tryCompare(field, "bottomPadding", 28)
        type(field, "42")
        tryVerify(function() { return !field.errorState })
        tryVerify(function() { return shows(field, "Digits only") }, 1000, "the helper text returns")
    }

    function test_manualSubmit() {
        field.autoSubmit = false
        type(field, "-")
        wait(0)
        verify(field.error)
        verify(!field.errorState)
        field.submitInput()
        verify(field.errorState)
    }

    function test_setErrorKeepsTheFirstMessage() {
        field.setError("first")
        field.setError("second")
        verify(shows(field, "first"))
        field.clearError()
        QmlWarnings.expect("Error: No Error text provided, please provide errorText property to guide your user")
        field.setError("")
        verify(field.errorState, "an empty message still turns the field red")
    }

    function test_counter_data() {
        return [
            { tag: "hard limit", maximumLength: 10, count: -1, typed: "abcdefghijk", text: "10/10", error: false },
            { tag: "soft limit", maximumLength: 32767, count: 5, typed: "abcdef", text: "6/5", error: true }
        ]
    }

    function test_counter(data) {
        const counter = function() { return partsOf(counted).filter(function(child) { return /\/\d+$/.test(child.text) })[0] }
        verify(!counter().visible, "no counter without a limit")
        counted.maximumLength = data.maximumLength
        if (data.count >= 0)
            counted.maximumLengthCount = data.count
        verify(counter().visible)
        compare(counter().text, "0/" + (data.count >= 0 ? data.count : data.maximumLength))
        tryCompare(counted, "bottomPadding", 28)
        type(counted, data.typed)
        compare(counter().text, data.text)
        tryCompare(counted, "errorState", data.error)
        tryVerify(function() { return shows(counted, "Too long") === data.error }, 1000, "the message shows in error")
    }

    function test_trailingButtons() {
        const buttons = partsOf(trailing).filter(function(child) { return child.sourceComponent !== undefined })[0].item
        compare(buttons.textField, trailing, "the container is linked to its field")
        const [clear, copy, password] = [buttons.itemAt(0), buttons.itemAt(1), buttons.itemAt(2)]
        for (const button of [clear, copy, password])
            compare(button.textField, trailing, "and passes the link on")

        trailing.text = "secret"
        mouseClick(copy)
        compare(C.Clipboard.text, "secret")
        compare(trailing.selectedText, "")

        compare(password.icon.source, C.Icons.eyeOff)
        mouseClick(password)
        compare(trailing.echoMode, TextInput.Password)
        compare(password.icon.source, C.Icons.eye)
        mouseClick(password)
        compare(trailing.echoMode, TextInput.Normal)

        mouseClick(clear)
        compare(trailing.text, "")
        C.Clipboard.text = "kept"
        mouseClick(copy)
        compare(C.Clipboard.text, "kept", "an empty field copies nothing")
    }

    function test_cursorStaysLitWhileMoving() {
        type(trailing, "abcdef")
        const cursor = trailing.cursorRectangle && partsOf(trailing).filter(function(child) {
            return child.width === C.Style.textField.cursorWidth && child.color === C.Style.accentColor
        })[0]
        verify(cursor !== undefined)
        tryVerify(function() { return cursor.opacity === 0 }, 5000, "the cursor blinks")
        keyClick(Qt.Key_Left)
        compare(cursor.opacity, 1)
    }

    function test_variantsPadding() {
        compare(filled.topPadding, 22 - 5)
        compare(filled.bottomPadding, 10 + 10)
        compare(filled.leftPadding, 10)
        compare(filled.rightPadding, 20)
        compare(outlined.virtualLeftPadding, 40 + 16)
        compare(outlined.leftInset, 40 + 16 - 10)
        compare(outlined._title.x, 56 + 15)
        outlined.forceActiveFocus()
        tryCompare(outlined._title, "x", 60)
        tryCompare(outlined._title, "y", 4 - 10)
        tryCompare(outlined._title.font, "pixelSize", C.Style.textTheme.caption.pixelSize)
    }
}
