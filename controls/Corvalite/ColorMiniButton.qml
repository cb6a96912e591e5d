import QtQuick 2.15
import Corvalite 1.0 as Corvalite

ColorButton {
    type: Corvalite.Style.FabType.Mini
}
