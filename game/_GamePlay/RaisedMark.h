#pragma once
// A per-turn mark (a cell's damage mark, a piece's blast mark, ...): a plain flag, except that
// raising it (false to true) tells `List::Note(owner)`. Whatever clears such marks at the end of
// a step can then visit the owners that were marked instead of walking every cell or piece.

namespace game {

template <class Owner, class List>
class RaisedMark {
public:
    explicit RaisedMark(Owner* owner) : owner_(owner) {}
    RaisedMark(const RaisedMark&) = delete;
    RaisedMark& operator=(const RaisedMark& other) { return *this = other.value_; }
    RaisedMark& operator=(bool value) {
        if (value && !value_) List::Note(owner_);
        value_ = value;
        return *this;
    }
    operator bool() const { return value_; }  // NOLINT: implicit, like the plain field

private:
    bool value_ = false;
    Owner* owner_;
};

}  // namespace game
