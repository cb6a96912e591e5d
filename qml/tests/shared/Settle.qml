import QtQml 2.15

// Lays out what a view holds, as the window does before it draws, without waiting for a frame:
// waiting for one (waitForRendering) races with the render thread that reports it.
QtObject {
    // Every item under `item` of the test case `test` polished; returns `item`.
    function laidOut(test, item) {
        test.waitForItemPolished(item)
        for (let i = 0; i < item.children.length; ++i)
            laidOut(test, item.children[i])
        return item
    }
}
