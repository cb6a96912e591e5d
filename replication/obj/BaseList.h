#pragma once

#include "replication/obj/Object.h"

namespace netrep::obj {

// Root of every replicated list: a replicated object whose children are its items, with the
// list's log lines on "net.rep.obj.list", each prefixed with the list's address.
class BaseList : public Object {
public:
    void logDebug(const char* text) const;
    void logInfo(const char* text) const;
    void logWarn(const char* text) const;
    void logErr(const char* text) const;
};

} // namespace netrep::obj
