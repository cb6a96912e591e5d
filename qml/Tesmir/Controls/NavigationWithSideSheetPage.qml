import QtQuick 2.15
import Corvalite 1.0 as C

// A page between a navigation at its left and an optional side sheet at its right.
C.Page {
    id: root

    property alias navigation: navigationLoader.sourceComponent
    property alias sideSheet: sideSheetLoader.sourceComponent
    property alias page: pageLoader.sourceComponent

    Loader {
        id: navigationLoader
        height: parent.height
    }

    Loader {
        id: pageLoader
        x: navigationLoader.width
        width: parent.width - navigationLoader.width - sideSheetLoader.width
        height: parent.height
    }

    Loader {
        id: sideSheetLoader
        x: parent.width - width
        width: item ? item.width : 0
        height: parent.height
    }
}
