#pragma once

#include <QNetworkInterface>

#include <cstdint>
#include <vector>

namespace common::qt {

// The machine's network interfaces read from the system and kept as records of the caller's
// own kind (`Pointer`, a shared pointer to one) while they are at most `maxAgeMs` old. The age is
// an unsigned difference of the caller's clock, so a clock set back makes the reading stale.
// Nothing is locked: a caller shared by threads guards it.
template <class Pointer>
class InterfaceReading {
public:
    using List = std::vector<Pointer>;
    using Make = Pointer (*)(const QNetworkInterface& iface);

    InterfaceReading(std::uint64_t maxAgeMs, Make make)
        : _maxAgeMs(maxAgeMs)
        , _make(make)
    {
    }

    // The kept reading when `useCache` allows and it is fresh at `now`; otherwise a new one,
    // taken as read at `now` and kept.
    List all(bool useCache, std::uint64_t now)
    {
        if (useCache && isFresh(now))
            return _kept;
        List reading;
        for (const auto& iface : QNetworkInterface::allInterfaces())
            reading.push_back(_make(iface));
        _kept = reading;
        _filled = true;
        _readAt = now;
        return reading;
    }

    // The first kept record of that name while the reading is fresh at `now`; null otherwise.
    Pointer kept(const QString& name, bool useCache, std::uint64_t now) const
    {
        if (!useCache || !isFresh(now))
            return nullptr;
        for (const auto& iface : _kept) {
            if (iface->name() == name)
                return iface;
        }
        return nullptr;
    }

    // A record of that name read from the system now and not kept; an invalid interface when
    // the system has none of that name.
    Pointer readOne(const QString& name) const { return _make(QNetworkInterface::interfaceFromName(name)); }

private:
    bool isFresh(std::uint64_t now) const { return _filled && now - _readAt <= _maxAgeMs; }

    const std::uint64_t _maxAgeMs;
    const Make _make;
    List _kept;
    bool _filled = false;
    std::uint64_t _readAt = 0;
};

} // namespace common::qt
