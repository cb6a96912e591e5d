// The stereo pair in the tracking-core and record tables.
#include "lumivex/FundamentalStereoMatrix.h"

#include "lumivex/FbsGeometry.h"

#include "bapi/lumivexio/v1/StereoCameraMatrix_generated.h"
#include "lumivex/net/fbs/Device_generated.h"

namespace lumivex {

namespace rec = bapi::lumivexio::v1;

namespace {

// The struct type comes from the pointer itself, so one helper serves both table families. The
// nine values go in by position, m[0] to m[8], and reset frees the struct of an earlier write.
template <class Pointer>
void assignMatrix(Pointer& pointer, const Matrix3d& m)
{
    using Struct = typename Pointer::element_type;
    pointer.reset(new Struct(m[0], m[1], m[2], m[3], m[4], m[5], m[6], m[7], m[8]));
}

template <class Pointer>
void assignVector(Pointer& pointer, const Vector3d& v)
{
    using Struct = typename Pointer::element_type;
    pointer.reset(new Struct(v[0], v[1], v[2]));
}

} // namespace

void FundamentalStereoMatrix::write(net::fbs::FundamentalStereoMatrixT& table) const
{
    // The tables hold signed uids. The cast keeps the bits and readForeign casts back, so
    // 4294967295 travels as -1 and returns unchanged.
    table.right_uid = static_cast<std::int32_t>(_rightId);
    table.left_uid = static_cast<std::int32_t>(_leftId);
    table.uid = uid();
    assignMatrix(table.matrix, _matrix);
    assignVector(table.r_vec, _rotationVector);
    assignVector(table.t_vec, _translationVector);
}

void FundamentalStereoMatrix::write(rec::StereoCameraMatrixT& table) const
{
    table.right_uid = static_cast<std::int32_t>(_rightId);
    table.left_uid = static_cast<std::int32_t>(_leftId);
    table.uid = uid();
    assignMatrix(table.fundamental_matrix, _matrix);
    assignVector(table.rotation_vector, _rotationVector);
    assignVector(table.translation_vector, _translationVector);
}

// Shared by both read overloads. The table's uid is not passed in, so the object keeps its own.
// One VectorStruct covers rotation and translation, so a family must use the same struct for both.
template <class MatrixStruct, class VectorStruct>
void FundamentalStereoMatrix::readForeign(std::int32_t leftUid, std::int32_t rightUid, const MatrixStruct* matrix,
    const VectorStruct* rotation, const VectorStruct* translation)
{
    setLeftId(static_cast<std::uint32_t>(leftUid));
    setRightId(static_cast<std::uint32_t>(rightUid));
    // The ids are already replaced here, so keeping the old matrix would leave it under another
    // pair's ids.
    if (matrix)
        setMatrixInternal(toMatrix(*matrix));
    else
        resetMatrix();
    // Each vector is handled alone: a table with only a rotation leaves the translation as it was.
    if (rotation)
        setRotationVectorInternal(toVector(*rotation));
    if (translation)
        setTranslationVectorInternal(toVector(*translation));
}

void FundamentalStereoMatrix::read(const net::fbs::FundamentalStereoMatrix* table)
{
    if (table)
        readForeign(table->left_uid(), table->right_uid(), table->matrix(), table->r_vec(), table->t_vec());
}

void FundamentalStereoMatrix::read(const rec::StereoCameraMatrix* table)
{
    if (table)
        readForeign(table->left_uid(), table->right_uid(), table->fundamental_matrix(), table->rotation_vector(),
            table->translation_vector());
}

} // namespace lumivex
