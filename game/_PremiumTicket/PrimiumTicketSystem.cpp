/*
 * Holds the season pass's rules: when a season ends, how stars become levels, which row may be
 * claimed and what it pays. Init checks the season and then loads the reward table; if that load
 * fails, on_ stays false and IsClaimable refuses every row. Season values are read from and
 * written to the player data through the accessors, with no copy kept here. Stars go from
 * AddClearStars through CalculateStar into the level, and the level measured against a track's
 * receive level decides what GetItem may pay.
 */
#include "_PremiumTicket/PrimiumTicketSystem.h"

#include <algorithm>
#include <array>

#include "_Module/FirebaseManager.h"
#include "_PremiumTicket/ItemValueList.h"
#include "_Small Function/PlayerData.h"
#include "_Small Function/RewardTransaction.h"
#include "engine/Assets.h"
#include "engine/Log.h"

namespace game {

namespace {

struct Kind {
    const char* name;
    int icon;
    // A single booster must stand in the first place, because IsPair looks only at the second.
    std::array<EUseItem, 2> boosters;  // NONE: no booster in that place
};

// The reward kinds, in the order of the rows' icons.
constexpr std::array<Kind, 10> kKinds{{
    {"None", 0, {EUseItem::NONE, EUseItem::NONE}},
    {"Hammer", 1, {EUseItem::HAMMER, EUseItem::NONE}},
    {"Bomb", 2, {EUseItem::BOMB, EUseItem::NONE}},
    {"Color", 3, {EUseItem::COLOR, EUseItem::NONE}},
    {"Hammer+Bomb", 4, {EUseItem::HAMMER, EUseItem::BOMB}},
    {"Hammer+Color", 5, {EUseItem::HAMMER, EUseItem::COLOR}},
    {"Bomb+Color", 6, {EUseItem::BOMB, EUseItem::COLOR}},
    {"Cross", 7, {EUseItem::CROSS, EUseItem::NONE}},
    {"Hammer+Cross", 8, {EUseItem::HAMMER, EUseItem::CROSS}},
    {"Cross+Color", 9, {EUseItem::CROSS, EUseItem::COLOR}},
}};

// The match is exact, including case and the order around the plus sign: "Bomb+Hammer" is unknown.
// Callers turn the null into -1, false or an empty list.
const Kind* FindKind(const std::string& name) {
    for (const Kind& k : kKinds)
        if (name == k.name) return &k;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- season check

void PrimiumTicketSystem::Init() {
    if (PlayerData::GetInstance()) CheckSeason(engine::WallClock::Now());
    LoadTable();
}

void PrimiumTicketSystem::CheckSeason(const engine::DateTime& now) {
    PlayerData* p = PlayerData::GetInstance();
    if (!p) return;
    const engine::DateTime start = p->PrimiumTicketRewardDate();
    // A default date means that no season was ever stored, so the first check starts one with all
    // its days left.
    if (start == engine::DateTime{}) {
        p->SetPrimiumTicketRewardDate(now);
        RemainDay = kSeasonDays;
    } else {
        // Whole days, truncated toward zero: a clock set back before the start ends nothing.
        const std::int64_t days = (now.ToSeconds() - start.ToSeconds()) / 86400;
        // Ten and a half days after the start, days is 10 and five remain. With the clock two days
        // before the start, days is -2 and the result is 17, more than a whole season.
        RemainDay = static_cast<int>(kSeasonDays - days);
        if (days >= kSeasonDays) {
            SetLEVEL(0);
            SetPRIMIUMTICKETSTAR(0);
            SetRECEIVELEVEL_PRIMIUM(0);
            SetRECEIVELEVEL_FREE(0);
            SetISBUYPRIMIUMTICKET(false);
            // Stars still waiting were earned in the season that ended.
            SetGETGAMECLEARSTARCOUNT(0);
            // The new season runs from this check and not from the end of the old one, so a player
            // who returns after 40 days still gets the full 15.
            p->SetPrimiumTicketRewardDate(now);
            RemainDay = kSeasonDays;
            engine::Log::Info("Season pass: the season of {} ended after {} days; a new one starts", start.ToText(),
                              days);
        }
    }
    // Also lifts the 0 written by the reset above. Level 0 would never advance: CalculateStar adds
    // a star before comparing stars with the level, so the two could not meet.
    if (LEVEL() == 0) SetLEVEL(1);
}

// ---------------------------------------------------------------- table

bool PrimiumTicketSystem::LoadTable() {
    // Cleared first, so each early return below leaves the pass off, even after an earlier load
    // that succeeded.
    on_ = false;
    const auto text = engine::Assets::ReadText(kTableAsset);
    if (!text) {
        engine::Log::Error("Season pass is off: the reward table {} is missing", kTableAsset);
        return false;
    }
    auto list = ItemValueList::Load(*text, kTableAsset);
    if (!list) {
        engine::Log::Error("Season pass is off: the reward table {} cannot be read ({})", kTableAsset, list.error);
        return false;
    }
    const auto free = list.value->ItemData.size(), premium = list.value->ItemPrimiumData.size();
    // The counts must match exactly; 31 rows are refused just like 29, because premium keys start
    // right after the 30 free ones.
    if (free != static_cast<std::size_t>(MAXLEVEL) || premium != static_cast<std::size_t>(MAXLEVEL)) {
        engine::Log::Error("Season pass is off: the reward table {} holds {} free and {} premium rows, {} of each "
                           "are needed",
                           kTableAsset, free, premium, MAXLEVEL);
        return false;
    }
    auto add = [this](const std::vector<ItemValue>& rows, int offset) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            ItemValue v = rows[i];
            // The count decides in GetLevelItemValue whether the second reward is paid, so it has
            // to include it. Without a second reward its name is cleared, and no leftover kind can
            // be read from the row.
            if (v.hasItem_1) v.itemCount += 1;
            else v.Item_1.clear();
            itemValues.emplace(static_cast<int>(i) + offset, std::move(v));  // a second load adds nothing
        }
    };
    add(list.value->ItemData, 0);
    add(list.value->ItemPrimiumData, MAXLEVEL);
    on_ = true;
    return true;
}

// The pointer leads into itemValues and is good for as long as the entry stays in the map. Any key
// outside 0 to 59 gives null.
const ItemValue* PrimiumTicketSystem::Row(int key) const {
    auto it = itemValues.find(key);
    return it == itemValues.end() ? nullptr : &it->second;
}

// ---------------------------------------------------------------- the season state

int PrimiumTicketSystem::LEVEL() const {
    const PlayerData* p = PlayerData::GetInstance();
    // Without player data the getters answer as for a fresh season: level 1, no stars, nothing
    // received, premium closed.
    return p ? p->PrimiumTicketLevel() : 1;
}
// Like the other setters, this does nothing when there is no player data; the value is dropped
// without a message.
void PrimiumTicketSystem::SetLEVEL(int v) {
    if (PlayerData* p = PlayerData::GetInstance()) p->SetPrimiumTicketLevel(v);
}
int PrimiumTicketSystem::PRIMIUMTICKETSTAR() const {
    const PlayerData* p = PlayerData::GetInstance();
    return p ? p->PrimiumTicketStar() : 0;
}
void PrimiumTicketSystem::SetPRIMIUMTICKETSTAR(int v) {
    if (PlayerData* p = PlayerData::GetInstance()) p->SetPrimiumTicketStar(v);
}
int PrimiumTicketSystem::RECEIVELEVEL_FREE() const {
    const PlayerData* p = PlayerData::GetInstance();
    return p ? p->PrimiumTicketReceiveLevel_free() : 0;
}
void PrimiumTicketSystem::SetRECEIVELEVEL_FREE(int v) {
    if (PlayerData* p = PlayerData::GetInstance()) p->SetPrimiumTicketReceiveLevel_free(v);
}
int PrimiumTicketSystem::RECEIVELEVEL_PRIMIUM() const {
    const PlayerData* p = PlayerData::GetInstance();
    return p ? p->PrimiumTicketReceiveLevel_primium() : 0;
}
void PrimiumTicketSystem::SetRECEIVELEVEL_PRIMIUM(int v) {
    if (PlayerData* p = PlayerData::GetInstance()) p->SetPrimiumTicketReceiveLevel_primium(v);
}
bool PrimiumTicketSystem::ISBUYPRIMIUMTICKET() const {
    const PlayerData* p = PlayerData::GetInstance();
    return p && p->IsBuyPrimiumTicket();
}
void PrimiumTicketSystem::SetISBUYPRIMIUMTICKET(bool v) {
    if (PlayerData* p = PlayerData::GetInstance()) p->SetIsBuyPrimiumTicket(v);
}
int PrimiumTicketSystem::GETGAMECLEARSTARCOUNT() const {
    const PlayerData* p = PlayerData::GetInstance();
    return p ? p->PrimiumTicketWaitingStar() : 0;
}
void PrimiumTicketSystem::SetGETGAMECLEARSTARCOUNT(int v) {
    if (PlayerData* p = PlayerData::GetInstance()) p->SetPrimiumTicketWaitingStar(v);
}

void PrimiumTicketSystem::AddClearStars(int n) {
    if (n > 0) SetGETGAMECLEARSTARCOUNT(GETGAMECLEARSTARCOUNT() + n);
}

// ---------------------------------------------------------------- meter step

bool PrimiumTicketSystem::CalculateStar() {
    // One call moves one star, so a caller that wants them all in repeats until it gets false.
    const int waiting = GETGAMECLEARSTARCOUNT();
    if (waiting <= 0) return false;
    int stars = PRIMIUMTICKETSTAR();
    int level = LEVEL();
    // Stars stop at 30. On a complete pass, level 31 with 30 stars, a call changes neither value
    // but still uses up the waiting star.
    if (stars != MAXLEVEL) stars += 1;
    // At level 3 with 2 stars the new star makes 3, so the level becomes 4 and the stars start
    // again from 0. Equality is enough because stars grow by one at a time.
    if (stars == level) {
        if (level < MAXLEVEL) {
            level += 1;
            stars = 0;
            IsLevelup = true;
        } else {
            // The thirtieth star of level 30 leads here. The stars are kept at 30 instead of going
            // back to 0, so the gauge stays full.
            level = kCompleteLevel;
            stars = std::min(stars, MAXLEVEL);
        }
    }
    SetPRIMIUMTICKETSTAR(stars);
    SetLEVEL(level);
    SetGETGAMECLEARSTARCOUNT(waiting - 1);
    return true;
}

int PrimiumTicketSystem::ShownLevel() const { return std::min(LEVEL(), MAXLEVEL); }

// ---------------------------------------------------------------- claim rules

bool PrimiumTicketSystem::IsClaimable(bool premium, int row) const {
    if (!on_ || row < 0 || row >= MAXLEVEL) return false;
    if (premium && !ISBUYPRIMIUMTICKET()) return false;
    // Rows are claimed strictly in order: the receive level is the index of the one row that can
    // be next.
    if (row != (premium ? RECEIVELEVEL_PRIMIUM() : RECEIVELEVEL_FREE())) return false;
    // At level 5 row 3 passes (5 - 3 = 2) and row 4 does not (5 - 4 = 1). Row 29 at level 30 also
    // gives 1 and passes only through the second test.
    const int level = LEVEL();
    // Level row + 1 completed; the last row as soon as level 30 is reached.
    return level - row > 1 || (row == MAXLEVEL - 1 && level >= MAXLEVEL);
}

bool PrimiumTicketSystem::RewardsWaiting() const {
    // With every row claimed on a complete pass the difference is 31 - 30 = 1, so the notice goes
    // away.
    const int level = LEVEL();
    if (level - RECEIVELEVEL_FREE() > 1) return true;
    return ISBUYPRIMIUMTICKET() && level - RECEIVELEVEL_PRIMIUM() > 1;
}

// ---------------------------------------------------------------- claims and grants

int PrimiumTicketSystem::GetItem(bool premium, std::vector<Paid>* paid) {
    // The receive level doubles as the next row's index. After the last claim it is 30, which
    // IsClaimable refuses as out of range.
    const int n = premium ? RECEIVELEVEL_PRIMIUM() : RECEIVELEVEL_FREE();
    if (!IsClaimable(premium, n)) {
        engine::Log::Info("Season pass: {} row {} is not claimable now", premium ? "premium" : "free", n);
        return -1;
    }
    // The receive level moves on before the payment, so nothing can pay this row again.
    if (premium) {
        SetRECEIVELEVEL_PRIMIUM(n + 1);
    } else {
        SetRECEIVELEVEL_FREE(n + 1);
        // The event carries the row index counted from 0, so claiming level 1 logs
        // "Season_free_item_0". Premium claims log none.
        FirebaseManager::FirebaseLogEvent("Season_free_item_" + std::to_string(n));
    }
    // Premium rows follow the free ones in the table: premium row 4 is key 34.
    std::vector<Paid> out = GetLevelItemValue(premium ? n + MAXLEVEL : n);
    // Written only after a successful claim; when the result is -1 the caller's list is left as it
    // was.
    if (paid) *paid = std::move(out);
    return n;
}

std::vector<PrimiumTicketSystem::Paid> PrimiumTicketSystem::GetLevelItemValue(int key) {
    std::vector<Paid> out;
    const ItemValue* r = Row(key);
    PlayerData* p = PlayerData::GetInstance();
    if (!r || !p) return out;
    // Pays one reward and records it in the same step, so the list returned matches the payments
    // in order.
    auto pay = [&](const std::string& kind, int amount) {
        if (kind == "None") {
            RewardTransaction::Add(*p, RewardItem{EUseItem::NONE, amount});
            out.push_back({kind, amount, true});
            return;
        }
        // A pair pays the full amount of each booster but leaves one record: "Hammer+Bomb" with 2
        // gives two hammers, two bombs and a single entry of 2.
        for (EUseItem b : BoostersOf(kind))
            if (b != EUseItem::NONE) RewardTransaction::Add(*p, RewardItem{b, amount});
        out.push_back({kind, amount, false});  // an unknown kind pays nothing but still shows its claim
    };
    if (r->itemCount < 2) {
        pay(r->Item, r->Count);
    } else {
        for (int i = 0; i < r->itemCount; ++i) {
            if (i == 0) pay(r->Item, r->Count);
            else if (i == 1) pay(r->Item_1, r->Count_1);
            else pay(r->Item, 0);
        }
    }
    return out;
}

// ---------------------------------------------------------------- reward kinds

int PrimiumTicketSystem::IconIndex(const std::string& kind) {
    const Kind* k = FindKind(kind);
    return k ? k->icon : -1;
}

bool PrimiumTicketSystem::IsPair(const std::string& kind) {
    const Kind* k = FindKind(kind);
    return k && k->boosters[1] != EUseItem::NONE;
}

// Leaves out the empty places, so a single booster gives one element and "None" gives an empty
// list, the same as an unknown name.
std::vector<EUseItem> PrimiumTicketSystem::BoostersOf(const std::string& kind) {
    std::vector<EUseItem> out;
    if (const Kind* k = FindKind(kind))
        for (EUseItem b : k->boosters)
            if (b != EUseItem::NONE) out.push_back(b);
    return out;
}

}  // namespace game
