/*
 * Brings a list of addresses in line with what the system reports for one interface, and keeps
 * each listed address pointing at the list's interface. The three policies differ in how they
 * treat the rows already there: Clear drops them, Incremental marks whether they are still
 * reported, and IncrementalClear erases those that are not. Each then ends in asyncFetch, which
 * updates listed addresses and appends new ones.
 */
#include "net/iface/AddressList.h"

#include "net/iface/Assign.h"
#include "net/iface/Interface.h"
#include "net/iface/InterfacesFinder.h"
#include "net/iface/Logger.h"

#include <algorithm>
#include <optional>

NETREP_DEFINE_LIST(netiface::Address);

namespace netiface {

AddressList::AddressList(QObject* parent) : netrep::model::List<Address>(parent)
{
    // Made before anyone else can connect, so an address has its interface by the time
    // other receivers hear of it.
    connect(this, &netrep::model::BaseList::objectInserted, this, [this](QObject* object) {
        if (auto* address = qobject_cast<Address*>(object))
            address->setIface(_iface);
    });
    connect(this, &netrep::model::BaseList::objectRemoved, this, [](QObject* object, uint) {
        if (auto* address = qobject_cast<Address*>(object))
            address->setIface(nullptr);
    });
    // Rows already listed get a new interface here; rows added later get it from the insertion
    // handler above.
    connect(this, &AddressList::ifaceChanged, this, [this](Interface* iface) {
        for (const auto& row : rows())
            row.item->setIface(iface);
    });
}

bool AddressList::setIface(Interface* value) { return assignAndNotify(this, _iface, value, &AddressList::ifaceChanged); }

// Compares the text, so two spellings of the same IPv6 address count as different. Null when no
// row matches.
Address* AddressList::addressFromIp(const QString& ip) const
{
    const auto found = std::find_if(rows().begin(), rows().end(), [&](const auto& row) { return row.item->ip() == ip; });
    return found == rows().end() ? nullptr : found->item;
}

// True means that the policy was known, not that the interface was found: the fetches report
// nothing back.
bool AddressList::fetch(const QString& name, int policy)
{
    // Checked before the switch, so the default branch there stands for IncrementalClear and not
    // for a bad number.
    if (!FetchPolicy::isKnown(policy)) {
        Logger::NETIFACE->error("[{}] Fail to fetch with unknown policy : {}", static_cast<const void*>(this), policy);
        return false;
    }
    switch (policy) {
    case FetchPolicy::Clear: asyncFetchClear(name); break;
    case FetchPolicy::Incremental: asyncFetchIncremental(name); break;
    default: asyncFetchIncrementalClear(name); break;
    }
    return true;
}

void AddressList::apply(Address& address, const IRealAddressEntry& entry)
{
    address.setIp(entry.ip());
    address.setMask(entry.mask());
}

bool AddressList::isReported(const QString& ip, const RealAddressEntries& entries)
{
    return std::any_of(entries.begin(), entries.end(), [&](const auto& entry) { return entry->ip() == ip; });
}

// Nothing and an empty list differ: nothing makes the callers stop and keep their rows, while an
// empty list makes asyncFetchIncrementalClear erase every row.
std::optional<RealAddressEntries> AddressList::reportedEntries(const QString& name)
{
    const auto iface = InterfacesFinder::interfaceFromName(name, true);
    if (!iface->isValid())
        return std::nullopt;
    return iface->addressEntries();
}

void AddressList::asyncFetch(const QString& name)
{
    const auto entries = reportedEntries(name);
    if (!entries)
        return;
    // Every look-up is made before anything is appended, so one fetch that reports the same
    // new address twice appends it twice.
    RealAddressEntries fresh;
    for (const auto& entry : *entries) {
        // The presence of a listed address is left alone here; asyncFetchIncremental sets it
        // beforehand.
        if (Address* listed = addressFromIp(entry->ip()))
            apply(*listed, *entry);
        else
            fresh.push_back(entry);
    }
    for (const auto& entry : fresh) {
        append([&entry](Address* address) {
            apply(*address, *entry);
            address->setPresent(true);
        });
    }
}

void AddressList::asyncFetchClear(const QString& name)
{
    // Happens before the look-up, so an unknown name leaves the list empty; the other two policies
    // keep the rows in that case.
    if (count() > 0)
        clear(QJSValue());
    asyncFetch(name);
}

void AddressList::asyncFetchIncremental(const QString& name)
{
    const auto entries = reportedEntries(name);
    if (!entries)
        return;
    // Loops over a copy, because a receiver of the presence signal may change the list. With a and
    // b listed and b and c reported, a becomes absent, b present, and asyncFetch appends c.
    for (const auto& row : Rows(rows()))
        row.item->setPresent(isReported(row.item->ip(), *entries));
    asyncFetch(name);
}

void AddressList::asyncFetchIncrementalClear(const QString& name)
{
    const auto entries = reportedEntries(name);
    if (!entries)
        return;
    // Uids are collected first, since erasing inside the loop would change the rows being walked.
    // With a and b listed and b and c reported, a is erased, b keeps its object and c is appended.
    std::vector<std::uint32_t> gone;
    for (const auto& row : rows()) {
        if (!isReported(row.item->ip(), *entries))
            gone.push_back(row.uid);
    }
    for (const auto uid : gone)
        eraseImpl(uid);
    asyncFetch(name);
}

} // namespace netiface

// The property of type Interface* needs the complete class.
#include "moc_AddressList.cpp"
