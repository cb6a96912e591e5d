import QtQuick 2.15
import Tesmir.Views.Developer 1.0 as Developer

Developer.Delegate {
    id: panel

    title: "Users"
    delegate: Column {
        Repeater {
            model: panel.object

            Developer.User { object: model.qtObject }
        }
    }
}
