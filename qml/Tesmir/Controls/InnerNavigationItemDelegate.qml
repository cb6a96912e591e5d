import QtQuick 2.15
import Tesmir.Stores 1.0 as Stores

// A NavigationItemDelegate inside an area card.
NavigationItemDelegate {
    palette.base: Stores.Theme.areaViewColor
    palette.alternateBase: "transparent"
}
