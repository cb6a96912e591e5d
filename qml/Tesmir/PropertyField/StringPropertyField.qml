import QtQuick 2.15

// Edits a text: a finished edit commits the text as it stands.
TextPropertyField {
    id: field

    property string value

    signal valueAccepted(string value)

    labelText: qsTr("Property")
    valueText: value
    onEditFinished: valueAccepted(text)
}
