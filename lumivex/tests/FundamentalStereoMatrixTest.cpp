/*
 * Checks an object that holds two ids, a 3x3 matrix of doubles and a pose of two vectors, and that
 * is written to and read from FlatBuffers or JSON. The tests cover its setters and their change
 * groups, the signal that sums up a turn of the event loop, the rules for absent fields and full
 * round trips. Reading is tried on buffers that pairTable assembles by hand, so it meets field
 * combinations the writer does not produce.
 */
#include "lumivex/FundamentalStereoMatrix.h"
#include "lumivex/tests/TestSupport.h"

#include "common/testing/WaitFor.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>
#include <optional>

namespace lumivex {
namespace {

using common::testing::runQueued;
using test::Bytes;
using test::finishedBuffer;
using test::hasField;

using test::NaN;
constexpr Matrix3d IDENTITY{1, 0, 0, 0, 1, 0, 0, 0, 1};
// Nine different entries, so a transposed matrix cannot compare equal, and each is exact in single
// precision, so a trip through QMatrix3x3 loses nothing.
constexpr Matrix3d SAMPLE{1.5, 2, 3, 4, 5, 6, 7, 8, 9.25};

TEST(FundamentalStereoMatrix, StartsAtZeroAndResetsToIdentity)
{
    FundamentalStereoMatrix pair;
    EXPECT_EQ(pair.matrixInternal(), Matrix3d{});
    pair.resetMatrix();
    EXPECT_EQ(pair.matrixInternal(), IDENTITY);
    pair.setMatrixInternal(SAMPLE);
    // Goes through the meta-object: reset() returns false if the property is missing or has no
    // reset function.
    ASSERT_TRUE(pair.metaObject()->property(pair.metaObject()->indexOfProperty("matrix")).reset(&pair));
    EXPECT_EQ(pair.matrixInternal(), IDENTITY);
}

TEST(FundamentalStereoMatrix, SettersCompareExactlyAndMarkTheirGroup)
{
    FundamentalStereoMatrix pair;
    Matrix3d withNaN = SAMPLE;
    // NaN is unequal even to itself, so an exact comparison sees a change when the same value is
    // set again; the rows using it carry an extra true.
    withNaN[4] = NaN;
    const test::SetterCase cases[] = {
        {"leftId", [&] { return pair.setLeftId(3); }, FundamentalStereoMatrix::IDS_GROUP},
        {"rightId", [&] { return pair.setRightId(4); }, FundamentalStereoMatrix::IDS_GROUP},
        {"matrix", [&] { return pair.setMatrixInternal(SAMPLE); }, FundamentalStereoMatrix::MATRIX_GROUP},
        {"matrix", [&] { return pair.setMatrixInternal(withNaN); }, FundamentalStereoMatrix::MATRIX_GROUP, true},
        {"matrix", [&] { return pair.setMatrix(QMatrix3x3()); }, FundamentalStereoMatrix::MATRIX_GROUP},
        {"translationVector", [&] { return pair.setTranslationVectorInternal({0.1, 0.2, 0.3}); },
            FundamentalStereoMatrix::POSE_GROUP},
        {"translationVector", [&] { return pair.setTranslationVectorInternal({0.1, 0.2, NaN}); },
            FundamentalStereoMatrix::POSE_GROUP, true},
        {"rotationVector", [&] { return pair.setRotationVector({1, 2, 3}); }, FundamentalStereoMatrix::POSE_GROUP},
        // Below single precision: QML would not see it, the stored doubles do.
        {"rotationVector", [&] { return pair.setRotationVectorInternal({1, 2, 3 + 1e-12}); },
            FundamentalStereoMatrix::POSE_GROUP},
    };
    // The rows act on one object in order, so each starts from what earlier rows left. The last
    // relies on this: the rotation is already {1, 2, 3}, and adding 1e-12 to 3 vanishes in a float
    // but not in a double.
    for (const auto& c : cases)
        test::expectSetter(pair, pair, c);
}

TEST(FundamentalStereoMatrix, QmlMatrixIsRowMajor)
{
    FundamentalStereoMatrix pair;
    pair.setMatrixInternal(SAMPLE);
    const QMatrix3x3 m = pair.matrix();
    // QMatrix3x3 is indexed (row, column), so SAMPLE[1] must land in row 0, column 1. A
    // column-major copy would swap the 2 and the 4.
    EXPECT_EQ(m(0, 1), 2.0f);
    EXPECT_EQ(m(1, 0), 4.0f);
    EXPECT_EQ(m(2, 2), 9.25f);
    FundamentalStereoMatrix other;
    other.setMatrix(m);
    EXPECT_EQ(other.matrixInternal(), SAMPLE);
}

TEST(FundamentalStereoMatrix, OneConfigurationChangePerTurnWithTheIdsFromBefore)
{
    FundamentalStereoMatrix pair;
    QSignalSpy configuration(&pair, &FundamentalStereoMatrix::configurationChanged);
    QSignalSpy left(&pair, &FundamentalStereoMatrix::leftIdChanged);
    pair.setLeftId(1);
    pair.setRightId(2);
    pair.setMatrixInternal(SAMPLE);
    // leftIdChanged comes at once, while configurationChanged waits for the event loop and folds
    // the three changes into one.
    EXPECT_EQ(left.count(), 1);
    EXPECT_EQ(configuration.count(), 0);
    runQueued();
    ASSERT_EQ(configuration.count(), 1);
    // The arguments are the ids as they stood before the turn, here the initial zeros, not the new
    // 1 and 2.
    EXPECT_EQ(configuration.at(0), (QList<QVariant>{0u, 0u}));

    pair.setLeftId(5);
    pair.setRightId(6);
    pair.setLeftId(7);
    runQueued();
    ASSERT_EQ(configuration.count(), 2);
    // The intermediate 5 is not reported: the turn began with 1 and 2 and ended with 7 and 6.
    EXPECT_EQ(configuration.at(1), (QList<QVariant>{1u, 2u}));

    pair.setTranslationVector({1, 2, 3});
    pair.setRotationVector({0.1f, 0.2f, 0.3f});
    pair.setLeftId(7);
    runQueued();
    EXPECT_EQ(configuration.count(), 2) << "the pose and unchanged ids say nothing";

    pair.setMatrixInternal(IDENTITY);
    runQueued();
    ASSERT_EQ(configuration.count(), 3);
    // A matrix change alone also triggers the signal. No id changed in this turn, so the ids from
    // before equal the current ones.
    EXPECT_EQ(configuration.at(2), (QList<QVariant>{7u, 6u}));
}

// A "TFSM" table built field by field; each field is written only when given.
Bytes pairTable(std::optional<std::uint32_t> left, std::optional<Matrix3d> full, std::optional<Matrix3d> single,
    std::optional<Vector3d> rotation, std::optional<Vector3d> translation)
{
    flatbuffers::FlatBufferBuilder builder;
    fbs::FundamentalStereoMatrixBuilder table(builder);
    // Structs are stored inline in a table, so they can be added while it is open. The
    // default-constructed ones only fill the variable and are never added.
    const auto fullStruct = full ? toMatrix3x3d(*full) : fbs::Matrix3x3d();
    const auto singleStruct = single ? toMatrix3x3f(*single) : fbs::Matrix3x3f();
    const auto rotationStruct = rotation ? toVector3d(*rotation) : fbs::Vector3d();
    const auto translationStruct = translation ? toVector3d(*translation) : fbs::Vector3d();
    if (left)
        table.add_leftId(*left);
    if (full)
        table.add_matrix(&fullStruct);
    if (single)
        table.add_matrix_deprecated(&singleStruct);
    if (rotation)
        table.add_r_vec(&rotationStruct);
    if (translation)
        table.add_t_vec(&translationStruct);
    builder.Finish(table.Finish(), "TFSM");
    // Copied out because the builder owns the buffer and frees it on return.
    return {builder.GetBufferPointer(), builder.GetBufferPointer() + builder.GetSize()};
}

TEST(FundamentalStereoMatrix, ReadingAppliesAbsentFieldRules)
{
    const Matrix3d single{0.5, 1, 2, 3, 4, 5, 6, 7, 8};
    const Matrix3d kept{9, 9, 9, 9, 9, 9, 9, 9, 9};
    const Vector3d keptPose{4, 5, 6};
    struct Case {
        const char* name;
        Bytes bytes;
        std::uint32_t leftId;
        Matrix3d matrix;
        Vector3d rotation;
        Vector3d translation;
    };
    // An absent id reads as 0, an absent matrix leaves the current one, and each absent pose
    // vector becomes zero on its own. When both matrices are present, the double one decides.
    const Case cases[] = {
        {"everything", pairTable(8, SAMPLE, single, Vector3d{1, 2, 3}, Vector3d{-1, 0, 1}), 8, SAMPLE, {1, 2, 3},
            {-1, 0, 1}},
        {"double matrix wins", pairTable(8, SAMPLE, single, std::nullopt, std::nullopt), 8, SAMPLE, {}, {}},
        {"older single matrix", pairTable(8, std::nullopt, single, std::nullopt, std::nullopt), 8, single, {}, {}},
        {"no matrix keeps ours, no pose zeroes it", pairTable(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                                        std::nullopt),
            0, kept, {}, {}},
        {"rotation alone", pairTable(2, std::nullopt, std::nullopt, Vector3d{0, 0, 1}, std::nullopt), 2, kept,
            {0, 0, 1}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FundamentalStereoMatrix pair;
        // The fields start non-zero, so one that reading resets can be told from one it leaves
        // alone.
        pair.setLeftId(99);
        pair.setRightId(98);
        pair.setMatrixInternal(kept);
        pair.setRotationVectorInternal(keptPose);
        pair.setTranslationVectorInternal(keptPose);
        ASSERT_TRUE(test::readBytes(pair, c.bytes));
        EXPECT_EQ(pair.leftId(), c.leftId);
        EXPECT_EQ(pair.rightId(), 0u) << "never written here, so absent";
        EXPECT_EQ(pair.matrixInternal(), c.matrix);
        EXPECT_EQ(pair.rotationVectorInternal(), c.rotation);
        EXPECT_EQ(pair.translationVectorInternal(), c.translation);
    }
}

TEST(FundamentalStereoMatrix, GroupsChooseTheFieldsAndZeroIdsAreLeftOut)
{
    FundamentalStereoMatrix pair;
    struct Case {
        netrep::Flags groups;
        bool matrix;
        bool pose;
    };
    // Offsets into the FlatBuffers vtable: two 16-bit sizes come first, then two bytes per field,
    // so field n is at 4 + 2n and FULL, field 3, at 10. Reordering the schema fields would break
    // them.
    constexpr flatbuffers::voffset_t RIGHT = 4, LEFT = 6, SINGLE = 8, FULL = 10, ROTATION = 12, TRANSLATION = 14;
    // Bit 2 selects both matrix precisions together and bit 4 both pose vectors. The ids are still
    // 0 here, so they stay out even with all bits set.
    for (const Case& c : {Case{0, false, false}, Case{1, false, false}, Case{2, true, false}, Case{4, false, true},
             Case{~0ull, true, true}}) {
        SCOPED_TRACE(c.groups);
        const Bytes bytes = finishedBuffer(pair, c.groups);
        EXPECT_FALSE(hasField(bytes, LEFT));
        EXPECT_FALSE(hasField(bytes, RIGHT));
        EXPECT_EQ(hasField(bytes, SINGLE), c.matrix);
        EXPECT_EQ(hasField(bytes, FULL), c.matrix);
        EXPECT_EQ(hasField(bytes, ROTATION), c.pose);
        EXPECT_EQ(hasField(bytes, TRANSLATION), c.pose);
    }
    pair.setLeftId(1);
    pair.setRightId(2);
    EXPECT_TRUE(hasField(finishedBuffer(pair, 0), LEFT)) << "ids go out whatever the groups";
}

TEST(FundamentalStereoMatrix, RoundTripThroughBufferAndJson)
{
    FundamentalStereoMatrix source;
    source.setLeftId(3);
    source.setRightId(4);
    source.setMatrixInternal(SAMPLE);
    // 0.1 has no exact binary form and differs between float and double, so equality below shows
    // that both formats carry full doubles.
    source.setRotationVectorInternal({0.1, -0.2, 0.3});
    source.setTranslationVectorInternal({1e-9, 2, -3});

    FundamentalStereoMatrix fromBuffer;
    ASSERT_TRUE(test::readBytes(fromBuffer, finishedBuffer(source)));
    FundamentalStereoMatrix fromJson;
    ASSERT_TRUE(fromJson.jsonRead(source.jsonWrite().toStdString(), 0)) << fromJson.lastJsonError().toStdString();
    for (const FundamentalStereoMatrix* copy : {&fromBuffer, &fromJson}) {
        EXPECT_EQ(copy->leftId(), 3u);
        EXPECT_EQ(copy->rightId(), 4u);
        EXPECT_EQ(copy->matrixInternal(), SAMPLE);
        EXPECT_EQ(copy->rotationVectorInternal(), (Vector3d{0.1, -0.2, 0.3}));
        EXPECT_EQ(copy->translationVectorInternal(), (Vector3d{1e-9, 2, -3}));
    }
}

} // namespace
} // namespace lumivex
