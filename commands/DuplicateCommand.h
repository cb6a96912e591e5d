#pragma once

#include "model/DuplicateObject.h"
#include "model/Logger.h"
#include "replication/command/MethodCommand.h"

#include <QCoreApplication>

#include <optional>

namespace tesmir::command {

// Copies an item of a show list (an action, an action group) with its whole subtree into the
// same list: named like the source followed by " - Duplicate", disabled. Arguments: the
// source's uid, optionally the copy's. Without one the copy takes the uid after the largest,
// or the lowest free uid once the largest is the last there is; undo erases only the copy this
// command made.
template <class ListClass, std::uint32_t Key, const char* Label>
class DuplicateCommand : public netrep::command::MethodCommand<ListClass> {
public:
    using Item = typename ListClass::Item;
    using Items = netrep::obj::ObjectList<Item>;
    static constexpr std::uint32_t KEY = Key;

    DuplicateCommand(const netrep::obj::Path& listPath, std::uint32_t sourceUid, netrep::command::Command* parent = nullptr)
        : netrep::command::MethodCommand<ListClass>(listPath, {QVariant(sourceUid)}, parent)
    {
        this->setText(QCoreApplication::translate("QObject", Label));
    }

    std::uint32_t key() const override { return Key; }
    std::optional<std::uint32_t> copyUid() const { return _copyUid; }

    void redoMethod(ListClass* list, const std::uint32_t&) override
    {
        if (this->arguments.isEmpty()) {
            this->fail();
            return;
        }
        Items& items = *list;
        const std::uint32_t sourceUid = this->arguments.at(0).toUInt();
        const Item* source = items.item(sourceUid);
        if (!source) {
            Logger::TESMIR->warn("Fail to get the item {} to duplicate", sourceUid);
            this->fail();
            return;
        }
        const auto copy = [source](Item* item) {
            duplicateObject(source, item);
            item->setName(source->name() + QStringLiteral(" - Duplicate"));
            item->setEnabled(false);
        };
        Item* created = this->arguments.size() > 1 ? items.insert(this->arguments.at(1).toUInt(), copy)
                                                   : insertAfterLast(items, copy);
        if (!created) {
            this->fail();
            return;
        }
        _copyUid = created->netrep::obj::ObjectNode::uid();
    }

    void undoMethod(ListClass* list, const std::uint32_t&) override
    {
        Items& items = *list;
        if (!_copyUid || !items.eraseImpl(*_copyUid))
            this->setObsolete(true);
        _copyUid.reset();
    }

private:
    template <class Init>
    static Item* insertAfterLast(Items& items, const Init& init)
    {
        const auto& rows = items.rows();
        const std::uint32_t last = rows.empty() ? 0 : rows.back().uid;
        if (last < MAX_UID)
            return items.insert(last + 1, init);
        return items.append(init);
    }

    static constexpr std::uint32_t MAX_UID = 2147483646;

    std::optional<std::uint32_t> _copyUid;
};

} // namespace tesmir::command
