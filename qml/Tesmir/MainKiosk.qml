import QtQuick 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Windows 1.0 as Windows

// The kiosk front end: one full-screen window, no splash.
Item {
    property alias window: window

    Windows.KioskWindow {
        id: window
        Tesmir.View.screenUid: 1

        MainFlux {}
    }

    MainStyle {}
}
