/*
 * Runs one palette list: refills rewrite its entries, choices read the entry that is on, and both
 * pass the result to the selection hub. A refill or colour or hit-point choice follows one path:
 * settle the values, turn an entry on and check it, set the head's picture or number, refresh
 * visibility, then write to the hub. A value of -1 marks an entry as empty, and visibility is
 * derived from it, so it has to be refreshed after values change.
 */
#include "_UI/ToggleListControll.h"

#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"
#include "engine/Log.h"

namespace game {

namespace {
// The drop-direction entries in order: down, left, right, up, each turned and tinted.
struct GravityLook {
    EDirection direction;
    float angle;
    engine::Color tint;
};
// The position here is the entry index used by the colour refill, so the order matters: index 1 is
// left, turned -90 degrees and tinted red.
constexpr GravityLook kGravity[] = {{EDirection::DOWN, 0, {1, 1, 1, 1}},
                                    {EDirection::LEFT, -90, {1, 0, 0, 1}},
                                    {EDirection::RIGHT, 90, {0, 1, 0, 1}},
                                    {EDirection::UP, 180, {1, 1, 0, 1}}};

// Gives the same angles as the table above, but looked up by direction; down and unlisted values
// are unturned.
float AngleOf(EDirection d) {
    switch (d) {
        case EDirection::UP: return 180;
        case EDirection::LEFT: return -90;
        case EDirection::RIGHT: return 90;
        default: return 0;
    }
}
}  // namespace

// The number of entries is set here; refills reuse them and empty the surplus instead of resizing
// the list.
ToggleListControll::ToggleListControll(EditorToggleManager& hub, int entries)
    : hub_(hub), entries_(static_cast<std::size_t>(entries)) {}

void ToggleListControll::SetOpen(bool open) {
    isOpen_ = open;
    OnClickToggleButton();
}

// Does not flip the switch itself: it recomputes each entry's visibility from the current switch
// and value, which is why the refills call it too.
void ToggleListControll::OnClickToggleButton() {
    for (auto& e : entries_) e.shown = isOpen_ && e._myStatus.Value >= 0;
}

// An index that matches no entry, such as -1, turns them all off.
void ToggleListControll::SetOn(int index) {
    for (std::size_t i = 0; i < entries_.size(); ++i) entries_[i].isOn = static_cast<int>(i) == index;
}

int ToggleListControll::FirstOn() const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].isOn) return static_cast<int>(i);
    return -1;
}

// The entry is turned on before the choice runs because the choice methods take no index and find
// their entry by isOn. An index outside the list changes nothing.
void ToggleListControll::Click(int index, Role role) {
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    SetOn(index);
    switch (role) {
        case Role::OBJECT: ChangeToggleObjectValue(); break;
        case Role::COLOR: ChangeObjectValueColor(); break;
        case Role::HP: ChangeObjectValueHP(); break;
    }
}

// --- object palette

void ToggleListControll::ChangeToggleObjectValue() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].isOn) continue;
        Check(static_cast<int>(i));
        // This is a copy, so the values used below stay the same even if a hub call rewrites the
        // entries.
        const ToggleStatus s = entries_[i].GetStatus();
        switch (s._status) {
            case StatusKinds::EID: hub_.SetObjectID(static_cast<EID>(s.Value)); break;
            case StatusKinds::EDirection:
                // The value is stored before the exception is set; the cell-kind refill picks its
                // entry by SelectValue.
                hub_.SelectValue = s.Value;
                hub_.SetException(ExceptionList::IDGRAVITY);
                hub_.SelectColor = EColor::NONE;
                break;
            case StatusKinds::ETileKind:
                hub_.SelectValue = s.Value;
                hub_.SetException(ExceptionList::IDTILE);
                break;
            default: break;
        }
    }
}

// --- plain choice

void ToggleListControll::ChangeToggleValue() {
    // Object kinds are left to the palette method above. Colours and hit points have their own
    // place in the hub, while directions and cell kinds share SelectValue.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto& e = entries_[i];
        if (!e.isOn || e._myStatus._status == StatusKinds::EID) continue;
        switch (e._myStatus._status) {
            case StatusKinds::EColor: hub_.SelectColor = static_cast<EColor>(e._myStatus.Value); break;
            case StatusKinds::EHP: hub_.SetHP(e._myStatus.Value); break;
            default: hub_.SelectValue = e._myStatus.Value; break;
        }
        Check(static_cast<int>(i));
    }
}

// --- colour refills and choice

void ToggleListControll::ChangeObjectValueColor(const std::vector<ColorAndSprite>& pairs) {
    // With a barricade selected, the colour list stands for its four sides, so the first four
    // entries carry side numbers instead of colours.
    const bool barricade = hub_.SelectObjectID == EID::BARRICADE;
    // The four sides of a barricade: above, left, right, below.
    constexpr engine::Vec2 kSide[] = {{0, 40}, {-40, 0}, {40, 0}, {0, -40}};
    constexpr float kSideTurn[] = {90, 0, 0, 90};
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto& e = entries_[i];
        e._myStatus._status = StatusKinds::EColor;
        e.rotation = 0;
        if (i < pairs.size()) {
            e._myStatus.Value = static_cast<int>(pairs[i].color);
            e.tint = {1, 1, 1, 1};
            e.Setsprite(pairs[i].sprite);
            // Must come after Setsprite, which resets both rotation and position. Entry 3, for
            // example, gets value 3, a quarter turn and a place 40 units below.
            if (barricade && i < 4) {
                e._myStatus.Value = static_cast<int>(i);
                e.rotation = kSideTurn[i];
                e.localPosition = kSide[i];
            }
        } else {
            // With three pairs, entries from index 3 on are emptied and drop out of view.
            e._myStatus.Value = -1;
        }
    }
    if (pairs.empty()) return;  // nothing to choose; the brush stays
    SetOn(0);
    Check(0);
    masterSprite = entries_.empty() ? nullptr : entries_[0]._myStatus.image;
    masterRotation = 0;
    checkRotation = 0;
    OnClickToggleButton();
    // For a barricade this is side number 0 carried in the colour field.
    hub_.SelectColor = static_cast<EColor>(entries_.empty() ? -1 : entries_[0]._myStatus.Value);
    hub_.LogMessage();
}

// Writes only the entry at `index`, so filling four entries takes four calls, with index 0 to 3.
// Entries from `count` on are emptied each time, and the choice, head and hub are settled anew on
// every call.
void ToggleListControll::ChangeObjectValueColor(const ColorAndSprite& pair, int count, int index,
                                                ExceptionList exception) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto& e = entries_[i];
        const int n = static_cast<int>(i);
        if (n >= count) {
            e._myStatus.Value = -1;
            continue;
        }
        if (n != index) continue;
        e._myStatus._status = StatusKinds::EColor;
        e._myStatus.Value = static_cast<int>(pair.color);
        e.tint = {1, 1, 1, 1};
        e.Setsprite(pair.sprite);
        // The turn is applied after Setsprite because that call sets the rotation back to 0.
        if (exception == ExceptionList::IDGRAVITY && index >= 0 && index < 4) {
            e._myStatus.direction = kGravity[index].direction;
            e.rotation = kGravity[index].angle;
            e.tint = kGravity[index].tint;
        } else if (exception == ExceptionList::IDTILE) {
            e._myStatus.tileKind = static_cast<ETileKind>(index);
        }
    }
    int chosen = -1;
    int choice = static_cast<int>(EColor::NONE);
    if (exception == ExceptionList::IDTILE) {
        // Only the chosen cell kind stays in the list.
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            // With SelectValue 2, entry 2 stays and is chosen, and all the others become -1. If no
            // index matches, nothing is chosen and the colour stays NONE.
            if (static_cast<int>(i) == hub_.SelectValue) {
                chosen = static_cast<int>(i);
                choice = entries_[i]._myStatus.Value;
            } else {
                entries_[i]._myStatus.Value = -1;
            }
        }
    } else if (!entries_.empty()) {
        chosen = 0;
        // Outside the cell-kind case the choice is the first entry's direction number, not its
        // colour value.
        choice = static_cast<int>(entries_[0]._myStatus.direction);
    }
    if (chosen >= 0) {
        SetOn(chosen);
        Check(chosen);
    }
    const TogglesStatus* c = chosen >= 0 ? &entries_[static_cast<std::size_t>(chosen)] : nullptr;
    masterSprite = c ? c->_myStatus.image : nullptr;
    masterRotation = exception == ExceptionList::IDGRAVITY && c ? c->rotation : 0;
    // The check turns against the entry, so an entry at -90 gets a check at 90 and the two turns
    // cancel out.
    checkRotation = exception == ExceptionList::IDGRAVITY && c ? -c->rotation : 0;
    OnClickToggleButton();
    hub_.SelectColor = static_cast<EColor>(choice);
    if (exception == ExceptionList::IDGRAVITY) hub_.SelectValue = choice;
    hub_.LogMessage();
}

void ToggleListControll::ChangeObjectValueColor() {
    const ExceptionList ex = hub_.Exception;
    int found = -1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        // Direction entries keep their turn, since it shows which way they point. The loop runs on
        // after a match so that the other lists have every entry reset.
        if (ex != ExceptionList::IDGRAVITY) entries_[i].rotation = 0;
        if (found < 0 && entries_[i].isOn) found = static_cast<int>(i);
    }
    engine::SpritePtr sprite;
    int choice = static_cast<int>(EColor::NONE);
    auto takeValue = [&](const TogglesStatus& e) {
        if (ex == ExceptionList::IDTILE) hub_.SelectValue = static_cast<int>(e._myStatus.tileKind);
        if (ex == ExceptionList::IDGRAVITY) hub_.SelectValue = static_cast<int>(e._myStatus.direction);
    };
    if (found >= 0) {
        const TogglesStatus& e = entries_[static_cast<std::size_t>(found)];
        // An emptied entry cannot be the choice: the check and picture move to the first entry and
        // the colour stays NONE.
        if (e._myStatus.Value != -1) {
            choice = e._myStatus.Value;
            sprite = e._myStatus.image;
            Check(found);
        } else if (!entries_.empty()) {
            SetOn(0);
            Check(0);
            sprite = entries_[0]._myStatus.image;
        }
        takeValue(e);
    }
    masterSprite = sprite;
    masterRotation = 0;
    checkRotation = 0;
    if (ex == ExceptionList::IDGRAVITY) {
        // Reads the direction back from the hub, where takeValue has just put it; with no entry
        // on, the hub's earlier value decides. Left gives a head at -90 and a check at 90.
        masterRotation = AngleOf(static_cast<EDirection>(hub_.SelectValue));
        checkRotation = -masterRotation;
    }
    OnClickToggleButton();
    hub_.SelectColor = static_cast<EColor>(choice);
    hub_.LogMessage();
}

// --- hit points

void ToggleListControll::ChangeObjectValueHP(int count) {
    // These two kinds start at 2 hit points, so their first entry is emptied. With a count of 3
    // the values are -1, 2, 3, the second entry is chosen and the hub gets 2; other kinds get 1,
    // 2, 3 and start at 1.
    const bool fromTwo = hub_.SelectObjectID == EID::CLAM || hub_.SelectObjectID == EID::DOUBLE;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto& e = entries_[i];
        const int n = static_cast<int>(i) + 1;
        e._myStatus._status = StatusKinds::EHP;
        if ((i == 0 && fromTwo) || static_cast<int>(i) >= count) {
            e._myStatus.Value = -1;
        } else {
            e._myStatus.Value = n;
            e.Settext(std::to_string(n));
        }
    }
    if (entries_.empty()) return;
    const int chosen = entries_[0]._myStatus.Value == -1 && entries_.size() > 1 ? 1 : 0;
    SetOn(chosen);
    Check(chosen);
    const int value = entries_[static_cast<std::size_t>(chosen)]._myStatus.Value;
    masterText = std::to_string(value);
    OnClickToggleButton();
    // The hub is told last, when entries, head and visibility already agree.
    hub_.SetHP(value);
}

void ToggleListControll::ChangeObjectValueHP() {
    // Stays -1 when no entry is on, and that is then both shown in the head and sent to the hub.
    int choice = -1;
    const int on = FirstOn();
    if (on >= 0) {
        if (entries_[static_cast<std::size_t>(on)]._myStatus.Value == -1) {
            SetOn(0);
            Check(0);
            choice = entries_[0]._myStatus.Value;
        } else {
            Check(on);
            choice = entries_[static_cast<std::size_t>(on)]._myStatus.Value;
        }
    }
    masterText = std::to_string(choice);
    OnClickToggleButton();
    hub_.SetHP(choice);
}

}  // namespace game
