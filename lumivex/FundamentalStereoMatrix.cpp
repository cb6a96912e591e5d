/*
 * Holds the two ids, the fundamental matrix and the relative pose of a stereo pair, with matrix
 * and pose kept in double precision and offered to Qt in float. Each setter ignores an equal
 * value; otherwise it stores the new one, signals it and marks its attribute group for
 * replication. Id and matrix changes also pass through a SignalMerger, whose signal leads to
 * configurationChanged with the previously announced ids. Reading a table uses the same setters,
 * so it signals and marks changes in the same way.
 */
#include "lumivex/FundamentalStereoMatrix.h"

#include "lumivex/fbs/FundamentalStereoMatrixRc.h"
#include "lumivex/fbs/UtilsRc.h"

#include "common/Assign.h"
#include "fbsjson/TJsonParser.h"

namespace lumivex {

namespace {

// Turns a group number into its flag: group 3 gives 8.
constexpr netrep::Flags bit(std::uint8_t group) { return netrep::Flags{1} << group; }

QVector3D toQt(const Vector3d& v)
{
    return {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2])};
}

// Float to double is exact, so no rounding is added here.
Vector3d toEigen(const QVector3D& v) { return {v.x(), v.y(), v.z()}; }

} // namespace

// The merger is a child of this object and is deleted with it. Translation and rotation changes
// are not connected, so a new pose alone does not announce a configuration change.
FundamentalStereoMatrix::FundamentalStereoMatrix(QObject* parent)
    : TableObject(parent)
    , _merger(new SignalMerger(this))
{
    connect(_merger, &SignalMerger::triggered, this, &FundamentalStereoMatrix::onConfigurationTriggered);
    connect(this, &FundamentalStereoMatrix::leftIdChanged, _merger, &SignalMerger::trigger);
    connect(this, &FundamentalStereoMatrix::rightIdChanged, _merger, &SignalMerger::trigger);
    connect(this, &FundamentalStereoMatrix::matrixChanged, _merger, &SignalMerger::trigger);
}

bool FundamentalStereoMatrix::setLeftId(std::uint32_t value)
{
    return common::assignReplicated(this, _leftId, value, &FundamentalStereoMatrix::leftIdChanged, IDS_GROUP);
}

bool FundamentalStereoMatrix::setRightId(std::uint32_t value)
{
    return common::assignReplicated(this, _rightId, value, &FundamentalStereoMatrix::rightIdChanged, IDS_GROUP);
}

// Both Matrix3d and the QMatrix3x3 constructor use row-major order, so the elements are copied
// index by index, rounded to float.
QMatrix3x3 FundamentalStereoMatrix::matrix() const
{
    float values[9];
    for (std::size_t i = 0; i < 9; ++i)
        values[i] = static_cast<float>(_matrix[i]);
    return QMatrix3x3(values);
}

// Element by element with ==, so a NaN on either side always counts as a change.
bool FundamentalStereoMatrix::setMatrixInternal(const Matrix3d& value)
{
    if (_matrix == value)
        return false;
    // Stored before the signal, so slots already see the new matrix. The comparison is made in
    // double but the signal carries floats, so a very small change can be announced with the same
    // float values as before.
    _matrix = value;
    emit matrixChanged(matrix());
    setReplicatedAttributeChanged(MATRIX_GROUP);
    return true;
}

// Element (1, 2) goes to index 5. Setting back the result of matrix() can still count as a change,
// because a stored 0.1 returns as about 0.10000000149.
bool FundamentalStereoMatrix::setMatrix(const QMatrix3x3& value)
{
    Matrix3d widened;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            widened[std::size_t(3 * row + column)] = value(row, column);
    return setMatrixInternal(widened);
}

// A default-constructed QMatrix3x3 is the identity, so this resets to ones on the diagonal, not to
// zeros.
void FundamentalStereoMatrix::resetMatrix() { setMatrix(QMatrix3x3()); }

QVector3D FundamentalStereoMatrix::translationVector() const { return toQt(_translationVector); }
QVector3D FundamentalStereoMatrix::rotationVector() const { return toQt(_rotationVector); }

bool FundamentalStereoMatrix::setTranslationVectorInternal(const Vector3d& value)
{
    return assignPose(_translationVector, value, &FundamentalStereoMatrix::translationVectorChanged);
}

bool FundamentalStereoMatrix::setRotationVectorInternal(const Vector3d& value)
{
    return assignPose(_rotationVector, value, &FundamentalStereoMatrix::rotationVectorChanged);
}

// Element by element with ==, so a NaN on either side always counts as a change.
bool FundamentalStereoMatrix::assignPose(
    Vector3d& field, const Vector3d& value, void (FundamentalStereoMatrix::*changed)(QVector3D))
{
    if (field == value)
        return false;
    // The field is updated before the signal given by the caller is emitted, and the pose group is
    // marked after it. Translation and rotation share that one group.
    field = value;
    emit (this->*changed)(toQt(field));
    setReplicatedAttributeChanged(POSE_GROUP);
    return true;
}

bool FundamentalStereoMatrix::setTranslationVector(const QVector3D& value)
{
    return setTranslationVectorInternal(toEigen(value));
}

bool FundamentalStereoMatrix::setRotationVector(const QVector3D& value)
{
    return setRotationVectorInternal(toEigen(value));
}

// Everything here is a scalar or an inline struct, which FlatBuffers allows to be added while the
// table is open. The matrix is written in both precisions, so readers of the deprecated field
// still find one.
flatbuffers::uoffset_t FundamentalStereoMatrix::flatbuffersWrite(
    flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags&) const
{
    fbs::FundamentalStereoMatrixBuilder table(builder);
    if (attributes & bit(MATRIX_GROUP)) {
        const fbs::Matrix3x3f single = toMatrix3x3f(_matrix);
        const fbs::Matrix3x3d full = toMatrix3x3d(_matrix);
        table.add_matrix_deprecated(&single);
        table.add_matrix(&full);
    }
    // The ids are written whatever groups are asked for: flatbuffersReadTable sets them from every
    // table, and missing ones would read as the schema's defaults.
    table.add_leftId(_leftId);
    table.add_rightId(_rightId);
    if (attributes & bit(POSE_GROUP)) {
        const fbs::Vector3d translation = toVector3d(_translationVector);
        const fbs::Vector3d rotation = toVector3d(_rotationVector);
        table.add_t_vec(&translation);
        table.add_r_vec(&rotation);
    }
    return table.Finish().o;
}

// Older tables lack the pose, which then reads as zero; a table without any matrix keeps ours.
bool FundamentalStereoMatrix::flatbuffersReadTable(const fbs::FundamentalStereoMatrix& table, const netrep::Flags&)
{
    setLeftId(table.leftId());
    setRightId(table.rightId());
    // The double matrix wins when both are present; the single-precision one is only a fallback,
    // since it has already lost digits.
    if (const auto* full = table.matrix())
        setMatrixInternal(toMatrix(*full));
    else if (const auto* single = table.matrix_deprecated())
        setMatrixInternal(toMatrix(*single));
    setRotationVectorInternal(table.r_vec() ? toVector(*table.r_vec()) : Vector3d{});
    setTranslationVectorInternal(table.t_vec() ? toVector(*table.t_vec()) : Vector3d{});
    return true;
}

std::shared_ptr<flatbuffers::JsonParser> FundamentalStereoMatrix::jsonParser() const
{
    return flatbuffers::TJsonParser<fbs::FundamentalStereoMatrix, fbs::UtilsRc, fbs::FundamentalStereoMatrixRc>::get();
}

// Emits the ids from the last announcement, then remembers the current ones. If the left id goes
// from 1 to 4 while the right stays 2, the signal carries 1 and 2; a later change of the matrix
// alone carries 4 and 2.
void FundamentalStereoMatrix::onConfigurationTriggered()
{
    emit configurationChanged(_previousLeftId, _previousRightId);
    _previousLeftId = _leftId;
    _previousRightId = _rightId;
}

} // namespace lumivex
