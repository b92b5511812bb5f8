#pragma once
// The game's fixed configuration. The stage count is compiled in; the advertisement keys and
// store links are account settings, read once from assets "Settings/StaticGameSettings" with
// the built-in values below as the fallback when the file is missing or broken.

#include <optional>
#include <string>

namespace game {

class StaticGameSettings {
public:
    static constexpr int TotalStage = 3600;

    static const std::string& AOSBannerKey();
    static const std::string& AOSInterstitialKey();
    static const std::string& AOSRewardKey();
    static const std::string& AOSAppOpenKey();
    static const std::string& AOSNativeKey();
    // The ad-mediation service's key of the advertising account.
    static const std::string& MediationServiceKey();
    static const std::string& AOSStoreURL();  // the game's own store page, per platform
    static const std::string& IOSStoreURL();
    // Outside links of the popup manager: the maker's store page and social page, the privacy
    // policy and terms of service, and the support mail address.
    static const std::string& MoreGameURL();
    // The short link of the game the more-games popup promotes.
    static const std::string& PromotedGameURL();
    static const std::string& FaceBookURL();
    // The store pages of the games the lobby's cross-promotion banner shows, per platform.
    static const std::string& WordLanternAOSURL();
    static const std::string& WordLanternIOSURL();
    static const std::string& PebbleSortAOSURL();
    static const std::string& PebbleSortIOSURL();
    // The store page of another game of ours that a native-advertisement slot promotes while it
    // has no advertisement to show.
    static const std::string& OurGameURL();
    // The store page the world map's banner row opens.
    static const std::string& CrossBannerURL();
    static const std::string& PrivacyPolicyURL();
    static const std::string& TermsOfServiceURL();
    static const std::string& SupportMail();

    // Reads the settings file again (after the assets root changed).
    static void Reload();

private:
    struct Values;
    static const Values& Current();
    static std::optional<Values>& Loaded();
};

}  // namespace game
