#include "lumivex/Camera.h"
#include "lumivex/net/RecycledFrame.h"
#include "lumivex/tests/CameraProperties.h"
#include "lumivex/tests/TestSupport.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace lumivex {
namespace {

using test::metaProperty;

using test::Property;
using test::UNMARKED;

using test::NaN;

void expectDefault(const Camera& camera, const Property& p)
{
    const QVariant value = camera.property(p.name);
    if (p.defaultValue.isValid())
        EXPECT_EQ(value, p.defaultValue) << p.name;
    else
        EXPECT_TRUE(value.value<QImage>().isNull()) << p.name;
}

TEST(CameraState, EveryPropertyHasItsDefaultGroupAccessAndReset)
{
    for (const Property& p : test::cameraProperties()) {
        SCOPED_TRACE(p.name);
        Camera camera;
        const QMetaProperty meta = metaProperty(camera, p.name);
        ASSERT_TRUE(meta.isValid());
        expectDefault(camera, p);
        EXPECT_EQ(meta.isWritable(), p.writable);
        EXPECT_EQ(meta.isResettable(), p.writable);
        test::expectSetter(camera, camera, {p.name, [&] { return p.setOther(camera); }, p.group});
        EXPECT_NE(camera.property(p.name), p.defaultValue);
        if (!p.writable)
            continue;
        QSignalSpy spy(&camera, QByteArray("2" + meta.notifySignal().methodSignature()).constData());
        camera.resetReplicatedAttributesChanged();
        ASSERT_TRUE(meta.reset(&camera));
        expectDefault(camera, p);
        EXPECT_EQ(spy.count(), 1);
        EXPECT_EQ(camera.replicatedAttributesChanged(), p.group == UNMARKED ? 0u : std::uint64_t{1} << p.group);
        meta.reset(&camera);
        EXPECT_EQ(spy.count(), 1) << "a reset at the default emits nothing";
    }
}

TEST(CameraState, AFreshCameraIsEmptyAndUnmarked)
{
    Camera camera;
    EXPECT_FALSE(camera.maskValid());
    EXPECT_FALSE(camera.frameValid());
    EXPECT_FALSE(camera.depthMapValid());
    EXPECT_EQ(camera.cameraId(), 0);
    EXPECT_EQ(camera.replicatedAttributesChanged(), 0u);
    EXPECT_FALSE(camera.assignCameraId(7));
    EXPECT_EQ(camera.cameraId(), 0);
}

TEST(CameraState, NaNIsAChangeEveryTime)
{
    Camera camera;
    const test::SetterCase cases[] = {
        {"temperature", [&] { return camera.setTemperature(float(NaN)); }, 0, true},
        {"clock", [&] { return camera.setClock(float(NaN)); }, 5, true},
        {"agcLowerBound", [&] { return camera.setAgcLowerBound(float(NaN)); }, 11, true},
        {"intrinsicDistortionK1", [&] { return camera.setIntrinsicDistortionK1(NaN); }, 12, true},
        {"intrinsicWidth", [&] { return camera.setIntrinsicWidth(NaN); }, 12, true},
        {"extrinsicPosition", [&] { return camera.setExtrinsicPositionInternal({0, NaN, 0}); }, 13, true},
        {"intrinsicOpticFocal", [&] { return camera.setIntrinsicOpticFocalInternal({NaN, 1}); }, 12, true},
    };
    for (const auto& c : cases)
        test::expectSetter(camera, camera, c);
}

TEST(CameraState, QmlVectorsAreSinglePrecisionAndInternalOnesKeepDoubles)
{
    Camera camera;
    QSignalSpy focal(&camera, &ICamera::intrinsicOpticFocalChanged);
    camera.setIntrinsicOpticFocal(QVector2D(1.5f, 2.5f));
    ASSERT_EQ(focal.count(), 1);
    EXPECT_EQ(focal.at(0).at(0).value<QVector3D>(), QVector3D(1.5f, 2.5f, 0));

    ASSERT_TRUE(camera.setProperty("intrinsicPosition", QVector3D(0.1f, 0.2f, 0.3f)));
    const std::array<double, 3> widened{double(0.1f), double(0.2f), double(0.3f)};
    EXPECT_EQ(camera.intrinsicPositionInternal(), widened);
    EXPECT_NE(camera.intrinsicPositionInternal()[0], 0.1);
    EXPECT_TRUE(camera.setIntrinsicPositionInternal({0.1, 0.2, 0.3}));
    EXPECT_EQ(camera.intrinsicPositionInternal(), (std::array<double, 3>{0.1, 0.2, 0.3}));
    EXPECT_FALSE(camera.setIntrinsicPositionInternal({0.1, 0.2, 0.3}));
    EXPECT_EQ(camera.intrinsicPosition(), QVector3D(0.1f, 0.2f, 0.3f));
}

TEST(CameraState, DerivedFlagsFollowWhatTheyDeriveFrom)
{
    Camera camera;
    QSignalSpy depth(&camera, &ICamera::depthMapChanged);
    const auto map = std::make_shared<net::RecycledFrame>(0);
    EXPECT_TRUE(camera.setDepthMap(map));
    EXPECT_TRUE(camera.depthMapValid());
    EXPECT_FALSE(camera.setDepthMap(map));
    EXPECT_TRUE(camera.setDepthMap({}));
    EXPECT_FALSE(camera.depthMapValid());
    ASSERT_EQ(depth.count(), 2);
    EXPECT_EQ(depth.at(1).at(0).value<net::SharedFrame>(), nullptr);

    camera.setMask(QImage(4, 4, QImage::Format_Grayscale8));
    EXPECT_TRUE(camera.maskValid());
    camera.resetMask();
    EXPECT_FALSE(camera.maskValid());
}

} // namespace
} // namespace lumivex
