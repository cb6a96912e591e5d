#pragma once

#include "model/UidToUid.h"
#include "tesmir/fbs/ActionView_generated.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// The actions view's state in one area: whether the group is unfolded, and its own selection
// (the page's while useGlobalActionUid): a group, and an action remembered per group.
class ActionView : public netrep::obj::TableObject<fbs::ActionView, netrep::model::Object> {
    Q_OBJECT
#include "model/layout/ActionViewProperties.h"
    Q_PROPERTY(uint actionUid READ actionUid WRITE setActionUid NOTIFY actionUidChanged)

public:
    static constexpr std::uint8_t DISPLAY_GROUP = 0;
    static constexpr std::uint8_t SELECTION_GROUP = 1;
    static constexpr const char* IDENTIFIER = "TAEV";

    explicit ActionView(QObject* parent = nullptr) : TableObject(parent) {}

    // The action chosen in the current group, 0 when none was.
    uint actionUid() const { return _actionUids.valueUid(actionGroupUid()); }
    // Chooses the action of the current group; 0 for a group without one changes nothing.
    bool setActionUid(const uint& value);
    const UidToUid& actionUids() const { return _actionUids; }

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void actionUidChanged(uint actionUid);

protected:
    bool flatbuffersReadTable(const fbs::ActionView& table, const netrep::Flags& flags) override;

private:
    UidToUid _actionUids;
};

} // namespace tesmir
