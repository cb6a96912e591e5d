import QtQml 2.15
import SortFilterProxyModel 0.2
import Tesmir.Stores 1.0 as Stores

// The targets the operator places by hand.
SortFilterProxyModel {
    property QtObject targets: Stores.Show.targets

    sourceModel: targets
    filters: ValueFilter {
        roleName: "manual"
        value: true
    }
}
