import QtQuick 2.15
import QtTest 1.2
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Mask 1.0 as Mask

// The mask editor over the fixture show.
TestCase {
    id: test
    name: "Mask"
    when: windowShown
    width: 900
    height: 700
    visible: true

    Component {
        id: pageComponent
        Mask.Page {
            width: 900
            height: 700
            lumivexDevices: Stores.Show.lumivexDevices
            lumivexDeviceUid: 1
            lumivexCameraUid: 1
        }
    }

    function init() {
        fixture.reset()
    }

    function test_loads() {
        const page = createTemporaryObject(pageComponent, test)
        verify(page)
    }
}
