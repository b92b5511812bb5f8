#pragma once
// The season pass: a 15-day season of 30 levels, level L completed by L stars. Stars of each
// clear wait (stored with the clear) until the world map's meter takes them in one at a time;
// every completed level unlocks one row of the free track and one of the premium track (the
// premium rows only while the premium track is open). The rows are paid from the reward table
// "PrimiumTicketData"; a table without its 30 + 30 rows turns the pass off (logged) rather
// than reading a row that is not there.
//
// The season state lives in the player data (every property reads and writes it at once); this
// manager keeps only the table, the days left and the level-up flag. It lives on the services
// object for the whole run.
//
// Sections: season check; table; meter step; claim rules; claims and grants; reward kinds.

#include <map>
#include <string>
#include <vector>

#include "_Module/EUseItem.h"
#include "_Module/Singleton.h"
#include "_PremiumTicket/ItemValue.h"
#include "engine/WallClock.h"

namespace game {

class PrimiumTicketSystem : public Singleton<PrimiumTicketSystem> {
public:
    static constexpr int MAXLEVEL = 30;   // levels, rows per track, and the premium rows' key offset
    static constexpr int MAXDAY = 30;     // declared with the pass; the season is kSeasonDays long
    static constexpr int kSeasonDays = 15;
    static constexpr int kCompleteLevel = MAXLEVEL + 1;  // LEVEL once all 30 levels are done
    static constexpr const char* kTableAsset = "PrimiumTicketData";

    bool IsLevelup = false;  // a level was completed since the popup last played its level-up
    int RemainDay = 0;       // days left in the season, from the last season check
    // The reward table: free row i at key i, premium row i at key 30 + i.
    std::map<int, ItemValue> itemValues;

    // --- season check and table load (once per launch, from the boot)
    void Init();
    // Starts a season when none is stored; ends the stored one (every value of the pass back to
    // its start, the premium track closed) once it is 15 days old at `now`.
    void CheckSeason(const engine::DateTime& now);
    // Reads the table; false (logged, the pass off) when the asset is missing, broken or short.
    bool LoadTable();
    // The table holds its 30 + 30 rows: the meter, the popup and the claims work.
    bool IsOn() const { return on_; }

    // --- the season state in the player data
    int LEVEL() const;
    void SetLEVEL(int v);
    int PRIMIUMTICKETSTAR() const;
    void SetPRIMIUMTICKETSTAR(int v);
    int RECEIVELEVEL_FREE() const;
    void SetRECEIVELEVEL_FREE(int v);
    int RECEIVELEVEL_PRIMIUM() const;
    void SetRECEIVELEVEL_PRIMIUM(int v);
    bool ISBUYPRIMIUMTICKET() const;
    void SetISBUYPRIMIUMTICKET(bool v);
    // Stars waiting for the meter.
    int GETGAMECLEARSTARCOUNT() const;
    void SetGETGAMECLEARSTARCOUNT(int v);

    // The stars of a clear, waiting for the meter (stored at once). Nothing for n <= 0.
    void AddClearStars(int n);

    // --- meter step: one waiting star into the meter; false (nothing done) when none waits
    bool CalculateStar();
    // The level the meter and popup show (30 once the pass is complete).
    int ShownLevel() const;

    // --- claim rules
    // Row `row` (level row + 1) of a track can be claimed now.
    bool IsClaimable(bool premium, int row) const;
    // The meter's notice: a row waits on the free track (or on either, with the premium track
    // open). Row 29 at level 30 does not count here, though it is claimable.
    bool RewardsWaiting() const;

    // --- claims and grants
    struct Paid {
        std::string kind;  // the reward kind as the table names it
        int amount = 0;
        bool gold = false;  // "None": gold
    };
    // Claims the next row of the track when its rule holds at this moment (else nothing, so
    // a second press never pays twice): pays it, moves the track's receive level on and raises
    // the free track's analytics event. The row claimed, or -1.
    int GetItem(bool premium, std::vector<Paid>* paid = nullptr);
    // Pays the table row at `key` (free row i: i, premium row i: 30 + i); what it paid.
    std::vector<Paid> GetLevelItemValue(int key);
    const ItemValue* Row(int key) const;

    // --- reward kinds
    // The row icon of a kind (0..9), -1 for a name outside the table.
    static int IconIndex(const std::string& kind);
    static bool IsPair(const std::string& kind);
    // The boosters a kind names (none for "None" and unknown names).
    static std::vector<EUseItem> BoostersOf(const std::string& kind);

private:
    bool on_ = false;
};

}  // namespace game
