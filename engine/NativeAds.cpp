/*
 * Answers initialisation and load requests with locally made test records. Both go through
 * Deliver, which starts a routine that waits a frame before calling back, so a caller never gets
 * its answer inside its own call. Counters and switches live in one shared State, which the press
 * listeners also update.
 */
#include "engine/NativeAds.h"

#include "engine/DeviceInfo.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Runtime.h"
#include "engine/ui/Button.h"

namespace engine {

namespace {

struct State {
    bool started = false;
    bool loadsFail = false;
    int loadRequests = 0;
    int made = 0;
    int clicks = 0;
};

State& S() {
    static State state;
    return state;
}

// Its address alone serves as the owner key for the delivery routines; the value is not used.
const char kDeliveryOwner = 0;

// The function is taken by value so that the coroutine frame owns it while suspended.
Routine DeliverLater(std::function<void()> fn) {
    co_await NextFrame();
    fn();
}

void Deliver(std::function<void()> fn) {
    Runtime::Get().routines().Start(&kDeliveryOwner, DeliverLater(std::move(fn)));
}

bool RegisterView(const std::shared_ptr<const NativeAd>& ad, GameObject* view, const char* area) {
    if (!ad || !view) return false;
    auto* button = view->GetComponent<ui::Button>();
    if (!button) button = view->AddComponent<ui::Button>();
    // The listener copies the number and area name, so it neither keeps the advertisement alive
    // nor depends on it.
    const int serial = ad->serial;
    const std::string where = area;
    button->onClick.AddListener([serial, where] {
        ++S().clicks;
        Log::Info("NativeAds: test advertisement {} pressed on its {}; a test advertisement opens nothing",
                  serial, where);
    });
    return true;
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
        // The conditions are checked at delivery, not at the request, so a change made in between
        // counts. The first failing check supplies the message.
        std::string error;
        if (!S().started) error = "the native-ads service has not been started";
        else if (!DeviceInfo::internetReachable()) error = "no network connection";
        else if (S().loadsFail) error = "no fill (test advertisement refused)";
        if (!error.empty()) {
            if (failed) failed(error);
            return;
        }
        auto ad = std::make_shared<NativeAd>();
        // Numbered only on success: a refused load uses up no serial, and the first advertisement
        // is 1.
        ad->serial = ++S().made;
        ad->adUnitId = unit;
        const std::string n = std::to_string(ad->serial);
        ad->headline = "Test advertisement " + n;
        ad->body = "A local test advertisement: nothing is advertised.";
        ad->iconName = "testad:icon:" + n;
        ad->imageNames = {"testad:image:" + n};
        if (loaded) loaded(std::move(ad));
    });
}

bool NativeAds::RegisterIconView(const std::shared_ptr<const NativeAd>& ad, GameObject* view) {
    return RegisterView(ad, view, "icon");
}

bool NativeAds::RegisterBodyTextView(const std::shared_ptr<const NativeAd>& ad, GameObject* view) {
    return RegisterView(ad, view, "body text");
}

void NativeAds::SetLoadsFail(bool fail) { S().loadsFail = fail; }
int NativeAds::LoadRequests() { return S().loadRequests; }
int NativeAds::Clicks() { return S().clicks; }
// A fresh State also means not initialised, and serials start from 1 again.
void NativeAds::Reset() { S() = State{}; }

}  // namespace engine
