#pragma once
// The template names of a DynamicObjectPool.

#include <cstddef>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The pool's template names, in order, used like a vector of strings. Every change through it
// (and every writable access: a reference it hands out is for writing at once, not for keeping)
// moves its revision, which keys the pool's index of the names.
class PoolTemplateNames {
public:
    PoolTemplateNames& operator=(std::vector<std::string> names) {
        names_ = std::move(names);
        ++revision_;
        return *this;
    }
    PoolTemplateNames& operator=(std::initializer_list<std::string> names) {
        names_.assign(names);
        ++revision_;
        return *this;
    }
    void push_back(std::string name) {
        names_.push_back(std::move(name));
        ++revision_;
    }
    std::string& operator[](std::size_t i) {
        ++revision_;
        return names_[i];
    }
    const std::string& operator[](std::size_t i) const { return names_[i]; }
    std::size_t size() const { return names_.size(); }
    bool empty() const { return names_.empty(); }
    auto begin() const { return names_.cbegin(); }
    auto end() const { return names_.cend(); }
    unsigned revision() const { return revision_; }

private:
    std::vector<std::string> names_;
    unsigned revision_ = 0;
};

}  // namespace game
