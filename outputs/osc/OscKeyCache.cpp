/*
 * Maintains the cached keys in the order objects are visited, and judges whether an object's
 * messages fit in a datagram. reorder takes over when a visit departs from the last pass's order,
 * and prune closes a pass. checkAddress runs when an object's texts are rebuilt; forgetSlots makes
 * its slots be looked up again at the next push.
 */
#include "outputs/osc/OscKeyCache.h"

#include "outputs/osc/OscArguments.h"
#include "outputs/osc/OscUdpServer.h"

#include "replication/obj/ObjectNode.h"

#include <algorithm>

namespace tesmir {

OscKeyCache::OscKeyCache(OscEntries& entries, const QString& prefix)
    : _entries(entries)
    , _prefix(prefix)
{
}

void OscKeyCache::prune()
{
    _order.resize(_next);
    _next = 0;
    _moved.clear();
}

void OscKeyCache::clear()
{
    _order.clear();
    _moved.clear();
    _next = 0;
}

QString OscKeyCache::abridged(const QString& text)
{
    constexpr int SHOWN = 40;
    return text.size() <= SHOWN ? text : text.left(SHOWN) + QChar(0x2026);
}

OscKeyCache::Keys& OscKeyCache::reorder(const QObject* object)
{
    // With an order of A, B, C and a pass that visits A then C, B and C are parked here, C is
    // taken back behind A, and prune discards B.
    for (std::size_t i = _next; i < _order.size(); ++i)
        _moved.emplace(_order[i]._object, std::move(_order[i]));
    _order.resize(_next);
    const auto found = _moved.find(object);
    if (found != _moved.end()) {
        _order.push_back(std::move(found->second));
        _moved.erase(found);
    } else {
        _order.emplace_back();
        // The entry's text list is still empty, which makes keys() fill in the rest.
        _order.back()._object = object;
    }
    ++_next;
    return _order.back();
}

// A blank name would give the address an empty part, which no one can send back (the
// dispatcher skips empty parts) and which OSC 1.1 receivers read as a wildcard path.
void OscKeyCache::checkAddress(Keys& cached, const QString& stem, bool blank)
{
    if (blank) {
        cached._addressable = false;
        const auto* node = dynamic_cast<const netrep::obj::ObjectNode*>(cached._object);
        _skipped.append(tr("Skip uid %1 of %2: a blank name has no address").arg(node ? node->uid() : 0).arg(stem));
        return;
    }
    std::size_t longest = 0;
    for (const QString& text : cached._texts)
        longest = std::max(longest, OscArguments::utf8Size(text));
    // The longest key decides for the whole object. A prefix of 6 bytes and a key of 21 give 29
    // with the two slashes, padded to 32, plus 20 for the arguments: 52 bytes.
    cached._addressable = OscArguments::padded(OscArguments::utf8Size(_prefix) + 2 + longest) + OscArguments::MOST_BYTES
        <= OscUdpServer::DATAGRAM_SIZE;
    if (!cached._addressable)
        _skipped.append(tr("Skip %1 (a name of %2 characters): its messages do not fit in a datagram")
                            .arg(abridged(stem))
                            .arg(cached._name.size()));
}

void OscKeyCache::forgetSlots(Keys& cached) const
{
    cached._slots.fill(Keys::NO_SLOT);
    cached._generation = _entries.generation();
}

} // namespace tesmir
