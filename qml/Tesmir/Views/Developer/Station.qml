import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as TS
import Tesmir.Views.Developer 1.0 as Developer

Developer.Delegate {
    id: panel

    readonly property QtObject userRef: object ? object.userRef : null

    object: TS.Station
    title: "Station"
    expanded: true
    delegate: Column {
        C.LabelCaption {
            objectName: "loggedInUser"
            leftPadding: 24
            textFormat: Text.PlainText
            text: panel.userRef && panel.userRef.ref
                  ? `logged in user: [${panel.userRef.uid}] ${panel.userRef.ref}`
                  : qsTr("No User Logged in")
        }
    }
}
