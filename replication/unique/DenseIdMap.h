#pragma once

#include "replication/unique/PointerMap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace unique {

// A one-to-one map between integer ids and non-null pointers, kept in both directions: every
// pair is on both sides or on neither. Ids handed out by an IdProvider are dense, so they index
// a vector; an id far above the others (a peer may name any id) goes to a hash map instead, so
// that memory stays proportional to the number of pairs. Values map back to ids through a
// PointerMap.
template <class Id, class Value>
class DenseIdMap {
public:
    // Enters the pair when neither `id` nor `value` is present yet.
    bool insert(Id id, Value value)
    {
        if (!value || findValue(id) || _ids.count(value))
            return false;
        if (fitsDense(id)) {
            if (id >= _dense.size())
                _dense.resize(std::max<std::size_t>(static_cast<std::size_t>(id) + 1, 2 * _dense.size()));
            _dense[id] = value;
        } else {
            _sparse.emplace(id, value);
        }
        _ids.insert(value, id);
        return true;
    }

    Value findValue(Id id) const
    {
        if (id < _dense.size())
            return _dense[id] ? _dense[id] : findSparse(id);
        return findSparse(id);
    }

    const Id* findId(Value value) const
    {
        return _ids.find(value);
    }

    // Starts loading where `value` is entered, ahead of its insert.
    void prefetch(Value value) const { _ids.prefetch(value); }

    bool erase(Id id)
    {
        const Value value = findValue(id);
        if (!value)
            return false;
        if (id < _dense.size() && _dense[id] == value)
            _dense[id] = nullptr;
        else
            _sparse.erase(id);
        _ids.erase(value);
        return true;
    }

    void reserve(std::size_t count)
    {
        _ids.reserve(count);
        if (_dense.size() < count + 1)
            _dense.resize(count + 1);
    }

    std::size_t size() const { return _ids.size(); }
    bool empty() const { return _ids.empty(); }

    void clear()
    {
        _dense.clear();
        _sparse.clear();
        _ids.clear();
    }

    // Calls function(id, value) for every pair: dense ids ascending, then the far ones.
    template <class Function>
    void forEach(Function&& function) const
    {
        for (std::size_t id = 0; id < _dense.size(); ++id) {
            if (_dense[id])
                function(static_cast<Id>(id), _dense[id]);
        }
        for (const auto& [id, value] : _sparse)
            function(id, value);
    }

private:
    static constexpr std::size_t DENSE_SLACK = 1024;

    bool fitsDense(Id id) const
    {
        return id < _dense.size() || static_cast<std::size_t>(id) <= 2 * (_ids.size() + DENSE_SLACK);
    }

    Value findSparse(Id id) const
    {
        if (_sparse.empty())
            return nullptr;
        const auto it = _sparse.find(id);
        return it == _sparse.end() ? nullptr : it->second;
    }

    std::vector<Value> _dense;
    std::unordered_map<Id, Value> _sparse;
    PointerMap<Value, Id> _ids;
};

} // namespace unique
