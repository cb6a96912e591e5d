import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as TS
import Tesmir.Views.Developer 1.0 as Developer

Developer.Delegate {
    id: panel

    title: "UserScreen"
    expanded: true
    delegate: Column {
        C.LabelCaption {
            objectName: "navigationPosition"
            leftPadding: 24
            text: `navigationPosition: ${panel.object ? TS.Utils.positionToString(panel.object.navigationPosition) : ""}`
        }
        Developer.UserPages { object: panel.object ? panel.object.pages : null }
    }
}
