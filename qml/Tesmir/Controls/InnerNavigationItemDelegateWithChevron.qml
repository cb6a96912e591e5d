import QtQuick 2.15
import Tesmir.Stores 1.0 as Stores

// A NavigationItemDelegateWithChevron inside an area card.
NavigationItemDelegateWithChevron {
    palette.base: Stores.Theme.areaViewColor
    palette.alternateBase: "transparent"
}
