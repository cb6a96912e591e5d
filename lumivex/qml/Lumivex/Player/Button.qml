import QtQuick 2.15
import Corvalite 1.0 as C

// A transport button of a player: enabled once it has one. The player is the camera library's
// `Player` or any object with its playback properties and slots.
C.AppBarButton {
    property QtObject player: null

    objectName: "playerButton"
    checkable: false
    enabled: player !== null
}
