#pragma once
// Local stand-in for the native-ads service: a "native advertisement" is a test record made on
// this machine, plainly labelled as one: a headline and body text saying so and the names of
// its icon and image pictures ("testad:icon:N", "testad:image:N", painted by the program from
// their names, with the words TEST AD on them). No real advertising is connected.
// Initialisation and loads answer on a later frame. The game lays the advertisement out in its
// own views and registers an icon area and a body-text area with it; a press on either is the
// advertisement's own click, which the stand-in logs and counts and which opens nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct NativeAd {
    int serial = 0;  // counts the advertisements made in this run
    std::string adUnitId;
    std::string headline;
    std::string body;
    std::string iconName;                 // sprite id of the icon
    std::vector<std::string> imageNames;  // sprite ids of the images
};

class NativeAds {
public:
    using Loaded = std::function<void(std::shared_ptr<const NativeAd>)>;
    using Failed = std::function<void(const std::string& error)>;

    static void Initialize(std::function<void()> done);
    static bool IsInitialized();
    // One load with a default request for the unit; exactly one of the two callbacks answers.
    static void Load(const std::string& unit, Loaded loaded, Failed failed);

    // The advertisement takes the presses on `view` (the object becomes pressable when it was
    // not) as its click. False, and nothing registered, without an advertisement or a view.
    static bool RegisterIconView(const std::shared_ptr<const NativeAd>& ad, GameObject* view);
    static bool RegisterBodyTextView(const std::shared_ptr<const NativeAd>& ad, GameObject* view);

    // --- test controls
    static void SetLoadsFail(bool fail);
    static int LoadRequests();
    // The advertisements' own clicks taken so far.
    static int Clicks();
    static void Reset();
};

}  // namespace engine
