#pragma once

#include "lumivex/FundamentalStereoMatrixList.h"

#include "replication/model/Reference.h"

namespace lumivex {

// Follows one item of a FundamentalStereoMatrixList by local uid through the list's changes.
class FundamentalStereoMatrixReference : public netrep::model::Reference<FundamentalStereoMatrixList> {
    Q_OBJECT

public:
    explicit FundamentalStereoMatrixReference(QObject* parent = nullptr)
        : netrep::model::Reference<FundamentalStereoMatrixList>(parent)
    {
    }
};

} // namespace lumivex
