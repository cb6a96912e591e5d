.pragma library

// The dialog asking for a tracker id, 0 to 65535 (the range of a port, hence its validator); it
// starts empty.
function settings(validator) {
    return {
        title: qsTr("Enter new tracker Id"),
        textTitle: qsTr("Tracker"),
        helperText: qsTr("From 0 to 65535"),
        errorText: qsTr("Id is invalid"),
        validator: validator,
        inputMethodHints: Qt.ImhDigitsOnly
    }
}

function refusal() {
    return qsTr(" isn't a valid tracker id")
}
