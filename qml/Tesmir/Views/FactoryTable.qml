import QtQml 2.15
import Tesmir.Views.Error404 1.0 as Error404

// The view an area shows for its view id, from the rows given as children; an id without a row
// gets the unknown view, which offers the view picker.
QtObject {
    property int viewId: 0
    readonly property Component delegate: _rowOf(viewId)

    default property list<FactoryRow> rows
    readonly property Component unknown: Component { Error404.View {} }

    function _rowOf(id) {
        for (let i = 0; i < rows.length; ++i) {
            if (rows[i].viewId === id)
                return rows[i].view
        }
        return unknown
    }
}
