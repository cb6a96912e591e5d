import QtQml 2.15
import SortFilterProxyModel 0.2
import Tesmir.Stores 1.0 as Stores

// The targets whose position is predicted (a prediction of 0 ms or more).
SortFilterProxyModel {
    property QtObject targets: Stores.Show.targets

    sourceModel: targets
    filters: RangeFilter {
        roleName: "prediction"
        minimumValue: 0
    }
}
