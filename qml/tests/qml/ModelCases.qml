import QtQuick 2.15
import QtTest 1.2
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Model 1.0 as Model
import Tesmir.Stores 1.0 as Stores

// The shared proxies and references over the show's lists.
TestCase {
    id: test
    name: "Model"
    // After the window shows, as the program's views run.
    when: windowShown

    function init() {
        fixture.reset()
    }

    // The uids of a model's rows, in row order.
    Component {
        id: rowsComponent
        Repeater {
            delegate: Item { readonly property int rowUid: model.qtObject.uid }
            function uids() {
                const found = []
                for (let i = 0; i < count; ++i)
                    found.push(itemAt(i).rowUid)
                return found
            }
        }
    }

    function rowsOf(proxy) {
        const rows = createTemporaryObject(rowsComponent, test, { model: proxy })
        return rows.uids()
    }

    Model.TargetListOnlyManual { id: manual }
    Model.TargetListOnlyPrediction { id: predicting }
    Model.LumivexDeviceListModel { id: devices }
    Model.LumivexCameraListPositionSorted {
        id: cameras
        cameras: Tesmir.Show.lumivexDevices.get(1).cameras
    }

    function test_targetFilters() {
        compare(rowsOf(manual), [1, 3])
        compare(rowsOf(predicting), [2, 3], "a prediction of 0 is kept, a negative one dropped")
        Creator.setTargetManual(fixture.path("Target"), false)
        compare(rowsOf(manual), [3])
        Creator.setTargetTrackingMode(2, false)
        compare(rowsOf(manual), [2, 3])
    }

    function test_camerasFromLeftToRight() {
        cameras.cameras = Tesmir.Show.lumivexDevices.get(1).cameras
        compare(rowsOf(cameras), [2, 1])
        Tesmir.Show.lumivexDevices.get(1).cameras.get(1).intrinsicPosition = Qt.vector3d(0.5, 0, 0)
        compare(rowsOf(cameras), [1, 2])
    }

    function test_currentDeviceAndCamera() {
        devices.lumivexDevices = Stores.Show.lumivexDevices
        compare(devices.count, 2)
        compare(devices.currentIndex, -1)
        compare(devices.currentCamera, null)
        devices.currentDeviceUid = 2
        compare(devices.currentDevice.name, "Right rig")
        compare(devices.currentIndex, 1)
        devices.currentDeviceUid = 1
        devices.currentCameraUid = 2
        compare(devices.currentIndex, 0)
        compare(devices.currentCamera, Tesmir.Show.lumivexDevices.get(1).cameras.get(2))
        compare(devices.currentCameraRef.list, Tesmir.Show.lumivexDevices.get(1).cameras)
        devices.currentDeviceUid = 7
        compare(devices.currentDevice, null)
        compare(devices.currentIndex, -1)
        compare(devices.currentCamera, null)
    }

    Item {
        id: screenOne
        Tesmir.View.screenUid: 1
        Item {
            Model.UserScreenViewReference { id: screenRef }
            Model.UserPageViewReference { id: pageRef }
        }
    }

    function test_referencesFollowTheLoggedInUsersScreen() {
        compare(screenRef.uid, 1)
        compare(screenRef.ref, Stores.Station.user.screens.get(1))
        compare(pageRef.screenUid, 1)
        compare(pageRef.ref, Stores.Station.user.screens.get(1).pages.get(1))
        fixture.logIn(0)
        compare(screenRef.list, null)
        compare(screenRef.ref, null)
        compare(pageRef.ref, null)
        fixture.logIn(2)
        compare(screenRef.ref, Tesmir.Show.users.get(2).screens.get(1))
    }

    Model.ActionCategoryImageReference { id: category }

    function test_categoryLogos_data() {
        return [
            { tag: "PSN", category: "PSN", logo: Tesmir.Logos.psnMinimal },
            { tag: "Psn", category: "Psn", logo: Tesmir.Logos.psnMinimal },
            { tag: "psn-tools is no whole word", category: "psn-tools", logo: Tesmir.Logos.unknownScriptMinimal },
            { tag: "tesmirosc before osc", category: "TesmirOSC", logo: Tesmir.Logos.tesmiroscMinimal },
            { tag: "osc", category: "osc", logo: Tesmir.Logos.oscMinimal },
            { tag: "gma2", category: "GMA2", logo: Tesmir.Logos.grandma2Minimal },
            { tag: "d&b", category: "D&B", logo: Tesmir.Logos.ds100Minimal },
            { tag: "l acoustics", category: "L Acoustics", logo: Tesmir.Logos.lisaMinimal },
            { tag: "adm osc", category: "adm osc", logo: Tesmir.Logos.admOscMinimal },
            { tag: "examples", category: "Examples", logo: Tesmir.Logos.documentationMinimal },
            { tag: "intern", category: "intern", logo: Tesmir.Logos.tesmirMinimal },
            { tag: "gma3", category: "gma3", logo: Tesmir.Logos.grandma3Minimal },
            { tag: "space hub", category: "Space Hub", logo: Tesmir.Logos.codaMinimal },
            { tag: "etc", category: "ETC", logo: Tesmir.Logos.eosMinimal },
            { tag: "magicq", category: "MagicQ", logo: Tesmir.Logos.chamsysMinimal },
            { tag: "smode", category: "Smode", logo: Tesmir.Logos.smodeMinimal },
            { tag: "empty", category: "", logo: Tesmir.Logos.unknownScriptMinimal },
        ]
    }

    function test_categoryLogos(data) {
        category.category = data.category
        compare(String(category.icon), data.logo)
    }

    // A new show's layout lists carry their names, as its text paths spell them.
    function test_theLayoutListsOfANewShowAreNamed() {
        verify(Tesmir.Station.newShow())
        const user = Tesmir.Show.users.getAtModelId(0)
        const screen = user.screens.getAtModelId(0)
        const page = screen.pages.getAtModelId(0)
        compare([user.screens.objectName, user.theme.objectName, screen.pages.objectName, page.areas.objectName],
                ["screens", "theme", "pages", "areas"])
    }
}
