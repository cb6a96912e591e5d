.pragma library
.import QtQuick.Templates 2.15 as T
.import Corvalite 1.0 as C

// The panels' one-line text dialog, its value selected and its hint standing for the error text
// unless one is given, asked for `context`. An acceptable text goes to `write`; another writes
// nothing and is shown followed by `refusal`.
function askChecked(context, settings, refusal, write) {
    C.DialogManager.openTextField(Object.assign({ context: context, selectAllText: true,
        errorText: settings.helperText, standardButtons: T.Dialog.Cancel | T.Dialog.Yes,
        onAccepted: (text, acceptable) => acceptable ? write(text) : C.SnackbarManager.show(text + refusal) }, settings))
}

// The watchdog period of the object `panel` shows, in milliseconds.
function editWatchdogPeriod(panel, validator) {
    const object = panel.object
    askChecked(panel, {
        title: qsTr("Enter watchdogPeriod"),
        textTitle: qsTr("watchdogPeriod"),
        helperText: qsTr("In Ms"),
        validator: validator,
        inputMethodHints: Qt.ImhDigitsOnly,
        text: String(object.watchdogPeriod)
    }, " isn't a valid watchdogPeriod", text => object.watchdogPeriod = parseInt(text))
}

// What the switch `toggle` asks of the flag `key` of the object `panel` shows, written when it
// differs; then the switch shows the flag again, so a refused write leaves it showing the flag.
function writeFlag(toggle, panel, key) {
    if (panel.object[key] !== toggle.checked)
        panel.object[key] = toggle.checked
    toggle.checked = Qt.binding(() => panel.object !== null && panel.object[key])
}

// Starts or stops `object`; a refusal shows `failures.start` or `failures.stop`.
function toggleRunning(object, failures) {
    const stopping = object.isRunning
    if (!(stopping ? object.stop() : object.start()))
        C.SnackbarManager.show(stopping ? failures.stop : failures.start)
}
