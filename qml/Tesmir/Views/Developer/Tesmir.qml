import QtQuick 2.15
import Tesmir 1.0 as TS
import Tesmir.Views.Developer 1.0 as Developer

Developer.Delegate {
    object: TS.Show
    title: "Tesmir"
    expanded: true
    delegate: Column {
        Developer.Users { object: TS.Show.users }
    }
}
