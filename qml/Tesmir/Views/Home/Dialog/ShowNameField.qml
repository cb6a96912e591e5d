import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores

// A show-name field held to the station's own name rule, so the station never refuses a name
// this field accepts. The validator keeps out what cannot be typed; a name that arrived some other
// way (the current show's) is flagged.
C.TextField {
    id: control

    // The station's list changes while the dialog is open (a scan finishing, a save).
    readonly property int _shows: Stores.Station.showsList ? Stores.Station.showsList.count : 0
    readonly property bool nameAccepted: _shows >= 0 && Stores.Station.showNameAccepted(text)
    readonly property bool nameExists: _shows >= 0 && Stores.Station.internalShowExist(text)
    readonly property bool badCharacter: text !== "" && !nameAccepted
    property string existingHint

    maximumLength: Stores.Station.maximumNameLength
    inputMethodHints: Qt.ImhNoPredictiveText
    validator: RegularExpressionValidator {
        regularExpression: /[0-9a-zA-Z \-_.]*/
    }
    error: badCharacter || nameExists
    errorText: badCharacter ? qsTr("Please only use ascii characters for show name.")
        : nameExists ? existingHint : ""

    // A name set by the dialog is checked at once, as if typed.
    function setName(name) {
        text = name
        editedAtLeastOnce = true
        clearError()
        submitInput()
    }
}
