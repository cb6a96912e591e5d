import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir.Middlewares 1.0 as M
import Tesmir.Stores 1.0 as Stores
import Tesmir.Theme 1.0 as TT

// The show explorer's cases, and those of every view that creates an item, over the demo show; the views wear the program's themes and pass
// the program's middlewares.
Item {
    width: 1200
    height: 900

    TT.DarkColorTheme { id: dark }
    TT.TextTheme { id: textTheme }
    M.MiddlewareList {}

    Component.onCompleted: {
        C.Style.darkColorTheme = dark
        C.Style.theme = C.Style.Theme.Dark
        C.Style.textTheme = textTheme
        Stores.Show.init()
        Stores.Station.init()
        Stores.Application.init()
    }

    ExplorerCases {}
    CreateCases {}
}
