/*
 * Checks how StaticGameSettings fills its values from a JSON file and what it keeps when the file
 * or an entry is unusable. The values are static and change on Reload, so each test sets up its
 * files first, starts a LogCapture, then reloads and reads the accessors. TempAssetRoot supplies a
 * separate place for the file, and TearDown reloads so that no test leaves its values to the next.
 */
#include "07. Settings/StaticGameSettings.h"

#include <gtest/gtest.h>

#include "engine/LogCapture.h"
#include "engine/TempAssetRoot.h"

using namespace game;

namespace {

class StaticGameSettingsTest : public ::testing::Test {
protected:
    // Runs after the test body's locals are destroyed, so a temporary asset root is already gone
    // when the file is read again.
    void TearDown() override { StaticGameSettings::Reload(); }  // back to the project's file

    // Holds for the project file as well as for the fallback, so a changed account value has to be
    // changed in the file, in the built-in values and here.
    static void ExpectBuiltInValues() {
        EXPECT_EQ(StaticGameSettings::AOSBannerKey(), "3c1e7d90b4a26f58");
        EXPECT_EQ(StaticGameSettings::AOSInterstitialKey(), "e84b02f6c7d1a395");
        EXPECT_EQ(StaticGameSettings::AOSRewardKey(), "71d5f3a08e2c64b9");
        EXPECT_EQ(StaticGameSettings::AOSAppOpenKey(), "a9e3047d5c1b86f2");
        // Compares only the end of the value; the part before it is left open.
        EXPECT_TRUE(StaticGameSettings::AOSNativeKey().ends_with("8136427195380617/2908164735"));
        EXPECT_EQ(StaticGameSettings::MediationServiceKey(),
                  "Wm3q_Hx8Lr2Tz_Kc5Vn0Yb7Pd_Ga4Fs9Ue1Oj6Ri_Qt3Xw8Ml2Hk5Zc0Nv7By_Ep4Df9Su1Ga6Jh3Ko8Lq2XrT");
        EXPECT_FALSE(StaticGameSettings::AOSStoreURL().empty());
        EXPECT_FALSE(StaticGameSettings::IOSStoreURL().empty());
    }
};

}  // namespace

TEST_F(StaticGameSettingsTest, TotalStageIs3600) {
    // Checked while compiling, so a different value stops the build, and TotalStage has to remain
    // a constant expression.
    static_assert(StaticGameSettings::TotalStage == 3600);
}

TEST_F(StaticGameSettingsTest, ProjectFileGivesTheAccountValuesWithoutWarnings) {
    // The capture must exist before Reload, because the warnings are written while the file is
    // being read.
    engine::LogCapture log;
    StaticGameSettings::Reload();
    EXPECT_TRUE(log.Lines().empty());
    ExpectBuiltInValues();
}

TEST_F(StaticGameSettingsTest, FileValuesReplaceTheBuiltInOnes) {
    TempAssetRoot root;
    // Names every setting, since one left out is logged as not set and would break the check for
    // an empty log. The unknown entry "extra" must be ignored without a warning.
    root.Write("Settings/StaticGameSettings.json",
               R"({"AOSBannerKey":"00000000000000aa","AOSRewardKey":"00000000000000bb",
                   "AOSInterstitialKey":"1","AOSAppOpenKey":"2","AOSNativeKey":"p-1/2",
                   "MediationServiceKey":"k_1","AOSStoreURL":"https://a.invalid","IOSStoreURL":"https://i.invalid",
                   "MoreGameURL":"https://m.invalid","PromotedGameURL":"https://g.invalid","FaceBookURL":"https://f.invalid",
                   "PrivacyPolicyURL":"https://p.invalid","TermsOfServiceURL":"https://t.invalid",
                   "SupportMail":"help@s.invalid","WordLanternAOSURL":"https://wa.invalid","WordLanternIOSURL":"https://wi.invalid",
                   "PebbleSortAOSURL":"https://pa.invalid","PebbleSortIOSURL":"https://pi.invalid",
                   "CrossBannerURL":"https://c.invalid","OurGameURL":"https://o.invalid","extra":5})");
    engine::LogCapture log;
    StaticGameSettings::Reload();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(StaticGameSettings::AOSBannerKey(), "00000000000000aa");
    EXPECT_EQ(StaticGameSettings::AOSRewardKey(), "00000000000000bb");
    EXPECT_EQ(StaticGameSettings::AOSNativeKey(), "p-1/2");
    EXPECT_EQ(StaticGameSettings::MediationServiceKey(), "k_1");
    EXPECT_EQ(StaticGameSettings::IOSStoreURL(), "https://i.invalid");
    EXPECT_EQ(StaticGameSettings::SupportMail(), "help@s.invalid");
    EXPECT_EQ(StaticGameSettings::PebbleSortAOSURL(), "https://pa.invalid");
    EXPECT_EQ(StaticGameSettings::CrossBannerURL(), "https://c.invalid");
    EXPECT_EQ(StaticGameSettings::OurGameURL(), "https://o.invalid");
    // Read once: a later change of the file is not seen until a reload.
    root.Write("Settings/StaticGameSettings.json", R"({"AOSBannerKey":"ffffffffffffffff"})");
    EXPECT_EQ(StaticGameSettings::AOSBannerKey(), "00000000000000aa");
}

TEST_F(StaticGameSettingsTest, MissingOrBrokenFileFallsBackWithAWarning) {
    // The null pointer stands for a file that does not exist. The others include JSON cut off in
    // the middle of a string, valid JSON whose top level is an array or a text instead of an
    // object, and bytes that are not valid UTF-8.
    const char* broken[] = {nullptr, "", "{\"AOSBannerKey\": \"3c1e", "[1,2,3]", "\"text\"",
                            "\xff\xfe{}"};
    for (const char* text : broken) {
        SCOPED_TRACE(text ? text : "(missing)");
        // A new root for each case keeps the text of the previous one from being read, which
        // matters most for the missing file.
        TempAssetRoot root;
        if (text) root.Write("Settings/StaticGameSettings.json", text);
        engine::LogCapture log;
        StaticGameSettings::Reload();
        EXPECT_TRUE(log.Contains("StaticGameSettings")) << "no warning";
        ExpectBuiltInValues();
    }
}

TEST_F(StaticGameSettingsTest, BadEntriesKeepTheirBuiltInValueOnly) {
    TempAssetRoot root;
    // Entries are judged one by one: the number and the null are passed over, while the good
    // app-open key in the same file is still taken.
    root.Write("Settings/StaticGameSettings.json",
               R"({"AOSBannerKey":42,"AOSInterstitialKey":"","AOSRewardKey":null,
                   "AOSAppOpenKey":"0123456789abcdef"})");
    engine::LogCapture log;
    StaticGameSettings::Reload();
    EXPECT_TRUE(log.Contains("'AOSBannerKey' is not a text"));
    // An entry that is absent gets a different message from one of the wrong type.
    EXPECT_TRUE(log.Contains("'AOSNativeKey' not set"));
    EXPECT_EQ(StaticGameSettings::AOSBannerKey(), "3c1e7d90b4a26f58");
    EXPECT_EQ(StaticGameSettings::AOSInterstitialKey(), "e84b02f6c7d1a395");
    EXPECT_EQ(StaticGameSettings::AOSRewardKey(), "71d5f3a08e2c64b9");
    EXPECT_EQ(StaticGameSettings::AOSAppOpenKey(), "0123456789abcdef");
}
