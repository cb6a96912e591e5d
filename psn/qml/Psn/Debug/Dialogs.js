.pragma library
.import QtQuick.Templates 2.15 as T
.import Corvalite 1.0 as C
.import Stringify.Validator 1.0 as Validator

// The panels' one-line text dialog, its value selected and its hint standing for the error text
// unless one is given, asked for `context`. An acceptable text goes to `write`; another writes
// nothing and is shown followed by `refusal`.
function askChecked(context, settings, refusal, write) {
    C.DialogManager.openTextField(Object.assign({ context: context, selectAllText: true,
        errorText: settings.helperText, standardButtons: T.Dialog.Cancel | T.Dialog.Yes,
        onAccepted: (text, acceptable) => acceptable ? write(text) : C.SnackbarManager.show(text + refusal) }, settings))
}

// The dialog asking for a tracker id, 0 to 65535 (the range of a port, hence its validator); it
// starts empty. An acceptable id goes to `write` as a number.
function askTrackerId(context, write) {
    askChecked(context, {
        title: qsTr("Enter new tracker Id"),
        textTitle: qsTr("Tracker"),
        helperText: qsTr("From 0 to 65535"),
        errorText: qsTr("Id is invalid"),
        validator: Validator.SocketPort,
        inputMethodHints: Qt.ImhDigitsOnly
    }, qsTr(" isn't a valid tracker id"), text => write(parseInt(text)))
}

// A decimal typed under a locale whose separator may be a comma.
function parseDecimal(text) {
    return parseFloat(text.replace(",", "."))
}
