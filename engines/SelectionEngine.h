#pragma once

#include "engines/BaseEngine.h"

#include <cstdint>

namespace tesmir {

class ActionView;
class Area;
class UserPage;

// Keeps what the users' pages and their areas' view states select pointing at existing objects:
// at every tick a selection that names no object of its kind becomes the first (lowest uid)
// object of that kind, when one exists. Stateless; changes go through the owners' setters and
// each value is written only when it differs, so a tick that finds nothing to repair changes and
// emits nothing.
class SelectionEngine : public BaseEngine {
    Q_OBJECT

public:
    explicit SelectionEngine(QObject* parent = nullptr);

    void onStart() override {}
    void onStop() override {}
    void onUpdate(qulonglong dt) override;

private:
    // The lowest uid of each kind; 0 where a list is empty (valid uids start at 1).
    struct Firsts {
        std::uint32_t device = 0;
        std::uint32_t camera = 0;
        std::uint32_t target = 0;
        std::uint32_t actionArea = 0;
        std::uint32_t module = 0;
        std::uint32_t actionScript = 0;
        std::uint32_t actionGroup = 0;
    };

    Firsts computeFirsts() const;
    void repairPage(UserPage& page, const Firsts& firsts) const;
    void repairPageAction(UserPage& page) const;
    void repairArea(Area& area, const Firsts& firsts) const;
    void repairActionView(ActionView& view, const Firsts& firsts) const;
};

} // namespace tesmir
