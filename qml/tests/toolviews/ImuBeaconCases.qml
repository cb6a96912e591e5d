import QtQuick 2.15
import QtTest 1.2
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Views.ImuBeacons 1.0 as ImuBeacons

// The IMU beacon list over the fixture's beacon: its readings with five decimals, and Delete as
// one undoable erase.
TestCase {
    id: test
    name: "ImuBeacons"
    when: windowShown
    width: 500
    height: 400
    visible: true

    Component {
        id: listComponent
        ImuBeacons.View {
            width: test.width
            height: test.height
        }
    }

    function init() {
        fixture.reset()
    }

    function test_readingsAndDelete() {
        const list = createTemporaryObject(listComponent, test)
        const card = findChild(list, "imuBeacon1")
        verify(card)
        compare(findChild(card, "identifier").text, "uid: 11259375")
        const readings = {
            accelerometer: "accelerometer : 0.50000, -1.25000, 9.81250",
            gravity: "gravity : 0.00000, 0.00000, 9.81250",
            gyroscope: "gyroscope : 0.12500, 0.00000, -0.25000",
            linearAcceleration: "linearAcceleration : 1.00000, 2.00000, 3.00000",
            rotationVector: "rotationVector : 0.00000, 0.50000, 1.00000",
        }
        for (const name in readings)
            compare(findChild(card, "reading" + name).text, readings[name])
        Pixels.save(Pixels.grab(list), "imu-beacons")

        mouseClick(findChild(card, "deleteImuBeacon"))
        compare(Tesmir.Show.imuBeacons.count, 0)
        compare(fixture.undoCount(), 1)
        tryVerify(() => findChild(list, "imuBeacon1") === null)
        Creator.undo()
        compare(Tesmir.Show.imuBeacons.count, 1)
        tryVerify(() => findChild(list, "imuBeacon1") !== null)
    }
}
