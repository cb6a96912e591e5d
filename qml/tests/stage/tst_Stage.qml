import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Stores 1.0 as Stores
import Tesmir.Theme 1.0 as TT

// The stage wears the program's themes.
Item {
    width: 1200
    height: 800

    TT.DarkColorTheme { id: dark }
    TT.TextTheme { id: textTheme }

    Component.onCompleted: {
        C.Style.darkColorTheme = dark
        C.Style.theme = C.Style.Theme.Dark
        C.Style.textTheme = textTheme
        Stores.Show.init()
        Stores.Station.init()
    }

    StageCases {}
    StageDrawingCases {}
    Scene3DsCases {}
}
