#pragma once

#include "lumivex/FundamentalStereoMatrix.h"

#include "replication/model/List.h"

namespace lumivex {

// The stereo pairs of a device's cameras, ordered by local uid.
class FundamentalStereoMatrixList : public netrep::model::List<FundamentalStereoMatrix> {
    Q_OBJECT

public:
    explicit FundamentalStereoMatrixList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<FundamentalStereoMatrix>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace lumivex

NETREP_EXTERN_LIST(lumivex::FundamentalStereoMatrix);
