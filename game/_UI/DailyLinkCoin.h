#pragma once
// A lobby button that opens one of the maker's pages and pays gold for it at most once per
// calendar day: its coin badge shows while today's gold is still to be had. The page opens on
// every press. The press stores today's date with the gold in one step before anything waits,
// so two quick presses pay once; the coin animation follows 0.1 s later.

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerData;

class DailyLinkCoin : public engine::Component {
public:
    static constexpr float kCoinDelay = 0.1f;

    engine::Handle<engine::GameObject> CoinImage;  // the badge: today's gold is to be had

    // Shows or hides the badge (when created and after a payment).
    void DailyCoinCheck();
    // The press: the page, then today's gold when the badge shows. True when it paid.
    bool Press();

    void Start() override { DailyCoinCheck(); }

protected:
    virtual int Gold() const = 0;
    virtual void StoredDay(const PlayerData& p, int& y, int& m, int& d) const = 0;
    virtual void StoreDay(PlayerData& p, int y, int m, int d) const = 0;
    virtual void OpenPage() const = 0;

private:
    engine::Routine Coins(int gold);
};

}  // namespace game
