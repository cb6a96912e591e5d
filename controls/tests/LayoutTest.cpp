// Breakpoints, column counts and block sizes of the responsive grid, and what re-evaluates it.
#include "controls/Corvalite.h"
#include "controls/Layout.h"
#include "controls/LayoutAttached.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

using corvalite::Layout;

// Feeds a layout widths, paddings, spacings and fills, and compares the item sizes, block type and
// column count that come out. Cases about the numbers alone use a bare layout; those that size
// items build a Grid, whose QML container supplies the children. The two _data methods fill the
// tables from which QtTest runs breakpoints and blockSizes once per row. Other cases change one
// input after another on the same layout, so the order of their setter calls matters.
class LayoutTest : public QObject {
    Q_OBJECT

private:
    // Items of a container made by QML (whose list properties the layout reads), sized by a layout
    // over the container's children.
    struct Grid {
        // Members are destroyed in reverse order of declaration: first the layout, then the
        // container with its items, and last the engine that made them.
        QQmlEngine engine;
        std::unique_ptr<QQuickItem> container;
        Layout layout;

        explicit Grid(int count)
        {
            QQmlComponent component(&engine);
            const QByteArray item = "Item { implicitWidth: 10; implicitHeight: 10 }";
            component.setData("import QtQuick 2.15\nItem {" + item.repeated(count) + "}", QUrl());
            container.reset(qobject_cast<QQuickItem*>(component.create()));
            layout.setItems(QQmlListReference(container.get(), "children", &engine));
            // Lets events that are already queued run before a test starts to change sizes.
            QCoreApplication::processEvents();
        }
        // The index must be below the count given to the constructor.
        QQuickItem& item(int i) { return *container->childItems().at(i); }
        // Qt creates the attached object on the first call for an item, so an item not asked for
        // here has no fills set by the test.
        corvalite::LayoutAttached* fills(int i)
        {
            return qobject_cast<corvalite::LayoutAttached*>(qmlAttachedPropertiesObject<Layout>(&item(i)));
        }
    };

private slots:
    // The attached fills need the type registered.
    void initTestCase() { corvalite::registerQmlTypes(); }

    void breakpoints_data()
    {
        QTest::addColumn<double>("extent");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("columns");
        QTest::newRow("1280") << 1280.0 << int(Layout::ExtraLarge) << 12;
        QTest::newRow("1279") << 1279.0 << int(Layout::Large) << 12;
        QTest::newRow("960") << 960.0 << int(Layout::Large) << 12;
        QTest::newRow("700") << 700.0 << int(Layout::Medium) << 8;
        QTest::newRow("360") << 360.0 << int(Layout::Small) << 4;
        // A fraction below the limit already gives the smaller type; the extent is not rounded up
        // to 360.
        QTest::newRow("359.9") << 359.9 << int(Layout::ExtraSmall) << 4;
        // NaN is not greater than or equal to any limit, so it has to end in the smallest type.
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << int(Layout::ExtraSmall) << 4;
    }

    void breakpoints()
    {
        QFETCH(double, extent);
        Layout layout;
        layout.setWidth(extent);
        QTEST(layout.type(), "type");
        QTEST(layout.columns(), "columns");
    }

    void blockSizes_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("padding");
        QTest::addColumn<int>("fill");
        QTest::addColumn<double>("size");
        // 952 remains between the paddings; less 11 gaps of 16 that leaves 776 / 12 = 64.67 per
        // column. Half takes 6 columns and the 5 gaps between them, 388 + 80 = 468. Flooring the
        // column first would give 464.
        QTest::newRow("12 columns, half") << 1000.0 << 24.0 << int(Layout::FillHalf) << 468.0;
        QTest::newRow("12 columns, quarter") << 1000.0 << 24.0 << int(Layout::FillQuarter) << 226.0;
        QTest::newRow("8 columns, half") << 700.0 << 16.0 << int(Layout::FillHalf) << 326.0;
        // A column is (668 - 7 * 16) / 8 = 69.5 wide. A third of 8 columns becomes 3 whole ones
        // with 2 gaps, 240.5, which is floored to 240.
        QTest::newRow("8 columns, third") << 700.0 << 16.0 << int(Layout::FillThird) << 240.0;
        QTest::newRow("fill 0") << 1000.0 << 24.0 << 0 << 0.0;
        QTest::newRow("a negative fill is no share") << 1000.0 << 24.0 << -5 << 0.0;
        QTest::newRow("a fill above 12 is the whole extent") << 1000.0 << 24.0 << 40 << 952.0;
    }

    void blockSizes()
    {
        QFETCH(double, width);
        QFETCH(double, padding);
        QFETCH(int, fill);
        Grid grid(1);
        // The rows use widths of 1000 (Large) and 700 (Medium), so the fill is set for both types.
        grid.fills(0)->setLarge(fill);
        grid.fills(0)->setMedium(fill);
        grid.layout.setSpacing(16);
        grid.layout.setLeftPadding(padding);
        grid.layout.setRightPadding(padding);
        grid.layout.setWidth(width);
        QTEST(grid.item(0).width(), "size");
    }

    void itemsWithoutFillsTakeTheBreakpointsDefault()
    {
        Grid grid(2);
        grid.layout.setSpacing(16);
        grid.layout.setLeftPadding(24);
        grid.layout.setRightPadding(24);
        grid.layout.setWidth(1400);
        // 1176 / 12 = 98, a single column at ExtraLarge. At 300 the type is ExtraSmall, and the
        // item takes the whole 252 between the paddings.
        QCOMPARE(grid.item(0).width(), std::floor((1400.0 - 48 - 11 * 16) / 12));
        grid.layout.setWidth(300);
        QCOMPARE(grid.item(1).width(), 300.0 - 48);
    }

    void onlyTheFlowsExtentReevaluates()
    {
        Grid grid(1);
        grid.layout.setWidth(1000);
        const double width = grid.item(0).width();
        // This width is a marker: it lasts as long as the layout does not size the item again.
        grid.item(0).setWidth(5);
        grid.layout.setHeight(300);
        grid.layout.setTopPadding(3);
        QCOMPARE(grid.item(0).width(), 5.0);
        // One pixel more evaluates again but gives the old width: 1000 / 12 = 83.3 and 1001 / 12 =
        // 83.4 per column differ only in the part that is floored away.
        grid.layout.setWidth(1001);
        QCOMPARE(grid.item(0).width(), width);
    }

    void switchingTheFlowGivesWidthsBack()
    {
        Grid grid(1);
        grid.layout.setWidth(1000);
        grid.layout.setHeight(700);
        QVERIFY(grid.item(0).width() != 10.0);
        // From here the height of 700 is the extent: Medium with 8 columns. The default block of 2
        // columns is 87.5 * 2 = 175 high, as no spacing is set, and the width returns to the
        // implicit 10.
        grid.layout.setFlow(1);
        QCOMPARE(grid.item(0).width(), 10.0);
        QCOMPARE(grid.layout.columns(), 8);
        QCOMPARE(grid.item(0).height(), std::floor((700.0 - 7 * 0) / 8 * 2));
    }

    void pinnedColumns()
    {
        Layout layout;
        layout.setWidth(1000);
        QVERIFY(!layout.setUserColumns(0));
        QVERIFY(!layout.setUserColumns(-3));
        // The width of 1000 gives 12 columns anyway, so the call reports no change and must not
        // pin them: the next width still brings 8.
        QVERIFY(!layout.setUserColumns(12));
        layout.setWidth(700);
        QCOMPARE(layout.columns(), 8);
        QVERIFY(layout.setUserColumns(6));
        layout.setWidth(300);
        QCOMPARE(layout.columns(), 6);
        layout.resetUserColumns();
        QCOMPARE(layout.columns(), 4);
    }

    void emptyItemsStillEvaluate()
    {
        Layout layout;
        layout.setWidth(400);
        layout.forceUpdate();
        QCOMPARE(layout.type(), int(Layout::Small));
        QCOMPARE(layout.columns(), 4);
    }

    void replacingItemsReleasesTheOldOnes()
    {
        Grid grid(1);
        grid.layout.setWidth(1000);
        QVERIFY(grid.item(0).width() != 10.0);
        QQuickItem other;
        // The new container has no children, so the old item gets its implicit width back because
        // the layout lets go of it, not because something else is sized.
        grid.layout.setItems(QQmlListReference(&other, "children", &grid.engine));
        QCOMPARE(grid.item(0).width(), 10.0);
    }
};

QTEST_MAIN(LayoutTest)
#include "LayoutTest.moc"
