import QtQuick 2.15
import QtQuick.Templates 2.15 as T
import QtTest 1.15
import Corvalite 1.0 as C
import TesmirTesting 1.0

// Tab bars: the highlight of the current tab, footer bars, tabs made from a model, the Lato tabs.
TestCase {
    name: "Tabs"
    when: windowShown
    visible: true
    width: 2100
    height: 600

    Component {
        id: tabBar
        C.TabBar {
            width: 400
            C.TabButton { text: "One" }
            C.TabButton { text: "Two" }
        }
    }
    Component {
        id: footerPage
        T.Page {
            width: 400
            height: 200
            footer: C.TabBar {
                C.TabButton { text: "One" }
                C.TabButton { text: "Two" }
            }
        }
    }
    Component {
        id: fixedBar
        C.FixedTabBar {
            width: 400
            model: [{ text: "A", source: C.Icons.rocket }, { text: "B" }, { text: "C" }, { source: C.Icons.rocket }]
        }
    }
    Component {
        id: scrollableBar
        C.ScrollableTabBar {
            model: ListModel {
                ListElement { text: "One" }
                ListElement { text: "Two" }
                ListElement { text: "Three" }
            }
        }
    }
    Component {
        id: clusteredBar
        C.ClusteredTabBar {
            model: [{ text: "Short" }, { text: "A much longer tab" }]
        }
    }
    Component {
        id: latoBar
        C.LatoTabBar {
            C.LatoTabButton { text: "Live" }
            C.LatoTabButton { text: "Areas" }
        }
    }

    function cleanup() {
        C.Style.theme = C.Style.Theme.Dark
    }

    function highlightOf(bar) { return bar.contentItem.highlightItem }

    function test_highlightUnderTheCurrentTab() {
        const bar = createTemporaryObject(tabBar, this)
        compare(bar.spacing, 1)
        compare(bar.elevation, 0)
        verify(!bar.background.layer.enabled)
        bar.currentIndex = 1
        const tab = bar.itemAt(1)
        tryCompare(highlightOf(bar), "x", tab.x)
        compare(highlightOf(bar).width, tab.width)
        const line = highlightOf(bar).children[0]
        compare(line.height, 2)
        compare(line.y, highlightOf(bar).height - 2)
        compare(line.color, C.Style.accentColor)
        verify(tab.checked)
        compare(tab.foregroundColor, C.Style.buttonAccentColor)
        compare(bar.itemAt(0).foregroundColor, C.Style.primaryTextColor())
        bar.enabled = false
        verify(!highlightOf(bar).visible)
    }

    function test_footerBarIsRaisedAndHighlightsOnTop() {
        const page = createTemporaryObject(footerPage, this)
        const bar = page.footer
        compare(bar.position, T.TabBar.Footer)
        compare(bar.elevation, 10)
        verify(bar.background.layer.enabled)
        compare(highlightOf(bar).children[0].y, 0)
    }

    function test_primaryBarAccent() {
        const bar = createTemporaryObject(tabBar, this, { onPrimary: true })
        compare(bar.backgroundColor, C.Style.primaryColor)
        verify(bar.highlighted)
        compare(bar.accentColor, C.Style.accentColor)
        C.Style.theme = C.Style.Theme.Light
        verify(!bar.highlighted)
        compare(bar.accentColor, C.Style.primaryTextColorReversed())
    }

    function test_tabButtonMetrics() {
        const bar = createTemporaryObject(tabBar, this)
        const tab = bar.itemAt(0)
        compare(tab.leftPadding, 16)
        compare(tab.topPadding, 12)
        compare(tab.implicitHeight, 48)
        tab.icon.source = C.Icons.rocket
        compare(tab.leftPadding, 12)
        compare(tab.rightPadding, 16)
        C.Style.dense = true
        compare(tab.leftPadding, 6)
        compare(tab.background.implicitWidth, 70)
        C.Style.dense = false
    }

    function test_fixedBarSharesItsWidth() {
        const bar = createTemporaryObject(fixedBar, this)
        compare(bar.count, 4)
        for (let i = 0; i < 4; ++i)
            compare(bar.itemAt(i).width, 100)
        compare(bar.itemAt(0).text, "A")
        compare(bar.itemAt(0).icon.source, C.Icons.rocket)
        compare(bar.itemAt(1).icon.source, "")
        compare(bar.itemAt(3).text, "")
        compare(bar.itemAt(0).display, T.AbstractButton.TextUnderIcon)
        bar.onPrimary = true
        verify(bar.itemAt(2).onPrimary)
    }

    function test_scrollableBarTabWidths_data() {
        return [
            { tag: "narrow", width: 300, tab: 127 },
            { tag: "middle", width: 1000, tab: 200 },
            { tag: "wide", width: 2000, tab: 360 }
        ]
    }

    function test_scrollableBarTabWidths(data) {
        const bar = createTemporaryObject(scrollableBar, this, { width: data.width })
        compare(bar.itemAt(0).width, data.tab)
        compare(bar.itemAt(2).text, "Three")
        compare(bar.leftPadding, 52)
        compare(bar.itemAt(0).display, T.AbstractButton.TextOnly)
        compare(bar.contentItem.contentWidth > bar.contentItem.width, data.width === 300)
    }

    function test_clusteredBarTakesItsTabsWidth() {
        const bar = createTemporaryObject(clusteredBar, this)
        const first = bar.itemAt(0)
        const second = bar.itemAt(1)
        verify(second.width > first.width)
        compare(first.width, first.implicitWidth)
        tryCompare(bar, "width", first.width + second.width + bar.spacing)
    }

    function test_latoTabs() {
        const bar = createTemporaryObject(latoBar, this)
        const current = bar.itemAt(0)
        const other = bar.itemAt(1)
        compare(current.font.family, "Lato")
        compare(current.font.pixelSize, 16)
        verify(current.highlighted)
        verify(!other.highlighted)
        compare(String(other.contentItem.color), String(C.Style.secondaryTextColor()))
        compare(String(current.contentItem.color), String(C.Style.primaryTextColor()))
        // The current tab's underline spans its text area, half of it (3 px) showing.
        const underline = current.indicator
        tryCompare(underline, "width", current.width - current.leftPadding - current.rightPadding)
        compare(underline.height, 6)
        compare(underline.y, current.height - 3)
        compare(other.indicator.width, 0)
        mouseMove(other, other.width / 2, other.height / 2)
        tryCompare(other.indicator, "width", 24)
        compare(String(other.contentItem.color), String(C.Style.primaryTextColor()))
        mouseClick(other)
        verify(other.highlighted)
        tryCompare(other.indicator, "width", other.width - other.leftPadding - other.rightPadding)
        mouseMove(bar, 0, bar.height + 20)
        tryCompare(current.indicator, "width", 0)
    }

    function test_latoUnderlinePixels() {
        const bar = createTemporaryObject(latoBar, this)
        const current = bar.itemAt(0)
        mouseMove(bar, 0, bar.height + 20)
        tryCompare(current.indicator, "width", current.width - 32)
        const image = Pixels.grab(current)
        const accent = C.Style.accentColor
        verify(Pixels.near(Pixels.at(image, current.width / 2, current.height - 2), accent, 8))
        verify(!Pixels.near(Pixels.at(image, current.width / 2, current.height - 5), accent, 8))
        verify(!Pixels.near(Pixels.at(image, 4, current.height - 2), accent, 8))
    }
}
