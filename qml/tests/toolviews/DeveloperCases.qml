import QtQuick 2.15
import QtTest 1.2
import TesmirTesting 1.0
import Tesmir 1.0 as Tesmir
import Tesmir.Actions 1.0
import Tesmir.Stores 1.0 as Stores
import Tesmir.Views.Developer 1.0 as Developer

// The developer tree over the fixture show: users, screens and pages as they change, the
// logged-in user, and nothing of any password.
TestCase {
    id: test
    name: "Developer"
    when: windowShown
    width: 800
    height: 800
    visible: true

    Component {
        id: pageComponent
        Developer.Page {
            width: 800
            height: 800
        }
    }
    Component {
        id: userComponent
        Developer.User {}
    }
    Component {
        id: screenComponent
        Developer.UserScreen {}
    }
    Component {
        id: stationComponent
        Developer.Station {}
    }
    Component {
        id: discoveryComponent
        Developer.Discovery {}
    }
    Component {
        id: holderComponent
        Column { width: 700 }
    }

    function init() {
        fixture.reset()
    }

    // Once `panel` has finished opening: the clicks reach what it shows.
    function opened(panel) {
        return panel.delegateItem && panel.height === panel.headerItem.height + panel.delegateItem.height
    }
    // `component` made inside a column as wide as a page, so its width follows.
    function panel(component, properties) {
        const holder = createTemporaryObject(holderComponent, test)
        return component.createObject(holder, properties || {})
    }
    // The content panels of `parentPanel` made from `type`, in order.
    function panelsIn(parentPanel, type) {
        const found = []
        const visit = item => {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child instanceof type)
                    found.push(child)
                else
                    visit(child)
            }
        }
        if (parentPanel.delegateItem)
            visit(parentPanel.delegateItem)
        return found
    }
    function texts(item) {
        const found = []
        const visit = node => {
            for (let i = 0; i < node.children.length; ++i) {
                const child = node.children[i]
                if (child.text !== undefined && child.visible)
                    found.push(String(child.text))
                visit(child)
            }
        }
        visit(item)
        return found
    }

    function test_aUserWithTwoScreens() {
        const user = Stores.Station.user
        fixture.addScreen(1, 2)
        compare(user.screens.count, 2)
        const users = panel(pageComponent)
        const tesmirPanel = panelsIn({ delegateItem: users.pane }, Developer.Tesmir)[0]
        verify(tesmirPanel.expanded)
        const usersPanel = panelsIn(tesmirPanel, Developer.Users)[0]
        verify(!usersPanel.expanded)
        compare(usersPanel.count, "[2]")
        mouseClick(usersPanel.headerItem)
        verify(usersPanel.expanded, "a click on the header opens it")
        tryVerify(() => panelsIn(usersPanel, Developer.User).length === 2)
        const userPanel = panelsIn(usersPanel, Developer.User)[0]
        compare(userPanel.object, user)
        verify(!userPanel.expanded, "a user panel opens on demand")
        compare(userPanel.uid, "1")
        const stationPanel = panelsIn({ delegateItem: users.pane }, Developer.Station)[0]
        tryVerify(() => opened(usersPanel) && opened(tesmirPanel) && stationPanel.y >= tesmirPanel.y + tesmirPanel.height,
                  5000, "the outer panels make room for the inner one")
        userPanel.expanded = true
        tryVerify(() => panelsIn(userPanel, Developer.UserScreens).length === 1)
        const screens = panelsIn(userPanel, Developer.UserScreens)[0]
        verify(screens.expanded)
        compare(screens.count, "[2]")
        tryVerify(() => panelsIn(screens, Developer.UserScreen).length === 2)
        for (const screenPanel of panelsIn(screens, Developer.UserScreen))
            verify(screenPanel.expanded)
        compare(screens.x, 16)
        compare(screens.width, userPanel.width - 16)
        Pixels.save(Pixels.grab(users), "developer-view")
    }

    function test_userLinesHoldNoPassword() {
        const user = Stores.Station.user
        const userPanel = panel(userComponent, { object: user, expanded: true })
        tryVerify(() => userPanel.delegateItem !== null)
        const lines = texts(userPanel.delegateItem)
        verify(lines.includes(`name: ${user.name}`), lines)
        for (const line of lines.concat(texts(userPanel.headerItem))) {
            verify(!line.includes("password"), line)
            verify(!line.includes("gala-2024"), line)
            verify(!line.includes("$argon2"), line)
        }
    }

    function test_noUserLoggedIn() {
        const station = panel(stationComponent)
        tryVerify(() => station.delegateItem !== null)
        compare(findChild(station.delegateItem, "loggedInUser").text.indexOf("logged in user: [1] "), 0)
        fixture.logIn(0)
        compare(findChild(station.delegateItem, "loggedInUser").text, "No User Logged in")
    }

    // The fixture's application runs no engine: the list of devices on the network stays empty.
    function test_discoveryWithoutEngine() {
        const discovery = panel(discoveryComponent)
        verify(discovery.expanded)
        tryVerify(() => discovery.delegateItem !== null)
        compare(discovery.object, null)
        compare(findChild(discovery.delegateItem, "notifyDevices").count, 0)
    }

    function test_navigationPosition_data() {
        return [
            { tag: "bottom", position: Tesmir.Position.Bottom, text: "Bottom" },
            { tag: "left", position: Tesmir.Position.Left, text: "Left" },
            { tag: "outside the four", position: 9, text: "Unknown" },
        ]
    }
    function test_navigationPosition(data) {
        const screen = Stores.Station.getUserScreen(1)
        if (data.text === "Unknown")
            QmlWarnings.expectStart("Tesmir.Utils.positionToString : Unknown Position")
        screen.navigationPosition = data.position
        const screenPanel = panel(screenComponent, { object: screen })
        tryVerify(() => screenPanel.delegateItem !== null)
        compare(findChild(screenPanel.delegateItem, "navigationPosition").text, `navigationPosition: ${data.text}`)
    }
}
