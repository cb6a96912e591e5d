import QtQuick 2.15

ColorValueSlider {
    hsv: true
}
