import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// The hint a text input shows while it is empty.
Label {
    color: Corvalite.Style.hintTextColor()
}
