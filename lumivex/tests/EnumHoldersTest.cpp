/*
 * Checks the objects that turn enumeration values into texts for QML, together with the camera
 * driver factory. The tests get each object from its static provider and ask it for texts, both
 * for the values it knows and for values around them. One table, built by holders(), feeds the two
 * tests that apply to many enumerations, so a new enumeration is covered by adding a row. The
 * pixel colour modes are tested apart, because their values have gaps and carry a bit count as
 * well.
 */
#include "lumivex/CalibrationLayoutType.h"
#include "lumivex/CameraDriver.h"
#include "lumivex/CameraDriverFactory.h"
#include "lumivex/CameraFormat.h"
#include "lumivex/CameraRole.h"
#include "lumivex/CameraShutterMode.h"
#include "lumivex/CameraType.h"
#include "lumivex/DeviceModel.h"
#include "lumivex/ueye/BoardType.h"
#include "lumivex/ueye/ColorMode.h"
#include "lumivex/ueye/InterfaceType.h"
#include "lumivex/ueye/PixelColorMode.h"

#include <QMetaObject>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>

namespace lumivex {
namespace {

// Calls by name through the meta-object, because the rows hand out plain QObject pointers. A
// holder's toString must therefore stay invokable with one int and return a QString. If the call
// cannot be made, the expectation fails and an empty text is returned.
QString toString(QObject* holder, int value)
{
    QString text;
    EXPECT_TRUE(QMetaObject::invokeMethod(holder, "toString", Q_RETURN_ARG(QString, text), Q_ARG(int, value)));
    return text;
}

// One holder: its QML provider, the texts of its values, and the first value past its end.
struct Holder {
    const char* name;
    // A function and not a pointer, so that a test can ask twice and compare the two answers.
    std::function<QObject*()> provider;
    std::map<int, const char*> texts;
    // The texts run from 1 without a gap, so this is the highest key plus one: 4 for CameraType,
    // whose keys are 1 to 3.
    int pastTheEnd;
    // The text of value 0. ColorMode alone replaces it, with "Invalid", and still answers
    // "Unknown" for values outside its range.
    const char* zero = "Unknown";
};

std::vector<Holder> holders()
{
    return {
        {"CameraType", [] { return CameraType::setCameraType(nullptr, nullptr); },
            {{1, "Visible"}, {2, "InfraRed"}, {3, "Thermal"}}, 4},
        {"CameraFormat", [] { return CameraFormat::setCameraFormat(nullptr, nullptr); },
            {{1, "Bayer"}, {2, "Mono"}, {3, "Rgb"}, {4, "Jpeg"}}, 5},
        {"CameraRole", [] { return CameraRole::setCameraRole(nullptr, nullptr); },
            {{1, "Master"}, {2, "Slave"}, {3, "Async"}}, 4},
        {"CameraDriver", [] { return CameraDriver::setCameraDriver(nullptr, nullptr); },
            {{1, "None"}, {2, "Streamed"}, {3, "UEye"}, {4, "BosonTcp"}, {5, "BosonUdp"}, {6, "Boson"}, {7, "Zed"},
                {8, "Ossel"}},
            9},
        {"CameraShutterMode", [] { return CameraShutterMode::setCameraShutterMode(nullptr, nullptr); },
            {{1, "Rolling"}, {2, "RollingGlobalStart"}, {3, "Global"}, {4, "GlobalAlternativeTiming"}}, 5},
        {"DeviceModel", [] { return DeviceModel::setDeviceModel(nullptr, nullptr); },
            {{1, "Lumivex Virtual"}, {2, "Lumivex Beta"}, {3, "Lumivex Pro"}}, 4},
        {"BoardType", [] { return ueye::BoardType::setBoardType(nullptr, nullptr); },
            {{1, "SE"}, {2, "RE"}, {3, "ME"}, {4, "LE"}, {5, "XS"}, {6, "ML"}, {7, "XC"}, {8, "CP"}, {9, "SEP"},
                {10, "REP"}, {11, "LEET"}, {12, "TE"}, {13, "FA"}, {14, "SE_R4"}, {15, "CP_R2"}},
            16},
        {"InterfaceType", [] { return ueye::InterfaceType::setInterfaceType(nullptr, nullptr); },
            {{1, "Usb 2"}, {2, "Usb 3"}, {3, "Ethernet"}}, 4},
        {"ColorMode", [] { return ueye::ColorMode::setColorMode(nullptr, nullptr); },
            {{1, "Monochrome"}, {2, "Bayer"}, {3, "Cbycry"}, {4, "Jpeg"}}, 5, "Invalid"},
        {"CalibrationLayoutType", [] {
             // A function-local static has one address for the whole run, which the test for a
             // single instance relies on.
             static CalibrationLayoutType holder;
             return &holder;
         },
            {{1, "Rectangle"}}, 2},
    };
}

TEST(EnumHolders, NameEveryValueAndUnknownOutside)
{
    for (const auto& holder : holders()) {
        SCOPED_TRACE(holder.name);
        QObject* instance = holder.provider();
        for (const auto& [value, text] : holder.texts)
            EXPECT_EQ(toString(instance, value), text) << value;
        EXPECT_EQ(toString(instance, 0), holder.zero);
        // The two extremes would expose a range check that does arithmetic on the value before
        // comparing it.
        for (const int outside : {-1, holder.pastTheEnd, INT_MIN, INT_MAX})
            EXPECT_EQ(toString(instance, outside), "Unknown") << outside;
    }
}

TEST(EnumHolders, ProvidersHandOutOneProgramOwnedInstance)
{
    for (const auto& holder : holders()) {
        SCOPED_TRACE(holder.name);
        QObject* first = holder.provider();
        EXPECT_EQ(first, holder.provider());
        EXPECT_EQ(first->parent(), nullptr);
        // The QML engine may delete a parentless object it believes it owns, so a shared instance
        // has to be marked as owned by C++. The CalibrationLayoutType instance is made in this
        // test without that mark, hence the exception.
        if (std::string(holder.name) != "CalibrationLayoutType") {
            EXPECT_EQ(QQmlEngine::objectOwnership(first), QQmlEngine::CppOwnership);
        }
    }
}

TEST(PixelColorMode, NamesAndBitsPerPixel)
{
    auto* modes = static_cast<ueye::PixelColorMode*>(ueye::PixelColorMode::setPixelColorMode(nullptr, nullptr));
    const std::map<int, int> bits = {{0, 32}, {1, 24}, {2, 16}, {3, 16}, {6, 8}, {11, 8}, {12, 16}, {13, 16},
        {14, 16}, {23, 16}, {24, 32}, {25, 32}, {26, 16}, {27, 16}, {28, 16}, {29, 16}, {30, 48}, {31, 64},
        {33, 16}, {34, 16}, {35, 48}, {128, 32}, {129, 24}, {152, 32}, {153, 32}, {158, 48}, {159, 64}, {163, 48},
        {8320, 24}};
    for (const auto& [value, count] : bits) {
        EXPECT_EQ(modes->getBitsPerPixel(value), count) << value;
        EXPECT_NE(modes->toString(value), "Unknown") << value;
    }
    EXPECT_EQ(modes->toString(8320), "RGB8Plannar");
    EXPECT_EQ(modes->toString(0), "BGRA8Packed");
    EXPECT_EQ(modes->toString(34), "Mono10");
    // 4, 7 and 32 fall into gaps between listed values, while -1 and 8321 lie just beyond the two
    // ends. A plain check against the lowest and highest value would let the first three through.
    for (const int outside : {-1, 4, 7, 32, 8321}) {
        EXPECT_EQ(modes->getBitsPerPixel(outside), -1) << outside;
        EXPECT_EQ(modes->toString(outside), "Unknown") << outside;
    }
}

TEST(CameraDriverFactory, NoDriverOfAnyKind)
{
    EXPECT_EQ(CameraDriverFactory::factory(), CameraDriverFactory::factory());
    QObject parent;
    auto* drivers = static_cast<CameraDriver*>(CameraDriver::setCameraDriver(nullptr, nullptr));
    for (int kind = -1; kind <= 8; ++kind) {
        EXPECT_FALSE(drivers->isDriverAvailable(kind)) << kind;
        // The factory takes an unsigned kind, so -1 is tried only on the holder, whose method is
        // given the signed value.
        if (kind >= 0) {
            EXPECT_FALSE(CameraDriverFactory::isAvailable(static_cast<unsigned>(kind))) << kind;
            EXPECT_EQ(CameraDriverFactory::createDriver(static_cast<unsigned>(kind), &parent), nullptr) << kind;
        }
    }
    // A request that yields no driver must not leave a child behind on the parent it was given.
    EXPECT_TRUE(parent.children().isEmpty());
}

} // namespace
} // namespace lumivex
