/*
 * Gives the list of Folder items a concrete class, since Q_OBJECT cannot be used in a class
 * template.
 */
#pragma once

#include "fuzz/support/Folder.h"

#include "replication/model/List.h"

namespace tesmir::fuzz {

class FolderList : public netrep::model::List<Folder> {
    Q_OBJECT

public:
    explicit FolderList(QObject* parent = nullptr)
        : netrep::model::List<Folder>(parent)
    {
    }
};

} // namespace tesmir::fuzz
