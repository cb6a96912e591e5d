import QtQuick 2.15
import Corvalite 1.0 as C

Button {
    icon.width: C.Style.dense ? 24 : 32
    icon.height: C.Style.dense ? 24 : 32
}
