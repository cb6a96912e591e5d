pragma Singleton
import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as Tesmir

// The show explorer's categories; the developer-only ones show in dev mode alone.
Tesmir.ShowExplorerCategoryModelList {
    Tesmir.ShowExplorerCategoryModel {
        name: qsTr("Show")
        icon: C.Icons.home
        category: Tesmir.ShowExplorerCategory.None
    }
    Tesmir.ShowExplorerCategoryModel {
        name: qsTr("Ossel")
        icon: C.Icons.camera
        category: Tesmir.ShowExplorerCategory.LumivexDevice
    }
    Tesmir.ShowExplorerCategoryModel {
        name: qsTr("Trackers")
        icon: C.Icons.target
        category: Tesmir.ShowExplorerCategory.Tracker
        dev: true
    }
    Tesmir.ShowExplorerCategoryModel {
        name: qsTr("Targets")
        icon: C.Icons.targetAccount
        category: Tesmir.ShowExplorerCategory.Target
    }
    Tesmir.ShowExplorerCategoryModel {
        name: qsTr("Vorn")
        icon: C.Icons.brain
        category: Tesmir.ShowExplorerCategory.Vorn
    }
    Tesmir.ShowExplorerCategoryModel {
        name: qsTr("Timecode")
        icon: C.Icons.timerOutline
        category: Tesmir.ShowExplorerCategory.Timecode
    }
    Tesmir.ShowExplorerCategoryModel {
        name: qsTr("Ondrix")
        icon: C.Icons.radioTower
        category: Tesmir.ShowExplorerCategory.Uwb
    }
}
