#pragma once

#include "tesmir/fbs/UserScreen_generated.h"

#include "model/layout/UserPageList.h"
#include "model/layout/UserPageReference.h"

#include "replication/model/Object.h"
#include "replication/obj/TableObject.h"

#include <cstdint>

namespace tesmir {

// One screen of a user: where its navigation bar sits, the full-screen page over it, the current
// page and the camera of the mask page, and its pages (persistent child 1). It relays the pages
// and areas inserted below it.
class UserScreen : public netrep::obj::TableObject<fbs::UserScreen, netrep::model::Object> {
    Q_OBJECT
#include "model/layout/UserScreenProperties.h"
    Q_PROPERTY(QObject* pages READ pages CONSTANT)
    Q_PROPERTY(QObject* currentPageRef READ currentPageRef CONSTANT)

public:
    static constexpr std::uint8_t DESCRIPTION_GROUP = 0;
    static constexpr std::uint8_t SELECTION_GROUP = 1;
    static constexpr std::uint32_t PAGES_UID = 1;
    static constexpr const char* IDENTIFIER = "TUSS";

    explicit UserScreen(QObject* parent = nullptr);

    UserPageList* pageList() const { return _pages; }
    QObject* pages() const { return _pages; }
    // Not bound to currentPageUid: views that follow the current page make their own reference.
    QObject* currentPageRef() const { return _currentPageRef; }

    // The views a user may push over a screen: none, login, standby and settings.
    static bool isFullScreenViewValid(int view);

    flatbuffers::uoffset_t flatbuffersWrite(
        flatbuffers::FlatBufferBuilder& builder, const netrep::Flags& attributes, const netrep::Flags& flags) const override;
    const char* flatbuffersIdentifier() const override { return IDENTIFIER; }

signals:
    void pageInserted(tesmir::UserPage* page);
    void areaInserted(tesmir::UserPage* page, tesmir::Area* area);

protected:
    bool flatbuffersReadTable(const fbs::UserScreen& table, const netrep::Flags& flags) override;

private:
    UserPageList* _pages;
    UserPageReference* _currentPageRef;
};

} // namespace tesmir
