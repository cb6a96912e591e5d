/*
 * Brings the list of interfaces in step with the system under one of three policies. Each policy
 * first settles the rows already listed, by emptying the list, marking rows or erasing them. All
 * then run asyncFetch(), which refreshes the rows that remain and appends the interfaces not yet
 * listed. Interfaces are matched by name throughout.
 */
#include "net/iface/InterfaceList.h"

#include "net/iface/InterfacesFinder.h"
#include "net/iface/Logger.h"

#include <algorithm>

NETREP_DEFINE_LIST(netiface::Interface);

namespace netiface {

InterfaceList::InterfaceList(QObject* parent) : netrep::model::List<Interface>(parent) {}

Interface* InterfaceList::interfaceFromName(const QString& name) const
{
    const auto found =
        std::find_if(rows().begin(), rows().end(), [&](const auto& row) { return row.item->name() == name; });
    return found == rows().end() ? nullptr : found->item;
}

bool InterfaceList::fetch(int policy)
{
    switch (policy) {
    case FetchPolicy::Clear: asyncFetchClear(); return true;
    case FetchPolicy::Incremental: asyncFetchIncremental(); return true;
    case FetchPolicy::IncrementalClear: asyncFetchIncrementalClear(); return true;
    default:
        Logger::NETIFACE->error("[{}] Fail to fetch with unknown policy : {}", static_cast<const void*>(this), policy);
        return false;
    }
}

bool InterfaceList::isReported(const QString& name, const RealIfaces& reported)
{
    return std::any_of(reported.begin(), reported.end(), [&](const auto& iface) { return iface->name() == name; });
}

void InterfaceList::asyncFetch(int policy)
{
    // Every look-up is made before anything is appended.
    QStringList fresh;
    for (const auto& reported : InterfacesFinder::allInterfaces(true)) {
        // Invalid interfaces are neither refreshed nor added, though their names still count as
        // reported when rows are marked or erased.
        if (!reported->isValid())
            continue;
        const QString name = reported->name();
        // Presence is not touched for a listed row; the incremental policies have set it before
        // they come here.
        if (Interface* listed = interfaceFromName(name))
            listed->fetch(name, policy);
        else
            fresh.append(name);
    }
    // The new interface holds its description, status and addresses before it is announced.
    for (const auto& name : qAsConst(fresh)) {
        append([&name, policy](Interface* iface) {
            iface->fetch(name, policy);
            iface->setPresent(true);
        });
    }
}

void InterfaceList::asyncFetchClear()
{
    if (count() > 0)
        clear(QJSValue());
    // With the list empty, each valid interface is new and gets a fresh object.
    asyncFetch(FetchPolicy::Clear);
}

void InterfaceList::asyncFetchIncremental()
{
    const auto reported = InterfacesFinder::allInterfaces(true);
    // Walks a copy of the rows, so a change to the list during the loop does not disturb the
    // iteration. With eth0 and wlan0 listed and eth0 and usb0 reported, wlan0 is marked absent and
    // usb0 is appended afterwards.
    for (const auto& row : Rows(rows()))
        row.item->setPresent(isReported(row.item->name(), reported));
    asyncFetch(FetchPolicy::Incremental);
}

void InterfaceList::asyncFetchIncrementalClear()
{
    const auto reported = InterfacesFinder::allInterfaces(true);
    // Uids are gathered first and erased after the loop, so no row disappears while the rows are
    // being walked.
    std::vector<std::uint32_t> gone;
    for (const auto& row : Rows(rows())) {
        if (isReported(row.item->name(), reported))
            row.item->setPresent(true);
        else
            gone.push_back(row.uid);
    }
    for (const auto uid : gone)
        eraseImpl(uid);
    asyncFetch(FetchPolicy::IncrementalClear);
}

} // namespace netiface
