// The icon and label rectangles of the four display modes, and how the item applies them to the
// icon and label items it adopts.
#include "controls/IconDescription.h"
#include "controls/IconLabelImpl.h"
#include "controls/IconLabelPositioner.h"

#include <QPointer>
#include <QtTest>

using corvalite::IconDescription;
using corvalite::IconLabelImpl;
using corvalite::IconLabelPositioner;

// Data columns need their types known to Qt's metatype system, and the declaration has to come
// before the first addColumn that names them.
Q_DECLARE_METATYPE(IconLabelPositioner::Display)
Q_DECLARE_METATYPE(Qt::Alignment)

class GeometryTest : public QObject {
    Q_OBJECT

private slots:
    void rectangles_data()
    {
        QTest::addColumn<IconLabelPositioner::Display>("display");
        QTest::addColumn<Qt::Alignment>("alignment");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QSizeF>("container");
        QTest::addColumn<QSizeF>("icon");
        QTest::addColumn<QSizeF>("label");
        QTest::addColumn<qreal>("spacing");
        QTest::addColumn<QRectF>("iconRect");
        QTest::addColumn<QRectF>("labelRect");
        QTest::addColumn<QSizeF>("implicitSize");

        const Qt::Alignment centre = Qt::AlignCenter;
        const Qt::Alignment top = Qt::AlignHCenter | Qt::AlignTop;
        const Qt::Alignment bottom = Qt::AlignHCenter | Qt::AlignBottom;
        // A size of -1 by -1 marks an item that is absent.
        const QSizeF unknown(-1, -1);
        const auto beside = IconLabelPositioner::TextBesideIcon;
        const auto under = IconLabelPositioner::TextUnderIcon;
        const QSizeF box(200, 48);
        const QSizeF icon(24, 24);
        const QSizeF label(80, 20);
        // Icon, spacing and label make 24 + 8 + 80 = 112; centred in 200 that starts at 44, so the
        // label starts at 44 + 24 + 8 = 76. Each is centred in the height of 48: (48 - 24) / 2 =
        // 12 and (48 - 20) / 2 = 14.
        QTest::newRow("beside, centred") << beside << centre << false << box << icon << label << 8.0
                                         << QRectF(44, 12, 24, 24) << QRectF(76, 14, 80, 20) << QSizeF(112, 24);
        // Mirroring swaps the order inside the same block: label at 44, icon at 44 + 80 + 8 = 132.
        QTest::newRow("beside, mirrored") << beside << centre << true << box << icon << label << 8.0
                                          << QRectF(132, 12, 24, 24) << QRectF(44, 14, 80, 20) << QSizeF(112, 24);
        // The block, as tall as the icon, goes to the edge; the label stays centred in it, 2 below
        // its top.
        QTest::newRow("beside, top") << beside << top << false << box << icon << label << 8.0
                                     << QRectF(44, 0, 24, 24) << QRectF(76, 2, 80, 20) << QSizeF(112, 24);
        QTest::newRow("beside, bottom") << beside << bottom << false << box << icon << label << 8.0
                                        << QRectF(44, 24, 24, 24) << QRectF(76, 26, 80, 20) << QSizeF(112, 24);
        // The spacing goes, yet the -1 still counts as a width: 100 - 1 = 99 in total, and (200 -
        // 99) / 2 = 50.5 for the icon. The label follows at 50.5 - 1 = 49.5.
        QTest::newRow("beside, no icon drops the spacing")
            << beside << centre << false << QSizeF(200, 40) << unknown << QSizeF(100, 20) << 8.0
            << QRectF(50.5, 20.5, -1, -1) << QRectF(49.5, 10, 100, 20) << QSizeF(99, 20);
        // Stacked, the heights add up: 24 + 4 + 16 = 44, so the block starts at (100 - 44) / 2 =
        // 28 and the label at 28 + 24 + 4 = 56.
        QTest::newRow("under, centred") << under << centre << false << QSizeF(100, 100) << icon << QSizeF(60, 16) << 4.0
                                        << QRectF(38, 28, 24, 24) << QRectF(20, 56, 60, 16) << QSizeF(60, 44);
        QTest::newRow("under, mirrored") << under << centre << true << QSizeF(100, 100) << icon << QSizeF(60, 16) << 4.0
                                         << QRectF(38, 48, 24, 24) << QRectF(20, 28, 60, 16) << QSizeF(60, 44);
        QTest::newRow("icon only ignores spacing and mirroring")
            << IconLabelPositioner::IconOnly << (Qt::AlignRight | Qt::AlignBottom) << true << QSizeF(100, 50) << icon
            << label << 8.0 << QRectF(76, 26, 24, 24) << QRectF() << icon;
        // The label is cut to the box's width of 50 and so starts at 0 despite right alignment,
        // while the implicit size keeps the full 80.
        QTest::newRow("text only, wider than the box")
            << IconLabelPositioner::TextOnly << Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter) << true
            << QSizeF(50, 40) << icon << label << 8.0 << QRectF() << QRectF(0, 10, 50, 20) << label;
        QTest::newRow("left wins over right")
            << IconLabelPositioner::IconOnly << Qt::Alignment(Qt::AlignLeft | Qt::AlignRight | Qt::AlignTop) << false
            << QSizeF(100, 50) << icon << label << 0.0 << QRectF(0, 0, 24, 24) << QRectF() << icon;
        QTest::newRow("no horizontal flag places at 0")
            << IconLabelPositioner::IconOnly << Qt::Alignment(Qt::AlignTop) << false << QSizeF(100, 50) << icon
            << label << 0.0 << QRectF(0, 0, 24, 24) << QRectF() << icon;
    }

    void rectangles()
    {
        QFETCH(IconLabelPositioner::Display, display);
        QFETCH(Qt::Alignment, alignment);
        QFETCH(bool, mirrored);
        QFETCH(QSizeF, container);
        QFETCH(QSizeF, icon);
        QFETCH(QSizeF, label);
        QFETCH(qreal, spacing);
        IconLabelPositioner positioner;
        positioner.setHorizontalAlignment(alignment & Qt::AlignHorizontal_Mask);
        positioner.setVerticalAlignment(alignment & Qt::AlignVertical_Mask);
        positioner.setDisplay(display);
        positioner.setMirrored(mirrored);
        positioner.setSpacing(spacing);
        positioner.setIconImplicitSize(icon);
        positioner.setLabelImplicitSize(label);
        positioner.setContainerSize(container);
        QTEST(positioner.iconRect(), "iconRect");
        QTEST(positioner.labelRect(), "labelRect");
        QTEST(positioner.implicitSize(), "implicitSize");
    }

    void underWithoutIconKeepsThePreviousRectangles()
    {
        IconLabelPositioner positioner;
        positioner.setDisplay(IconLabelPositioner::TextUnderIcon);
        positioner.setContainerSize({ 100, 100 });
        positioner.setLabelImplicitSize({ 60, 16 });
        positioner.setIconImplicitSize({ 24, 24 });
        const QRectF before = positioner.labelRect();
        // In this mode an absent icon leaves the label's rectangle as last computed instead of
        // placing the label alone.
        positioner.setIconImplicitSize({ -1, -1 });
        QCOMPARE(positioner.labelRect(), before);
    }

    // A wrapping label grows taller once it gets the narrower width: the size that change gives
    // holds, not the one computed before it.
    void aLabelThatWrapsAtItsWidthGivesItsNewHeight()
    {
        IconLabelPositioner positioner;
        positioner.setDisplay(IconLabelPositioner::TextBesideIcon);
        positioner.setSpacing(8);
        positioner.setIconImplicitSize({ 40, 40 });
        // Stands in for a wrapping label: the box leaves 248 - 40 - 8 = 200 of the 300 it wants,
        // so the handler reports a new height from inside the signal, while the positioner's own
        // setter is still running. The outer call must not put its older result over the nested
        // one: width 40 + 8 + 300 = 348, height 56.
        QObject::connect(&positioner, &IconLabelPositioner::labelRectChanged, [&] {
            if (positioner.labelRect().width() < 300)
                positioner.setLabelImplicitSize({ 300, 56 });
        });
        positioner.setContainerSize({ 248, 40 });
        positioner.setLabelImplicitSize({ 300, 36 });
        QCOMPARE(positioner.implicitSize(), QSizeF(348, 56));
        QCOMPARE(positioner.labelRect().height(), 56.0);
    }

    void itemAppliesTheRectanglesOnceComplete()
    {
        IconLabelImpl item;
        QQuickItem icon;
        QQuickItem label;
        label.setImplicitWidth(80);
        label.setImplicitHeight(20);
        // An explicit height, which the item must leave alone: 33 is still there after layout,
        // while y is 14, from the implicit height of 20.
        label.setHeight(33);
        // In QML the engine makes these calls; the reference reaches them through the interface,
        // where they are public.
        QQmlParserStatus& building = item;
        building.classBegin();
        item.setIconItem(&icon);
        item.setLabelItem(&label);
        item.icon()->setSource(QUrl(QStringLiteral("qrc:/Corvalite/Icons/rocket.svg")));
        item.setDisplay(IconLabelPositioner::TextBesideIcon);
        item.setSpacing(8);
        item.setSize({ 200, 48 });
        QCOMPARE(icon.position(), QPointF());
        building.componentComplete();

        QCOMPARE(icon.parentItem(), &item);
        QCOMPARE(QRectF(icon.position(), icon.size()), QRectF(44, 12, 24, 24));
        QCOMPARE(label.position(), QPointF(76, 14));
        QCOMPARE(label.width(), 80.0);
        QCOMPARE(label.height(), 33.0);
        QCOMPARE(item.implicitWidth(), 112.0);

        // The label grows by 20, so 112 becomes 132: the item follows its implicit size after
        // completion too.
        label.setImplicitWidth(100);
        QCOMPARE(item.implicitWidth(), 132.0);
        item.setDisplay(IconLabelPositioner::TextOnly);
        QVERIFY(!icon.isVisible());
        // The hidden item is passed on as absent, so it takes no room.
        QCOMPARE(item.positioner().iconImplicitSize(), QSizeF(-1, -1));
        item.setDisplay(IconLabelPositioner::IconOnly);
        QVERIFY(!label.isVisible());
        QCOMPARE(item.positioner().labelImplicitSize(), QSizeF(-1, -1));
        // Locals are destroyed in reverse order, the label and icon before the item, so it lets go
        // of them first.
        item.setIconItem(nullptr);
        item.setLabelItem(nullptr);
    }

    void replacingTheIconDeletesOnlyTheItemsOwn()
    {
        IconLabelImpl item;
        QPointer<IconDescription> own = item.icon();
        IconDescription other;
        item.setIcon(&other);
        item.setIcon(nullptr);
        // No event loop runs here, so pending deleteLater calls are carried out by hand. The
        // item's own description is gone then; the one set from outside lives on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(own.isNull());
        QCOMPARE(other.width(), 24);
    }
};

QTEST_MAIN(GeometryTest)
#include "GeometryTest.moc"
