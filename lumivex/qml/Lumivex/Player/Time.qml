import QtQuick 2.15
import Corvalite 1.0 as C

// Position and duration as [h:]mm:ss.zzz, dashes while there is no record time.
C.LabelCaption {
    property QtObject player: null

    objectName: "playerTime"
    enabled: player !== null && player.isOpen
    text: player !== null && player.duration
        ? C.DateFormat.msToString(player.position) + "/" + C.DateFormat.msToString(player.duration)
        : "--:--:---/--:--:---"
}
