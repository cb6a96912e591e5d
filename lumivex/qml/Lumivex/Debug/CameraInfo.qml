import QtQuick 2.15
import Corvalite 1.0 as C
import Lumivex 1.0 as Lumivex

// What the camera says about itself.
C.DebugObject {
    id: panel

    property Lumivex.Camera object: null

    readonly property var lines: object ? [
        "name : " + object.name,
        "driverCameraUid : " + object.driverCameraUid,
        "driverCameraSerial : " + object.driverCameraSerial,
        "model : " + object.modelName,
        "sensor : " + object.sensor,
        "manufacturer : " + object.manufacturer,
        "resolution : " + object.width + "x" + object.height,
        "type : " + Lumivex.CameraType.toString(object.type),
        "format : " + Lumivex.CameraFormat.toString(object.format),
        "pixelDepth : " + object.pixelDepth,
        "driver : " + Lumivex.CameraDriver.toString(object.driver),
        "temperature : " + object.temperature.toFixed(1) + " °C",
        "mac : " + object.mac,
        "persistentIp : " + object.persistentIp,
        "address : " + object.address,
        "port : " + object.port,
        "softwareVersion : " + object.softwareVersion,
        "softwareDate : " + object.softwareDate,
        "serialNumber : " + object.serialNumber,
        "agcStatic : " + object.agcStatic,
        "agcLowerBound : " + object.agcLowerBound,
        "agcUpperBound : " + object.agcUpperBound,
        "agcRenderUpperBound : " + object.agcRenderUpperBound,
        "linkedCalibration : " + object.linkedCalibration,
    ] : []

    title: qsTr("Info")
    content: Column {
        Repeater {
            model: panel.lines
            Caption { required property string modelData; text: modelData }
        }
    }
}
