import QtQuick 2.15
import Corvalite 1.0 as C

// A state word, green while it holds and red otherwise.
Caption {
    property string name
    property bool value

    text: name + value
    color: value ? C.Style.green : C.Style.red
}
