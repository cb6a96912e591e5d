import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Targets.Controls 1.0 as Controls

// A target's avatar, ringed in its colour, or in its tracker's when the show shows trackers'
// colours (a manual target keeps its own).
Controls.TargetAvatar {
    id: root

    property Tesmir.Target target: null
    readonly property QtObject tracker: trackerReference.ref

    color: !target ? "transparent"
         : target.manual || !Stores.Show.show.showTrackWithColors ? target.color
         : tracker ? tracker.color : "transparent"
    avatarPath: target ? target.avatarPath : ""

    Tesmir.TrackerReference {
        id: trackerReference
        list: Stores.Show.trackers
        uid: root.target ? root.target.trackerUid : 0
    }
}
