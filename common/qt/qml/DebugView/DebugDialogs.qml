pragma Singleton
import QtQuick 2.15
import QtQuick.Window 2.15

// The dialogs and messages of the debug panels, each shown over the window of the item that
// asks, and owned by that window so that they outlive the panel that opened them. One text
// dialog, one choice and one message at a time: a new one replaces the old.
QtObject {
    id: root

    // What is shown, null while nothing is.
    property var textField: null
    property var choice: null
    property var message: null

    property Component textFieldComponent: Component { TextFieldDialog {} }
    property Component choiceComponent: Component { ChoiceDialog {} }
    property Component messageComponent: Component { Message {} }

    // `settings`: title, textTitle, text, helperText, errorText, validator, inputMethodHints,
    // maximumLengthCount, selectAllText, and acceptedCallback(text, acceptable).
    function openTextField(item, settings) {
        textField = replace(textField, textFieldComponent, item, settings)
    }

    // A text dialog that checks: an acceptable text goes to `write`, another writes nothing and
    // is shown in a message, followed by `refusal`.
    function openChecked(item, settings, refusal, write) {
        settings.acceptedCallback = function(text, acceptable) {
            if (acceptable)
                write(text)
            else
                showMessage(item, text + refusal)
        }
        openTextField(item, settings)
    }

    // `settings`: title, model (the texts), currentIndex, and acceptedCallback(index).
    function openChoice(item, settings) {
        choice = replace(choice, choiceComponent, item, settings)
    }

    function showMessage(item, text) {
        message = replace(message, messageComponent, item, { text: text })
    }

    function hostOf(item) {
        return item.Window.window ? item.Window.window.contentItem : item
    }

    function replace(shown, component, item, settings) {
        if (shown)
            shown.close()
        const popup = component.createObject(hostOf(item), settings)
        popup.open()
        return popup
    }
}
