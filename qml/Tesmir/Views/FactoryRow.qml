import QtQml 2.15

// One row of the view factory: the view an area shows for a view id.
QtObject {
    property int viewId: 0
    property Component view: null
}
