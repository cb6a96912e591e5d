import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import Corvalite 1.0 as C

// A list of navigation entries, as tall as its content unless its owner limits it.
ListView {
    implicitWidth: 256
    implicitHeight: contentHeight
    flickableDirection: Flickable.AutoFlickIfNeeded
    interactive: contentHeight > height

    T.ScrollIndicator.vertical: C.ScrollIndicator {}
}
