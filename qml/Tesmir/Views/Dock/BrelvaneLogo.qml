import QtQuick 2.15
import Corvalite 1.0 as C
import Tesmir 1.0 as TS

// The maker's mark, light on a dark theme and dark on a light one.
Image {
    height: 40
    width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
    sourceSize.height: height
    fillMode: Image.PreserveAspectFit
    source: C.Style.theme === C.Style.Theme.Dark ? TS.Images.brelvaneTargetWhiteSmall : TS.Images.brelvaneTargetBlackSmall
}
