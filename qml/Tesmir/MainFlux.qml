import QtQuick 2.15
import Tesmir.Actions 1.0 as Actions
import Tesmir.Middlewares 1.0 as Middlewares
import Tesmir.Stores 1.0 as Stores

// What a main window dispatches through: its middlewares, whose completion starts the stores, and
// the application's actions.
Item {
    Middlewares.MiddlewareList {
        Component.onCompleted: {
            Stores.Show.init()
            Stores.Station.init()
            Stores.Application.init()
        }
    }
    Actions.ActionList {}
}
