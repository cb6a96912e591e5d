import QtQml 2.15
import Tesmir.Actions 1.0 as Actions

// What the device and camera inspector panels send as commands when the explorer embeds them:
// the gains, the gain control, the address and the connection asked for. The panels write every
// other setting to their object themselves.
QtObject {
    readonly property var _actions: ({
        redGain: (camera, value) => Actions.Creator.setCameraRedGain(camera.device.uid, camera.uid, value),
        greenGain: (camera, value) => Actions.Creator.setCameraGreenGain(camera.device.uid, camera.uid, value),
        blueGain: (camera, value) => Actions.Creator.setCameraBlueGain(camera.device.uid, camera.uid, value),
        agcStatic: (camera, value) => value
            ? Actions.Creator.setCameraAgcStatic(camera.device.uid, camera.uid, camera.agcLowerBound, camera.agcUpperBound)
            : Actions.Creator.setCameraAgcDynamic(camera.device.uid, camera.uid),
        agcLowerBound: (camera, value) => Actions.Creator.setCameraAgcStatic(camera.device.uid, camera.uid, value,
                                                                             Math.max(value, camera.agcUpperBound)),
        agcUpperBound: (camera, value) => Actions.Creator.setCameraAgcStatic(camera.device.uid, camera.uid,
                                                                             Math.min(value, camera.agcLowerBound), value),
        address: (device, value) => Actions.Creator.setLumivexDeviceNetwork(device.uid, value, device.port),
        connectRequested: (device, value) => Actions.Creator.setLumivexDeviceConnectRequested(device.path, value)
    })

    function takes(key) {
        return _actions.hasOwnProperty(key)
    }
    function edit(object, key, value) {
        _actions[key](object, value)
    }
}
