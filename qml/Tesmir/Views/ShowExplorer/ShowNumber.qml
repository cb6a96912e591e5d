import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.PropertyField 1.0 as PF
import Tesmir.Stores 1.0 as Stores

// A number field on the show property `key`, edited through the action named after it: a drag is
// one undo step; an integer property takes whole numbers.
PF.NumberPropertyField {
    property string key
    property bool integer: true

    function sent(number) {
        return integer ? Math.round(number) : number
    }

    objectName: key
    width: parent ? parent.width : 0
    stepSize: 1
    decimalCount: integer ? 0 : 2
    value: Stores.Show.show ? Stores.Show.show[key] : 0
    onValueAccepted: Actions.Creator[ShowEditor.of(key)](Stores.Show.show.path, sent(value))
    onMergeableValueAccepted: Actions.Creator[ShowEditor.of(key) + "Mergeable"](Stores.Show.show.path, sent(value))
}
