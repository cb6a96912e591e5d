import QtQml 2.15
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores

// The logged-in user's screen that the enclosing item stands on (its Tesmir.View.screenUid).
Tesmir.UserScreenReference {
    list: Stores.Station.user ? Stores.Station.user.screens : null
    uid: Tesmir.View.screenUid
}
