import QtQuick 2.15
import Corvalite 1.0 as Corvalite

FlatFabButton {
    type: Corvalite.Style.FabType.Mini
}
