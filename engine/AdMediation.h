#pragma once
// Local stand-in for the ad-mediation service. No real advertising is connected: loads answer
// on a later frame from this machine, and a "shown" advertisement is a test advertisement of
// a few seconds (real time) that the program draws as a plain full-screen panel; headless it
// is shown and finished at once. Callbacks are per format, as the service has them, and
// arrive on the main thread in the frame order (after Update).
//
// Tests can make loads fail or never answer, make the next show fail, or close the next
// advertisement before its end (which earns no reward).

#include <functional>
#include <optional>
#include <string>

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded, AppOpen };
const char* ToString(AdFormat format);

// What the service tells about one advertisement.
struct AdInfo {
    std::string adUnitId;
    std::string format;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // USD
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdCallbacks {
    std::function<void(const std::string& unit, const AdInfo&)> loaded;
    std::function<void(const std::string& unit, const AdError&)> loadFailed;
    std::function<void(const std::string& unit, const AdInfo&)> displayed;
    std::function<void(const std::string& unit, const AdError&, const AdInfo&)> displayFailed;
    std::function<void(const std::string& unit, const AdInfo&)> hidden;
    std::function<void(const std::string& unit, const AdInfo&)> clicked;
    std::function<void(const std::string& unit, const AdInfo&)> revenuePaid;
    // Rewarded advertisements watched to the end.
    std::function<void(const std::string& unit, const AdInfo&)> rewardReceived;
};

class AdMediation {
public:
    // The mediation platform's name as impressions report it.
    static constexpr const char* kPlatformName = "local-test-mediation";
    static constexpr const char* kNetworkName = "local-test-network";
    static constexpr double kTestRevenue = 0.0015;  // USD per impression

    enum class BannerPosition { TopCenter, BottomCenter };

    // --- start-up
    static void SetSdkKey(const std::string& key);
    // Ready is told on a later frame; loads before that fail.
    static void Initialize(std::function<void()> ready);
    static bool IsInitialized();
    static void SetVerboseLogging(bool on);
    static std::string ConsentGeography();
    static void ShowMediationDebugger();
    // Replaces the callbacks of one format.
    static void SetCallbacks(AdFormat format, AdCallbacks callbacks);

    // --- formats. A full-screen advertisement is used up by its show.
    static void CreateBanner(const std::string& unit, BannerPosition position);  // and loads it
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void LoadInterstitial(const std::string& unit);
    static void ShowInterstitial(const std::string& unit);
    static void LoadRewarded(const std::string& unit);
    static void ShowRewarded(const std::string& unit);
    static void LoadAppOpen(const std::string& unit);
    static bool IsAppOpenReady(const std::string& unit);
    static void ShowAppOpen(const std::string& unit);

    // --- what the window draws
    struct Showing {
        AdFormat format;
        std::string unit;
        double secondsLeft = 0;
    };
    // The full-screen advertisement on screen, if any.
    static std::optional<Showing> CurrentShow();
    // The player closes it; before its end this earns nothing.
    static void CloseShown();
    // A visible banner's position, if one is visible.
    static std::optional<BannerPosition> VisibleBanner();
    // How long a full-screen advertisement lasts (0, the default, finishes it at once).
    static void SetShowSeconds(float seconds);

    // --- test controls
    enum class LoadAnswer { Loads, Fails, StaysUnloaded };
    static void SetLoadAnswer(AdFormat format, LoadAnswer answer);
    static void FailNextShow(AdFormat format, std::string error);
    static void CloseNextEarly(AdFormat format);
    static int LoadRequests(AdFormat format);
    // Not started, nothing loaded or shown, every answer the default, no callbacks.
    static void Reset();
};

}  // namespace engine
