import QtQuick 2.15
import Corvalite 1.0 as C

C.OutlineButton {
    palette.highlight: C.Style.colorTheme.errorText
}
