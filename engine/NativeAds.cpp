#include "engine/NativeAds.h"

#include "engine/DeviceInfo.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"

namespace engine {

namespace {

struct State {
    bool started = false;
    bool loadsFail = false;
    int loadRequests = 0;
    int made = 0;
};

State& S() {
    static State state;
    return state;
}

const char kDeliveryOwner = 0;

Routine DeliverLater(std::function<void()> fn) {
    co_await NextFrame();
    fn();
}

void Deliver(std::function<void()> fn) {
    Runtime::Get().routines().Start(&kDeliveryOwner, DeliverLater(std::move(fn)));
}

}  // namespace

void NativeAds::Initialize(std::function<void()> done) {
    Deliver([done = std::move(done)] {
        S().started = true;
        if (done) done();
    });
}

bool NativeAds::IsInitialized() { return S().started; }

void NativeAds::Load(const std::string& unit, Loaded loaded, Failed failed) {
    ++S().loadRequests;
    Deliver([unit, loaded = std::move(loaded), failed = std::move(failed)] {
        std::string error;
        if (!S().started) error = "the native-ads service has not been started";
        else if (!DeviceInfo::internetReachable()) error = "no network connection";
        else if (S().loadsFail) error = "no fill (test advertisement refused)";
        if (!error.empty()) {
            if (failed) failed(error);
            return;
        }
        auto ad = std::make_shared<NativeAd>();
        ad->serial = ++S().made;
        ad->adUnitId = unit;
        ad->headline = "Test advertisement " + std::to_string(ad->serial);
        ad->body = "A local test advertisement: nothing is advertised.";
        ad->iconName = "test_ad_icon";
        ad->imageNames = {"test_ad_image"};
        if (loaded) loaded(std::move(ad));
    });
}

void NativeAds::SetLoadsFail(bool fail) { S().loadsFail = fail; }
int NativeAds::LoadRequests() { return S().loadRequests; }
void NativeAds::Reset() { S() = State{}; }

}  // namespace engine
