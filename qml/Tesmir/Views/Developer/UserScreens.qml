import QtQuick 2.15
import Tesmir.Views.Developer 1.0 as Developer

Developer.Delegate {
    id: panel

    title: "UserScreens"
    expanded: true
    delegate: Column {
        Repeater {
            model: panel.object

            Developer.UserScreen { object: model.qtObject }
        }
    }
}
