import QtQml 2.15
import Tesmir 1.0 as Tesmir

// The current page of the logged-in user's screen that the enclosing item stands on.
Tesmir.UserPageReference {
    id: root

    readonly property int screenUid: Tesmir.View.screenUid
    readonly property UserScreenViewReference userScreenRef: UserScreenViewReference {
        uid: root.screenUid
    }

    list: userScreenRef.ref ? userScreenRef.ref.pages : null
    uid: userScreenRef.ref ? userScreenRef.ref.currentPageUid : 0
}
