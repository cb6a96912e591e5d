#pragma once

#include "replication/command/MethodCommand.h"

#include <QCoreApplication>

#include <functional>

namespace tesmir::command {

// A request to one show object (reload, clear its log, a live test, a trigger): its redo calls
// `Request` on the object found at the path; there is nothing to undo, so an undo drops it from
// the history.
template <class Object, auto Request, std::uint32_t Key, const char* Label>
class RequestCommand : public netrep::command::MethodCommand<Object> {
public:
    static constexpr std::uint32_t KEY = Key;

    explicit RequestCommand(const netrep::obj::Path& path, netrep::command::Command* parent = nullptr)
        : netrep::command::MethodCommand<Object>(path, {}, parent)
    {
        this->setText(QCoreApplication::translate("QObject", Label));
    }

    std::uint32_t key() const override { return Key; }

    void redoMethod(Object* object, const std::uint32_t&) override { std::invoke(Request, *object); }
};

} // namespace tesmir::command
