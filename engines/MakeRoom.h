#pragma once

#include <utility>

namespace tesmir {

// Room for one more entry in a list the LAN fills, which holds at most `cap`. Below the cap there
// is room. At the cap, of the entries `mayGo` lets go, the one `lastHeard` gives the smallest
// value (the lowest uid among equals) is erased, then handed to `farewell` (a list deletes what it
// erases from the event loop only). Past the cap (a list filled by hand), or when none may go,
// there is no room and nothing changes.
template <class List, class MayGo, class LastHeard, class Farewell>
bool makeRoom(List& list, int cap, MayGo&& mayGo, LastHeard&& lastHeard, Farewell&& farewell)
{
    if (list.count() < cap)
        return true;
    if (list.count() > cap)
        return false;
    decltype(list.rows().begin()->item) leaving = nullptr;
    decltype(lastHeard(*leaving)) earliest {};
    for (const auto& row : list.rows()) {
        if (!mayGo(*row.item))
            continue;
        auto heard = lastHeard(*row.item);
        if (!leaving || heard < earliest) {
            leaving = row.item;
            earliest = std::move(heard);
        }
    }
    if (!leaving || !list.eraseImpl(leaving->uid()))
        return false;
    farewell(*leaving);
    return true;
}

} // namespace tesmir
