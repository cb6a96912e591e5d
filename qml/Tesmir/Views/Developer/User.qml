import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Views.Developer 1.0 as Developer

// The password stays out of this view: not even whether the user has one.
Developer.Delegate {
    id: panel

    title: "User"
    delegate: Column {
        C.LabelCaption {
            leftPadding: 24
            text: `name: ${panel.object ? panel.object.name : ""}`
            textFormat: Text.PlainText
        }
        Developer.UserScreens { object: panel.object ? panel.object.screens : null }
    }
}
