import QtQml 2.15
import SortFilterProxyModel 0.2

// The cameras of a device from left to right, by their intrinsic position.
SortFilterProxyModel {
    property QtObject cameras: null

    sourceModel: cameras
    sorters: ExpressionSorter {
        expression: modelLeft.intrinsicPosition.x < modelRight.intrinsicPosition.x
    }
}
