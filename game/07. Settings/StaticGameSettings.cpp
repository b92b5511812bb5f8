/*
 * Serves the game's service keys, page addresses and support address as strings, taken from a JSON
 * settings asset with built-in values to fall back on. The first getter called makes Current read
 * the asset and build one Values object, which Loaded holds for the rest of the run; later calls
 * read from it without touching the asset. Reload drops that object and builds a new one at once.
 * A problem with the asset or with one entry is logged as a warning and never stops the load.
 */
#include "07. Settings/StaticGameSettings.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"

namespace game {

namespace {
constexpr const char* kSettingsAsset = "Settings/StaticGameSettings";
}  // namespace

// The initial values are the fallback, field by field, for whatever the asset does not supply. A
// new setting needs three things: a field with its initial value here, a read call in Current and
// a getter. Without the read call the field keeps its initial value whatever the asset says.
struct StaticGameSettings::Values {
    std::string AOSBannerKey = "3c1e7d90b4a26f58";
    std::string AOSInterstitialKey = "e84b02f6c7d1a395";
    std::string AOSRewardKey = "71d5f3a08e2c64b9";
    std::string AOSAppOpenKey = "a9e3047d5c1b86f2";
    // The native-ads service's unit prefix belongs to the build's account: placeholder.
    std::string AOSNativeKey = "{native-ad-unit-prefix}8136427195380617/2908164735";
    std::string MediationServiceKey =
        "Wm3q_Hx8Lr2Tz_Kc5Vn0Yb7Pd_Ga4Fs9Ue1Oj6Ri_Qt3Xw8Ml2Hk5Zc0Nv7By_Ep4Df9Su1Ga6Jh3Ko8Lq2XrT";
    // Store addresses belong to the published build: placeholders.
    std::string AOSStoreURL = "https://store-page.invalid/android";
    std::string IOSStoreURL = "https://store-page.invalid/ios";
    // The maker's pages and support address belong to the published build: placeholders.
    std::string MoreGameURL = "https://store-page.invalid/developer";
    std::string PromotedGameURL = "https://store-page.invalid/promoted";
    std::string FaceBookURL = "https://social-page.invalid/maker";
    std::string WordLanternAOSURL = "https://store-page.invalid/word-lantern/android";
    std::string WordLanternIOSURL = "https://store-page.invalid/word-lantern/ios";
    std::string PebbleSortAOSURL = "https://store-page.invalid/pebble-sort/android";
    std::string PebbleSortIOSURL = "https://store-page.invalid/pebble-sort/ios";
    std::string OurGameURL = "https://store-page.invalid/our-game";
    std::string CrossBannerURL = "https://store-page.invalid/cross-banner";
    std::string PrivacyPolicyURL = "https://maker-site.invalid/privacy";
    std::string TermsOfServiceURL = "https://maker-site.invalid/terms";
    std::string SupportMail = "support@maker-site.invalid";
};

// Holds the one shared set of values; empty means not loaded yet. Being a static inside the
// function, it is created on first use, so a getter does not depend on the order in which other
// files' statics are set up.
std::optional<StaticGameSettings::Values>& StaticGameSettings::Loaded() {
    static std::optional<Values> values;
    return values;
}

const StaticGameSettings::Values& StaticGameSettings::Current() {
    auto& values = Loaded();
    // Runs once until the next Reload, even when the asset is missing or malformed: the built-in
    // values are then stored as the result, so the warning is not repeated on each getter call and
    // an asset that turns up later is not noticed by itself.
    if (!values) {
        Values v;
        const auto text = engine::Assets::ReadText(kSettingsAsset);
        if (!text) {
            engine::Log::Warn("StaticGameSettings: '{}' is missing; using the built-in values",
                              kSettingsAsset);
        } else {
            // With exceptions turned off, a syntax error gives a discarded value instead of a
            // throw. An array or a bare string parses well but has no named entries, so it is
            // refused too.
            const auto json = nlohmann::json::parse(*text, nullptr, false);
            if (json.is_discarded() || !json.is_object()) {
                engine::Log::Warn(
                    "StaticGameSettings: '{}' is not a JSON object; using the built-in values",
                    kSettingsAsset);
            } else {
                // Overwrites the field only when the entry is a non-empty string; otherwise the
                // field keeps its built-in value and the entry's name is logged. An entry set to
                // "" or to a number therefore cannot blank a setting. The type is tested before
                // get_ref, which needs a string.
                auto read = [&](const char* key, std::string& field) {
                    auto it = json.find(key);
                    if (it == json.end()) {
                        engine::Log::Warn("StaticGameSettings: '{}' not set; built-in value kept", key);
                    } else if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
                        engine::Log::Warn("StaticGameSettings: '{}' is not a text; built-in value kept",
                                          key);
                    } else {
                        field = it->get<std::string>();
                    }
                };
                // The names must match the asset's entries exactly, case included; each entry is
                // judged alone, so one bad entry does not affect the others.
                read("AOSBannerKey", v.AOSBannerKey);
                read("AOSInterstitialKey", v.AOSInterstitialKey);
                read("AOSRewardKey", v.AOSRewardKey);
                read("AOSAppOpenKey", v.AOSAppOpenKey);
                read("AOSNativeKey", v.AOSNativeKey);
                read("MediationServiceKey", v.MediationServiceKey);
                read("AOSStoreURL", v.AOSStoreURL);
                read("IOSStoreURL", v.IOSStoreURL);
                read("MoreGameURL", v.MoreGameURL);
                read("PromotedGameURL", v.PromotedGameURL);
                read("FaceBookURL", v.FaceBookURL);
                read("WordLanternAOSURL", v.WordLanternAOSURL);
                read("WordLanternIOSURL", v.WordLanternIOSURL);
                read("PebbleSortAOSURL", v.PebbleSortAOSURL);
                read("PebbleSortIOSURL", v.PebbleSortIOSURL);
                read("OurGameURL", v.OurGameURL);
                read("CrossBannerURL", v.CrossBannerURL);
                read("PrivacyPolicyURL", v.PrivacyPolicyURL);
                read("TermsOfServiceURL", v.TermsOfServiceURL);
                read("SupportMail", v.SupportMail);
            }
        }
        // Stored only after the reading is done, so Loaded goes from empty to a complete set in
        // one step.
        values = std::move(v);
    }
    return *values;
}

// Destroys the current values and reads the asset again right away, so its warnings appear here
// and not at the next getter. References returned by the getters before this call end with the old
// values: copy a string that must outlive a Reload.
void StaticGameSettings::Reload() {
    Loaded().reset();
    Current();
}

// The getters return references into the shared values and not copies, and whichever is called
// first triggers the load.
const std::string& StaticGameSettings::AOSBannerKey() { return Current().AOSBannerKey; }
const std::string& StaticGameSettings::AOSInterstitialKey() { return Current().AOSInterstitialKey; }
const std::string& StaticGameSettings::AOSRewardKey() { return Current().AOSRewardKey; }
const std::string& StaticGameSettings::AOSAppOpenKey() { return Current().AOSAppOpenKey; }
const std::string& StaticGameSettings::AOSNativeKey() { return Current().AOSNativeKey; }
const std::string& StaticGameSettings::MediationServiceKey() { return Current().MediationServiceKey; }
const std::string& StaticGameSettings::AOSStoreURL() { return Current().AOSStoreURL; }
const std::string& StaticGameSettings::IOSStoreURL() { return Current().IOSStoreURL; }
const std::string& StaticGameSettings::MoreGameURL() { return Current().MoreGameURL; }
const std::string& StaticGameSettings::OurGameURL() { return Current().OurGameURL; }
const std::string& StaticGameSettings::PromotedGameURL() { return Current().PromotedGameURL; }
const std::string& StaticGameSettings::FaceBookURL() { return Current().FaceBookURL; }
const std::string& StaticGameSettings::WordLanternAOSURL() { return Current().WordLanternAOSURL; }
const std::string& StaticGameSettings::WordLanternIOSURL() { return Current().WordLanternIOSURL; }
const std::string& StaticGameSettings::PebbleSortAOSURL() { return Current().PebbleSortAOSURL; }
const std::string& StaticGameSettings::PebbleSortIOSURL() { return Current().PebbleSortIOSURL; }
const std::string& StaticGameSettings::CrossBannerURL() { return Current().CrossBannerURL; }
const std::string& StaticGameSettings::PrivacyPolicyURL() { return Current().PrivacyPolicyURL; }
const std::string& StaticGameSettings::TermsOfServiceURL() { return Current().TermsOfServiceURL; }
const std::string& StaticGameSettings::SupportMail() { return Current().SupportMail; }

}  // namespace game
