/*
 * Checks that the native advertisement placements work on one common record, with at most one load
 * in flight. The fixture stops one frame before the service is initialised, so a test can look at
 * the empty state first. From there one frame sends the request and the next one delivers the
 * answer.
 */
#include "_Module/AdmobNativeManager.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/NativeAds.h"

using engine::NativeAds;
using game::AdmobNativeManager;
using game::EUnifiedNativeKind;

namespace {

class AdmobNativeManagerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NativeAds::Reset();
        manager = engine::GameObject::Create("Native")->AddComponent<AdmobNativeManager>();
        rt().Step();  // set-up; the service initialises on the next frame
    }
    void TearDown() override {
        NativeAds::Reset();
        EngineTest::TearDown();
    }
    AdmobNativeManager* manager = nullptr;
};

}  // namespace

TEST_F(AdmobNativeManagerTest, ThreePlacementsShareOneRecordAndOneLoad) {
    EXPECT_FALSE(manager->IsNativeLoaded(EUnifiedNativeKind::CLEAR));
    EXPECT_EQ(manager->GetNativeAd(EUnifiedNativeKind::EXIT), nullptr);
    rt().Step();  // initialised: every placement asks
    // Every placement asks, yet a single request goes out because they share the record.
    EXPECT_EQ(NativeAds::LoadRequests(), 1);
    manager->RequestNativeAd(EUnifiedNativeKind::EXIT);  // one is in flight
    EXPECT_EQ(NativeAds::LoadRequests(), 1);
    rt().Step();
    EXPECT_TRUE(manager->IsNativeLoaded(EUnifiedNativeKind::EXIT));
    EXPECT_EQ(manager->GetNativeAd(EUnifiedNativeKind::EXIT), manager->GetNativeAd(EUnifiedNativeKind::CLEAR));
    EXPECT_NE(manager->GetNativeAd(EUnifiedNativeKind::CONTINUE), nullptr);
    // A number outside the named placements answers false.
    EXPECT_FALSE(manager->IsNativeLoaded(static_cast<EUnifiedNativeKind>(7)));
}

TEST_F(AdmobNativeManagerTest, FailedLoadKeepsTheEarlierAdvertisement) {
    // One frame to initialise and ask, one for the answer.
    rt().RunFrames(2);
    const auto first = manager->GetNativeAd(EUnifiedNativeKind::CLEAR);
    ASSERT_NE(first, nullptr);
    // From here loads fail, and the record must go on answering with the advertisement it already
    // holds.
    NativeAds::SetLoadsFail(true);
    manager->RequestNativeAd(EUnifiedNativeKind::CLEAR);
    rt().Step();
    EXPECT_EQ(manager->GetNativeAd(EUnifiedNativeKind::EXIT), first);
    EXPECT_TRUE(manager->IsNativeLoaded(EUnifiedNativeKind::EXIT));
    NativeAds::SetLoadsFail(false);
    manager->RequestNativeAd(EUnifiedNativeKind::CONTINUE);  // the failure freed the record
    rt().Step();
    EXPECT_NE(manager->GetNativeAd(EUnifiedNativeKind::EXIT), first);
}
