// Colour blending, the elevation overlay, the derived colours of a colour theme and how a theme
// picks its colour theme.
#include "controls/ColorTheme.h"
#include "controls/TextTheme.h"
#include "controls/Theme.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>
#include <vector>

using corvalite::ColorTheme;
using corvalite::TextTheme;
using corvalite::Theme;

// Compares the colours, fonts and overlays that the theme classes compute with expected values,
// and counts the change signals on the way. Derived colours are mostly checked against
// blendedColor, which has a table of its own here, so a fault in blending shows there first. The
// last cases follow a Theme as colour and text themes are put into its slots, replaced and
// destroyed. There the order of the steps and of the declarations decides which object a slot
// holds.
class ThemesTest : public QObject {
    Q_OBJECT

private slots:
    void overlayForElevation_data()
    {
        QTest::addColumn<int>("elevation");
        QTest::addColumn<double>("overlay");
        QTest::newRow("below the table") << -3 << 0.0;
        QTest::newRow("0") << 0 << 0.0;
        QTest::newRow("1") << 1 << 0.05;
        QTest::newRow("between 4 and 6") << 5 << 0.10;
        // An elevation between two entries gets a value between theirs: 20 gives 0.155, short of
        // the 0.16 for 24. Outside the table the nearest end counts, so -3 gives 0 and 100 gives
        // 0.16.
        QTest::newRow("between 6 and 8") << 7 << 0.115;
        QTest::newRow("between 8 and 12") << 10 << 0.13;
        QTest::newRow("between 16 and 24") << 20 << 0.155;
        QTest::newRow("24") << 24 << 0.16;
        QTest::newRow("above the table") << 100 << 0.16;
    }

    void overlayForElevation()
    {
        QFETCH(int, elevation);
        QFETCH(double, overlay);
        // An absolute tolerance also works for the expected 0.0, where a relative comparison would
        // accept nothing but an exact zero.
        QVERIFY(qAbs(ColorTheme::getOverlayForElevation(elevation) - overlay) < 1e-9);
    }

    void blendedColor_data()
    {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("alpha");
        QTest::addColumn<QColor>("blended");
        // An HSV colour shows whether the result was converted: a real blend comes out as RGB,
        // while the cases that have nothing to mix must return their input with its spec
        // unchanged.
        const QColor hsv = QColor::fromHsv(120, 255, 128);
        QTest::newRow("alpha 0 keeps an invalid colour") << QColor() << QColor(Qt::white) << 0.0 << QColor();
        QTest::newRow("alpha 0 keeps an HSV colour as it is") << hsv << QColor(Qt::white) << 0.0 << hsv;
        QTest::newRow("alpha 1 gives the second as it is") << QColor(Qt::red) << hsv << 1.0 << hsv;
        QTest::newRow("a colour with itself") << hsv << hsv << 0.3 << hsv;
        QTest::newRow("half way") << QColor(0, 0, 0) << QColor(255, 255, 255) << 0.5 << QColor::fromRgbF(0.5, 0.5, 0.5);
        QTest::newRow("invalid reads as opaque black")
            << QColor() << QColor(255, 0, 0) << 0.5 << QColor::fromRgbF(0.5, 0, 0);
    }

    void blendedColor()
    {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, alpha);
        QFETCH(QColor, blended);
        const QColor result = ColorTheme::blendedColor(first, second, alpha);
        // Comparing colours covers the spec as well; checking it first makes a failure tell a
        // wrong conversion from a wrong value.
        QCOMPARE(result.spec(), blended.spec());
        QCOMPARE(result, blended);
    }

    void newThemeIsDarkWithComputedColours()
    {
        ColorTheme theme;
        QVERIFY(theme.dark());
        QCOMPARE(theme.primaryText(), QColor(Qt::white));
        QCOMPARE(theme.errorText(), QColor(0xEF, 0x53, 0x50));
        QCOMPARE(theme.toolTipText(), QColor(Qt::black));
        // "#121212" moved 8 % towards the invalid primary, which reads as opaque black.
        const QColor expected = ColorTheme::blendedColor(QColor(0x12, 0x12, 0x12), QColor(Qt::black), 0.08);
        QCOMPARE(theme.background0(), expected);
        QCOMPARE(theme.background0().name(), QColor(0x11, 0x11, 0x11).name());
        // No primary is set, so the colour derived from it stays invalid too.
        QVERIFY(!theme.primaryLight().isValid());
    }

    void lightThemeUsesItsBackgroundAsBranded()
    {
        ColorTheme theme;
        // The primary is set so that a background still tinted by it would differ from the plain
        // one expected below.
        theme.setPrimary(QColor(Qt::blue));
        theme.setDark(false);
        QCOMPARE(theme.getBrandedBackground(), theme.background());
        QCOMPARE(theme.background1(), ColorTheme::blendedColor(theme.background(), Qt::white, 0.05));
        QCOMPARE(theme.primaryText(), ColorTheme::blendedColor(theme.background(), Qt::black, 0.87));
    }

    void primaryReannouncesBackgroundOnlyWhenDark()
    {
        ColorTheme theme;
        QSignalSpy background(&theme, &ColorTheme::backgroundChanged);
        QSignalSpy secondary(&theme, &ColorTheme::secondaryTextChanged);
        // In a dark theme the primary tints the background, and the secondary text is blended over
        // that, so one change announces both.
        theme.setPrimary(QColor(Qt::red));
        QCOMPARE(background.count(), 1);
        QCOMPARE(secondary.count(), 1);
        QCOMPARE(theme.secondaryText(), ColorTheme::blendedColor(theme.getBrandedBackground(), Qt::white, 0.7));

        theme.setDark(false);
        // Switching to light may announce changes itself; clearing leaves the count to the next
        // primary alone.
        background.clear();
        secondary.clear();
        theme.setPrimary(QColor(Qt::green));
        QCOMPARE(background.count(), 0);
        // Dark again, the background takes up the primary set meanwhile and is announced once.
        theme.setDark(true);
        QCOMPARE(background.count(), 1);
    }

    void toolTipRecomputesItsText()
    {
        ColorTheme theme;
        theme.setDark(false);
        theme.setToolTip(QColor(0x32, 0x32, 0x32));
        // The text is white at 87 % over the tool tip's colour: 0x32 is 50, and 50 * 0.13 + 255 *
        // 0.87 gives about 228 per channel.
        QCOMPARE(theme.toolTipText(), ColorTheme::blendedColor(QColor(0x32, 0x32, 0x32), Qt::white, 0.87));
    }

    void resetOfARoleWritesTheDefaultFont()
    {
        TextTheme theme;
        QCOMPARE(theme.button().family(), QStringLiteral("Roboto"));
        QCOMPARE(theme.button().pixelSize(), 14);
        QCOMPARE(theme.button().capitalization(), QFont::AllUppercase);
        QCOMPARE(theme.headline1().letterSpacing(), -1.5);
        QCOMPARE(theme.headline1().weight(), int(QFont::Thin));
        // Resets through the meta-object, as QML does when a property is assigned undefined. The
        // role then holds a plain QFont and not the Roboto font it started with.
        QVERIFY(theme.metaObject()->property(theme.metaObject()->indexOfProperty("button")).reset(&theme));
        QCOMPARE(theme.button(), QFont());
    }

    void themePicksItsColourTheme()
    {
        Theme theme;
        ColorTheme dark;
        ColorTheme light;
        QSignalSpy picked(&theme, &Theme::colorThemeChanged);
        QCOMPARE(theme.colorTheme(), nullptr);
        theme.setDarkColorTheme(&dark);
        QCOMPARE(picked.count(), 1);
        QCOMPARE(theme.colorTheme(), &dark);
        // The theme is still dark, so filling the light slot does not change the picked theme and
        // sends no signal.
        theme.setLightColorTheme(&light);
        QCOMPARE(picked.count(), 1);
        theme.setDark(false);
        QCOMPARE(picked.count(), 2);
        QCOMPARE(theme.colorTheme(), &light);

        // Both slots now hold the same object. This call changes the picked theme while light is
        // active, hence the clear; the switch to dark then picks the same object and stays silent.
        theme.setLightColorTheme(&dark);
        picked.clear();
        theme.setDark(true);
        QCOMPARE(picked.count(), 0);
    }

    // A window installs its themes over the first ones and goes with them: each slot takes its
    // first object again, already when the change is told, and what it no longer holds goes
    // unnoticed. A slot left empty stays so; once its first object is gone, it is empty.
    void destroyedThemesAreForgotten()
    {
        // Declared first: the own themes go at the end of the case and are still told about.
        std::vector<ColorTheme*> told;
        Theme theme;
        ColorTheme ownDark;
        TextTheme ownText;
        // The first object put into a slot is the one it returns to later, so these calls must
        // come before those for the window's themes.
        theme.setDarkColorTheme(&ownDark);
        theme.setTextTheme(&ownText);
        // Records the picked theme at the moment of the signal, which shows that the slot already
        // holds its new object when listeners run.
        connect(&theme, &Theme::colorThemeChanged, this, [&] { told.push_back(theme.colorTheme()); });

        auto replaced = std::make_unique<ColorTheme>();
        auto windowDark = std::make_unique<ColorTheme>();
        auto windowText = std::make_unique<TextTheme>();
        auto windowLight = std::make_unique<ColorTheme>();
        theme.setDarkColorTheme(replaced.get());
        theme.setDarkColorTheme(windowDark.get());
        theme.setTextTheme(windowText.get());
        theme.setLightColorTheme(windowLight.get());
        // The dark slot has moved on to windowDark, so the end of this object must not touch it.
        replaced.reset();
        QCOMPARE(theme.darkColorTheme(), windowDark.get());
        // The setters above have filled the list; from here it holds what the destructions cause.
        told.clear();
        windowDark.reset();
        windowText.reset();
        QCOMPARE(theme.colorTheme(), &ownDark);
        QCOMPARE(told, std::vector<ColorTheme*>{&ownDark});
        QCOMPARE(theme.textTheme(), &ownText);
        QCOMPARE(theme.lightColorTheme(), windowLight.get());
        // This slot had no earlier object, so windowLight was its first and nothing remains to
        // return to.
        windowLight.reset();
        QCOMPARE(theme.lightColorTheme(), nullptr);

        theme.resetTextTheme();
        {
            TextTheme other;
            theme.setTextTheme(&other);
            // The slot is emptied before the object goes, so its destruction must not bring
            // ownText back.
            theme.resetTextTheme();
        }
        QCOMPARE(theme.textTheme(), nullptr);

        auto secondDark = std::make_unique<ColorTheme>();
        theme.setDarkColorTheme(secondDark.get());
        QCOMPARE(theme.colorTheme(), secondDark.get());
        // The slot still knows its first object after one return to it, so a second window's theme
        // is undone in the same way.
        secondDark.reset();
        QCOMPARE(theme.colorTheme(), &ownDark);
    }

    void aSlotWhoseFirstObjectWentEndsEmpty()
    {
        Theme theme;
        auto own = std::make_unique<ColorTheme>();
        auto window = std::make_unique<ColorTheme>();
        theme.setDarkColorTheme(own.get());
        theme.setDarkColorTheme(window.get());
        // The slot holds the window's theme at this point and keeps it; what is lost is the object
        // to return to, so the slot ends empty once the window's theme goes too.
        own.reset();
        QCOMPARE(theme.colorTheme(), window.get());
        window.reset();
        QCOMPARE(theme.colorTheme(), nullptr);
    }
};

QTEST_MAIN(ThemesTest)
#include "ThemesTest.moc"
