import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Theme 1.0 as TT

// The dock's, the show page's, the log views', the developer view's, the IMU list's, the
// simulator view's and the demo pages' cases share one engine, as the program's windows do: the
// program's singletons (show, station, application) belong to one engine. The views wear the
// program's themes.
Item {
    width: 1200
    height: 800

    TT.DarkColorTheme { id: dark }
    TT.TextTheme { id: textTheme }

    Component.onCompleted: {
        C.Style.darkColorTheme = dark
        C.Style.theme = C.Style.Theme.Dark
        C.Style.textTheme = textTheme
    }

    DockCases {}
    LogViewCases {}
    DeveloperCases {}
    ShowPageCases {}
    ImuBeaconCases {}
    SimulatorCases {}
    DemoPagesCases {}
}
