/*
 * Gives the generic replicated list a concrete QObject class for modules, and declares with
 * NETREP_EXTERN_LIST the list that ModuleList.cpp defines.
 */
#pragma once

#include "model/show/Module.h"

#include "replication/model/List.h"

namespace tesmir {

// The show's modules, ordered by local uid.
class ModuleList : public netrep::model::List<Module> {
    Q_OBJECT

public:
    explicit ModuleList(QObject* parent = nullptr, const QList<QByteArray>& exposedRoles = {},
        const QByteArray& displayRoleName = {})
        : netrep::model::List<Module>(parent, exposedRoles, displayRoleName)
    {
    }
};

} // namespace tesmir

NETREP_EXTERN_LIST(tesmir::Module);
