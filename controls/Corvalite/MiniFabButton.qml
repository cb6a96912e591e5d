import QtQuick 2.15
import Corvalite 1.0 as Corvalite

// A small flat floating button.
FabButton {
    flat: true
    highlighted: false
    type: Corvalite.Style.FabType.Mini
}
