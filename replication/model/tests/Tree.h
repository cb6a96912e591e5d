#pragma once

#include "replication/model/Object.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace netrep::model::test {

// A tree of plain model objects under one unnamed root; the objects live as long as the tree.
class Tree {
public:
    Tree() { _objects.push_back(std::make_unique<Object>()); }
    ~Tree()
    {
        // Newest first, so that every child goes before its parent.
        while (!_objects.empty())
            _objects.pop_back();
    }
    Tree(const Tree&) = delete;
    Tree& operator=(const Tree&) = delete;

    Object* root() const { return _objects.front().get(); }

    Object* add(Object* parent, std::uint32_t uid, const QString& name = {})
    {
        _objects.push_back(std::make_unique<Object>());
        Object* child = _objects.back().get();
        child->setObjectName(name);
        parent->registerReplicatedChild(uid, child);
        return child;
    }

private:
    std::vector<std::unique_ptr<Object>> _objects;
};

} // namespace netrep::model::test
