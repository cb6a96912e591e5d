import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores

// A text field on the show property `key`, edited through the action named after it.
PF.StringPropertyField {
    property string key

    objectName: key
    width: parent ? parent.width : 0
    value: Stores.Show.show ? Stores.Show.show[key] : ""
    onValueAccepted: Actions.Creator[ShowEditor.of(key)](Stores.Show.show.path, value)
}
