import QtQuick.Controls.Material 2.15 as Material
import QtQuick.Controls.Material.impl 2.15 as MaterialImpl

// The touch feedback of Material Design: a wave from the press point and a highlight while active.
MaterialImpl.Ripple {
}
