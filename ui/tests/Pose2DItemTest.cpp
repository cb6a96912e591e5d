/*
 * Draws poses in a real 400×300 window and checks both the vertices left in the scene graph and
 * the pixels that come out. The fixture lays a red item over the window and fills a pose of three
 * keypoints; a test then attaches the pose and, where joints matter, a keypoint model built from
 * names. Vertices and write flags describe the last scene-graph update, so a change needs a grab()
 * before they are read.
 */
#include "ui/Pose2DItem.h"
#include "ui/tests/SceneTest.h"

#include <QSignalSpy>

#include <memory>

namespace tesmir {
namespace {

using test::RED;

// Joints name their ends by text, so a test can ask for one that matches no keypoint, or list a
// name twice. The returned unique_ptr owns the model; the item is given a plain pointer.
std::unique_ptr<KeypointModel> skeleton(const QStringList& names, const std::vector<std::pair<QString, QString>>& joints)
{
    auto model = std::make_unique<KeypointModel>();
    for (const QString& name : names) {
        auto* entry = new KeypointInfoModelEntry;
        entry->setName(name);
        model->infoModel()->append(entry);
    }
    for (const auto& [from, to] : joints) {
        auto* joint = new KeypointJointModelEntry;
        joint->setFromKeypoint(from);
        joint->setToKeypoint(to);
        joint->setColor(Qt::blue);
        model->jointModel()->append(joint);
    }
    return model;
}

class Pose2DItemTest : public test::SceneTest {
protected:
    void SetUp() override
    {
        test::SceneTest::SetUp();
        place(item);
        item.setColor(Qt::red);
        // Positions are fractions of the item's size: 0.9 × 400 = 360 and 0.9 × 300 = 270, so the
        // points land on (40, 30), (360, 30) and (200, 270).
        pose.setPose({{0.1f, 0.1f}, {0.9f, 0.1f}, {0.5f, 0.9f}}, {1, 1, 1});
    }

    test::Recorded<Pose2DItem> item;
    Pose2DModel pose;
};

TEST_F(Pose2DItemTest, DrawsOneLinePerJointInItsOwnColour)
{
    const auto keypoints = skeleton({"head", "hand", "foot"}, {{"head", "hand"}, {"hand", "foot"}});
    item.setKeypointModel(keypoints.get());
    item.setPose2DModel(&pose);
    const QImage frame = grab();
    EXPECT_EQ(item.vertices, (std::vector<QPointF>{{40, 30}, {360, 30}, {360, 30}, {200, 270}}));
    EXPECT_TRUE(colourNear(frame, 200, 30, RED)) << "joints take the item's colour, not their own";
    // (280, 150) is the middle of hand to foot. (120, 150) below is the middle of the undrawn foot
    // to head, read with radius 0 because one black neighbour would otherwise be enough to pass.
    EXPECT_TRUE(colourNear(frame, 280, 150, RED));
    EXPECT_TRUE(colourNear(frame, 120, 150, qRgb(0, 0, 0), 0)) << "no joint from foot to head";

    pose.setKeypoints({{0.5f, 0.5f}, {0.5f, 0.1f}, {0.1f, 0.5f}});
    grab();
    EXPECT_EQ(item.vertices, (std::vector<QPointF>{{200, 150}, {200, 30}, {200, 30}, {40, 150}}));
}

TEST_F(Pose2DItemTest, DrawsADotOnEveryKeypointWithOrWithoutJoints)
{
    item.setPose2DModel(&pose);
    EXPECT_TRUE(item.dots().isEmpty()) << "no dots at width 0";
    item.setKeypointWidth(10);
    QImage frame = grab();
    EXPECT_EQ(item.dots(), (QVector<QVector2D>{{40, 30}, {360, 30}, {200, 270}}));
    EXPECT_TRUE(item.vertices.empty()) << "no keypoint model, no joints";
    // Width 10 means radius 5: (44, 30) lies 4 pixels from its centre and is red, (47, 30) lies 7
    // away and is black.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{40, 30}, {360, 30}, {200, 270}, {44, 30}})
        EXPECT_TRUE(colourNear(frame, x, y, RED, 0)) << x << " " << y;
    EXPECT_TRUE(colourNear(frame, 47, 30, qRgb(0, 0, 0), 0)) << "a dot ends at its radius";

    pose.setKeypoints({{0.5f, 0.5f}, {0.25f, 0.25f}});
    item.setColor(Qt::green);
    frame = grab();
    EXPECT_TRUE(colourNear(frame, 200, 150, qRgb(0, 255, 0), 0));
    EXPECT_TRUE(colourNear(frame, 100, 75, qRgb(0, 255, 0), 0));
    EXPECT_TRUE(colourNear(frame, 40, 30, qRgb(0, 0, 0), 0)) << "the former dots are gone";
    item.setKeypointWidth(0);
    frame = grab();
    EXPECT_TRUE(colourNear(frame, 200, 150, qRgb(0, 0, 0), 0));
}

TEST_F(Pose2DItemTest, LeavesOutBadJointsAndSaysSoOncePerModel)
{
    // The same pair twice draws twice; a repeated name takes its first index.
    const auto keypoints = skeleton({"head", "hand", "head", "foot"},
        {{"head", "hand"}, {"hand", "tail"}, {"hand", "head"}, {"head", "hand"}});
    item.setPose2DModel(&pose);
    item.setKeypointModel(keypoints.get());
    grab();
    // The joint to "tail" is dropped, which leaves 3 × 2 = 6 vertices. The second survivor runs
    // from hand to head and ends at (40, 30), index 0; the later "head" at index 2 would have
    // given (200, 270).
    EXPECT_EQ(item.vertices.size(), 6u);
    EXPECT_EQ(item.vertices[2], QPointF(360, 30));
    EXPECT_EQ(item.vertices[3], QPointF(40, 30));
    EXPECT_EQ(takeWarnings(), (std::vector<std::string>{"Invalid joint \"hand\" \"tail\""}));
    for (int step = 0; step < 3; ++step) {
        pose.setKeypoints({{0.2f, 0.2f * float(step)}, {0.3f, 0.3f}, {0.4f, 0.4f}});
        grab();
    }
    EXPECT_TRUE(takeWarnings().empty()) << "told once, not at every update";

    // A keypoint beyond the pose ("foot" is the fourth of three).
    const auto longer = skeleton({"head", "hand", "knee", "foot"}, {{"head", "foot"}, {"head", "hand"}});
    item.setKeypointModel(longer.get());
    grab();
    EXPECT_EQ(takeWarnings(), (std::vector<std::string>{"Invalid joint indexes 0 3"}));
    EXPECT_EQ(item.vertices.size(), 2u);
    // Still three keypoints, so index 3 stays out of reach, yet the warning isn't repeated for the
    // same model.
    pose.setKeypoints({{0.2f, 0.2f}, {0.3f, 0.3f}, {0.4f, 0.4f}});
    grab();
    EXPECT_TRUE(takeWarnings().empty());

    item.setKeypointModel(nullptr);
    grab();
    EXPECT_TRUE(item.vertices.empty());
}

TEST_F(Pose2DItemTest, FollowsOnlyItsCurrentPose)
{
    const auto keypoints = skeleton({"head", "hand", "foot"}, {{"head", "hand"}});
    item.setKeypointModel(keypoints.get());
    QSignalSpy changed(&item, &Pose2DItem::pose2DModelChanged);
    item.setPose2DModel(&pose);
    item.setPose2DModel(&pose);
    EXPECT_EQ(changed.count(), 1);
    grab();
    EXPECT_EQ(item.vertices.size(), 2u);

    item.setPose2DModel(nullptr);
    grab();
    EXPECT_TRUE(item.vertices.empty()) << "no pose, nothing drawn and nothing to tell";

    Pose2DModel other;
    other.setKeypoints({{0.5f, 0.5f}, {0.6f, 0.6f}});
    item.setPose2DModel(&other);
    grab();
    const std::vector<QPointF> drawn = item.vertices;
    // An item still following this pose would now draw from (0, 0) to (400, 300) instead of (200,
    // 150) to (240, 180).
    pose.setKeypoints({{0, 0}, {1, 1}});
    grab();
    EXPECT_EQ(item.vertices, drawn) << "the former pose changes nothing";

    item.setColor(Qt::green);
    // One grab per change: the flags describe a single update, and a shared frame would set both.
    grab();
    EXPECT_TRUE(item.wroteColour);
    EXPECT_FALSE(item.wroteVertices) << "a colour change leaves the geometry";
    item.setWidth(200);
    grab();
    EXPECT_TRUE(item.wroteVertices);
    EXPECT_FALSE(item.wroteColour) << "a resize leaves the material";
    EXPECT_EQ(item.vertices.front(), QPointF(100, 150));
}

} // namespace
} // namespace tesmir
