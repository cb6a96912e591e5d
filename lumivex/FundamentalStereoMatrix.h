#pragma once

#include "lumivex/FbsGeometry.h"
#include "lumivex/SignalMerger.h"
#include "lumivex/fbs/FundamentalStereoMatrix_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <QGenericMatrix>
#include <QVector3D>

#include <cstdint>

namespace lumivex::net::fbs {
struct FundamentalStereoMatrix;
struct FundamentalStereoMatrixT;
} // namespace lumivex::net::fbs

namespace bapi::lumivexio::v1 {
struct StereoCameraMatrix;
struct StereoCameraMatrixT;
} // namespace bapi::lumivexio::v1

namespace lumivex {

// One stereo pair of a device's cameras: the left and right camera uids, the fundamental matrix,
// and the relative pose (Rodrigues rotation R and translation T with X2 = R·X1 + T, X1 in the
// left camera's coordinates). Values are kept in double precision; QML sees single precision.
// A change of the ids or of the matrix is announced once per event-loop turn through
// `configurationChanged`, with the ids from before the turn, so a device can re-key the pair.
class FundamentalStereoMatrix
    : public netrep::obj::TableObject<fbs::FundamentalStereoMatrix, netrep::model::Object> {
    Q_OBJECT
    Q_PROPERTY(uint leftId READ leftId WRITE setLeftId RESET resetLeftId NOTIFY leftIdChanged)
    Q_PROPERTY(uint rightId READ rightId WRITE setRightId RESET resetRightId NOTIFY rightIdChanged)
    Q_PROPERTY(QMatrix3x3 matrix READ matrix WRITE setMatrix RESET resetMatrix NOTIFY matrixChanged)
    Q_PROPERTY(QVector3D translationVector READ translationVector WRITE setTranslationVector RESET
            resetTranslationVector NOTIFY translationVectorChanged)
    Q_PROPERTY(QVector3D rotationVector READ rotationVector WRITE setRotationVector RESET resetRotationVector NOTIFY
            rotationVectorChanged)

public:
    static constexpr std::uint8_t IDS_GROUP = 0;
    static constexpr std::uint8_t MATRIX_GROUP = 1;
    static constexpr std::uint8_t POSE_GROUP = 2;
    static constexpr const char* IDENTIFIER = "TFSM";

    explicit FundamentalStereoMatrix(QObject* parent = nullptr);

    std::uint32_t leftId() const { return _leftId; }
    std::uint32_t rightId() const { return _rightId; }
    virtual bool setLeftId(std::uint32_t value);
    virtual bool setRightId(std::uint32_t value);
    void resetLeftId() { setLeftId(0); }
    void resetRightId() { setRightId(0); }

    const Matrix3d& matrixInternal() const { return _matrix; }
    QMatrix3x3 matrix() const;
    bool setMatrixInternal(const Matrix3d& value);
    bool setMatrix(const QMatrix3x3& value);
    // The identity.
    void resetMatrix();

    const Vector3d& translationVectorInternal() const { return _translationVector; }
    const Vector3d& rotationVectorInternal() const { return _rotationVector; }
    QVector3D translationVector() const;
    QVector3D rotationVector() const;
    bool setTranslationVectorInternal(const Vector3d& value);
    bool setRotationVectorInternal(const Vector3d& value);
    bool setTranslationVector(const QVector3D& value);
    bool setRotationVector(const QVector3D& value);
    void resetTranslationVector() { setTranslationVectorInternal({}); }
    void resetRotationVector() { setRotationVectorInternal({}); }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }
    // The process's shared parser while nobody else holds it, else a new one that becomes shared.
    std::shared_ptr<flatbuffers::JsonParser> jsonParser() const override;

    // The tracking-core and record tables. Readers take verified tables; null reads nothing.
    // Without a matrix they set the identity; without a vector they keep the stored one.
    void write(net::fbs::FundamentalStereoMatrixT& table) const;
    void write(bapi::lumivexio::v1::StereoCameraMatrixT& table) const;
    void read(const net::fbs::FundamentalStereoMatrix* table);
    void read(const bapi::lumivexio::v1::StereoCameraMatrix* table);

signals:
    void leftIdChanged(uint leftId);
    void rightIdChanged(uint rightId);
    void matrixChanged(QMatrix3x3 matrix);
    void translationVectorChanged(QVector3D value);
    void rotationVectorChanged(QVector3D value);
    void configurationChanged(uint previousLeftId, uint previousRightId);

protected:
    bool flatbuffersReadTable(const fbs::FundamentalStereoMatrix& table, const netrep::Flags& flags) override;

private:
    void onConfigurationTriggered();
    template <class MatrixStruct, class VectorStruct>
    void readForeign(std::int32_t leftUid, std::int32_t rightUid, const MatrixStruct* matrix, const VectorStruct* rotation,
        const VectorStruct* translation);
    bool assignPose(Vector3d& field, const Vector3d& value, void (FundamentalStereoMatrix::*changed)(QVector3D));

    std::uint32_t _leftId = 0;
    std::uint32_t _rightId = 0;
    std::uint32_t _previousLeftId = 0;
    std::uint32_t _previousRightId = 0;
    Matrix3d _matrix{};
    Vector3d _translationVector{};
    Vector3d _rotationVector{};
    SignalMerger* const _merger;
};

} // namespace lumivex
