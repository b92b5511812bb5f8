/*
 * Simulates an advertisement service on top of one process-wide State. Requests return at once and
 * do their work through Deliver on a later frame, so callbacks never run inside the call that
 * asked for them, and a request is judged by the state at delivery. A full-screen unit goes from
 * Load, which marks it ready, to ShowFullScreen, which uses that up and fills `showing`, to
 * RunShow, which waits for the end or a close request and has Finish send the last callbacks.
 * Banners live in their own map and skip that path.
 */
#include "engine/AdMediation.h"

#include <array>
#include <map>

#include "engine/DeviceInfo.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

// Must equal the number of AdFormat values, since Index turns a format straight into an array
// position.
constexpr size_t kFormats = 4;

struct Banner {
    AdMediation::BannerPosition position = AdMediation::BannerPosition::TopCenter;
    bool visible = false;
};

struct Show {
    AdFormat format = AdFormat::Interstitial;
    std::string unit;
    double endsAt = 0;  // real seconds
    bool closeRequested = false;
};

struct State {
    bool started = false;
    std::string sdkKey;
    std::array<AdCallbacks, kFormats> callbacks;
    std::array<AdMediation::LoadAnswer, kFormats> loadAnswers{};
    std::array<std::optional<std::string>, kFormats> failNextShow;
    std::array<bool, kFormats> closeNextEarly{};
    std::array<int, kFormats> loadRequests{};
    std::map<std::string, bool> ready;  // full-screen units with an advertisement loaded
    std::map<std::string, Banner> banners;
    std::optional<Show> showing;
    float showSeconds = 0;
};

State& S() {
    static State state;
    return state;
}

size_t Index(AdFormat f) { return static_cast<size_t>(f); }
AdCallbacks& Callbacks(AdFormat f) { return S().callbacks[Index(f)]; }

// Only its address matters: it identifies the owner of these routines. Internal linkage keeps it
// distinct from a variable of the same name in another source file.
const char kDeliveryOwner = 0;

// `fn` is taken by value so that it lives in the coroutine frame; a reference would dangle once
// Deliver returns.
Routine DeliverLater(std::function<void()> fn) {
    co_await NextFrame();
    fn();
}

void Deliver(std::function<void()> fn) {
    Runtime::Get().routines().Start(&kDeliveryOwner, DeliverLater(std::move(fn)));
}

AdInfo Info(AdFormat format, const std::string& unit) {
    AdInfo info;
    info.adUnitId = unit;
    info.format = ToString(format);
    info.networkName = AdMediation::kNetworkName;
    info.revenue = AdMediation::kTestRevenue;
    return info;
}

// Counts the request at once but picks the outcome on delivery, where the first matching case
// wins: not started, no network, then the preset answer. A load that StaysUnloaded calls neither
// callback.
void Load(AdFormat format, const std::string& unit) {
    ++S().loadRequests[Index(format)];
    Deliver([format, unit] {
        AdCallbacks& cb = Callbacks(format);
        AdError error;
        if (!S().started) error = {-1, "the mediation service has not been started"};
        else if (!DeviceInfo::internetReachable()) error = {-1009, "no network connection"};
        else if (S().loadAnswers[Index(format)] == AdMediation::LoadAnswer::Fails)
            error = {204, "no fill (test advertisement refused)"};
        else if (S().loadAnswers[Index(format)] == AdMediation::LoadAnswer::StaysUnloaded)
            return;
        if (error.code != 0) {
            if (cb.loadFailed) cb.loadFailed(unit, error);
            return;
        }
        if (format == AdFormat::Banner) {
            // Makes the entry if it is missing and leaves an existing one's position and
            // visibility alone.
            S().banners[unit];
        } else {
            S().ready[unit] = true;
        }
        if (cb.loaded) cb.loaded(unit, Info(format, unit));
    });
}

// Clears `showing` before the callbacks, so one that asks CurrentShow finds the screen free
// already; the copy keeps format and unit for them. The reward comes before hidden, and only for a
// rewarded show that was completed.
void Finish(bool completed) {
    if (!S().showing) return;
    const Show show = *S().showing;
    S().showing.reset();
    AdCallbacks& cb = Callbacks(show.format);
    const AdInfo info = Info(show.format, show.unit);
    if (completed && show.format == AdFormat::Rewarded && cb.rewardReceived)
        cb.rewardReceived(show.unit, info);
    if (cb.hidden) cb.hidden(show.unit, info);
}

// A close request beats the clock: if both hold when the wait ends, the show is not completed.
// With showSeconds at 0 there is no wait, yet the show still counts as completed unless a close
// was asked for.
Routine RunShow(bool closeAtOnce) {
    if (!closeAtOnce && S().showSeconds > 0) {
        co_await WaitUntil([] {
            return !S().showing || S().showing->closeRequested ||
                   Runtime::Get().unscaledTime() >= S().showing->endsAt;
        });
    }
    // Reset empties `showing` during the wait; the show then ends without a hidden callback.
    if (!S().showing) co_return;
    const bool completed = !closeAtOnce && !S().showing->closeRequested;
    Finish(completed);
}

void ShowFullScreen(AdFormat format, const std::string& unit) {
    Deliver([format, unit] {
        AdCallbacks& cb = Callbacks(format);
        const AdInfo info = Info(format, unit);
        auto fail = [&](int code, std::string message) {
            if (cb.displayFailed) cb.displayFailed(unit, AdError{code, std::move(message)}, info);
        };
        if (S().showing) return fail(-23, "another advertisement is on screen");
        if (!S().ready[unit]) return fail(-24, "no advertisement is ready for this unit");
        // Used up before the preset failure is looked at, so a show that fails with -5 needs a new
        // load too. One refused with -23 leaves its unit ready.
        S().ready[unit] = false;
        if (auto& error = S().failNextShow[Index(format)]) {
            // `error` refers into the shared state, so the text is moved out before the reset lets
            // later shows through.
            std::string message = std::move(*error);
            error.reset();
            return fail(-5, message);
        }
        // Cleared only by a show that gets this far; one refused above leaves the flag for the
        // next.
        const bool early = S().closeNextEarly[Index(format)];
        S().closeNextEarly[Index(format)] = false;
        // Set before the callbacks so that CurrentShow works inside them. With the clock at 10 and
        // 5 show seconds, endsAt is 15.
        S().showing = Show{format, unit, Runtime::Get().unscaledTime() + S().showSeconds, false};
        if (cb.displayed) cb.displayed(unit, info);
        if (cb.revenuePaid) cb.revenuePaid(unit, info);
        Runtime::Get().routines().Start(&kDeliveryOwner, RunShow(early));
    });
}

}  // namespace

const char* ToString(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "BANNER";
        case AdFormat::Interstitial:
            return "INTER";
        case AdFormat::Rewarded:
            return "REWARDED";
        case AdFormat::AppOpen:
            return "APPOPEN";
    }
    return "BANNER";
}

void AdMediation::SetSdkKey(const std::string& key) { S().sdkKey = key; }

void AdMediation::Initialize(std::function<void()> ready) {
    if (S().sdkKey.empty()) Log::Warn("Ad mediation started without a service key");
    // `started` is set before `ready` runs, so loads requested from inside it pass the start
    // check.
    Deliver([ready = std::move(ready)] {
        S().started = true;
        if (ready) ready();
    });
}

bool AdMediation::IsInitialized() { return S().started; }

void AdMediation::SetVerboseLogging(bool on) {
    Log::Debug("Ad mediation (local test stand-in): verbose logging {}", on ? "on" : "off");
}

std::string AdMediation::ConsentGeography() { return "Unknown"; }

void AdMediation::ShowMediationDebugger() {
    Log::Info("Ad mediation (local test stand-in): no mediation debugger; {} banner(s) created",
              S().banners.size());
}

void AdMediation::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
    Callbacks(format) = std::move(callbacks);
}

void AdMediation::CreateBanner(const std::string& unit, BannerPosition position) {
    // Drops any earlier entry, so a banner created again starts hidden.
    S().banners.erase(unit);
    Load(AdFormat::Banner, unit);
    // The banner exists from its creation; it can be shown once loaded.
    S().banners[unit].position = position;
}

// The flag changes at once, even before the load has answered. Every call for a known unit reports
// revenue again; an unknown unit does nothing.
void AdMediation::ShowBanner(const std::string& unit) {
    auto it = S().banners.find(unit);
    if (it == S().banners.end()) return;
    it->second.visible = true;
    Deliver([unit] {
        auto& cb = Callbacks(AdFormat::Banner);
        if (cb.revenuePaid) cb.revenuePaid(unit, Info(AdFormat::Banner, unit));
    });
}

void AdMediation::HideBanner(const std::string& unit) {
    auto it = S().banners.find(unit);
    if (it != S().banners.end()) it->second.visible = false;
}

void AdMediation::LoadInterstitial(const std::string& unit) { Load(AdFormat::Interstitial, unit); }
void AdMediation::ShowInterstitial(const std::string& unit) { ShowFullScreen(AdFormat::Interstitial, unit); }
void AdMediation::LoadRewarded(const std::string& unit) { Load(AdFormat::Rewarded, unit); }
void AdMediation::ShowRewarded(const std::string& unit) { ShowFullScreen(AdFormat::Rewarded, unit); }
void AdMediation::LoadAppOpen(const std::string& unit) { Load(AdFormat::AppOpen, unit); }

// Uses find because operator[] would add an entry for an unknown unit.
bool AdMediation::IsAppOpenReady(const std::string& unit) {
    auto it = S().ready.find(unit);
    return it != S().ready.end() && it->second;
}

void AdMediation::ShowAppOpen(const std::string& unit) { ShowFullScreen(AdFormat::AppOpen, unit); }

// A show that ends at 15 has 2.5 seconds left at 12.5; past 15 it reads 0 until RunShow has
// finished it.
std::optional<AdMediation::Showing> AdMediation::CurrentShow() {
    if (!S().showing) return std::nullopt;
    const double left = S().showing->endsAt - Runtime::Get().unscaledTime();
    return Showing{S().showing->format, S().showing->unit, left > 0 ? left : 0};
}

// Only sets the flag; RunShow picks it up and finishes the show as not completed.
void AdMediation::CloseShown() {
    if (S().showing) S().showing->closeRequested = true;
}

// With several visible banners the first by unit name wins, since the map is sorted by it.
std::optional<AdMediation::BannerPosition> AdMediation::VisibleBanner() {
    for (const auto& [unit, banner] : S().banners)
        if (banner.visible) return banner.position;
    return std::nullopt;
}

// Negative and NaN values become 0. A show already on screen keeps its endsAt.
void AdMediation::SetShowSeconds(float seconds) { S().showSeconds = seconds > 0 ? seconds : 0; }

void AdMediation::SetLoadAnswer(AdFormat format, LoadAnswer answer) {
    S().loadAnswers[Index(format)] = answer;
}

// Holds one text per format: a second call before the next show replaces the first.
void AdMediation::FailNextShow(AdFormat format, std::string error) {
    S().failNextShow[Index(format)] = std::move(error);
}

void AdMediation::CloseNextEarly(AdFormat format) { S().closeNextEarly[Index(format)] = true; }

int AdMediation::LoadRequests(AdFormat format) { return S().loadRequests[Index(format)]; }

// Also forgets the service key and the show seconds, so a caller that needs them must set them
// again.
void AdMediation::Reset() { S() = State{}; }

}  // namespace engine
