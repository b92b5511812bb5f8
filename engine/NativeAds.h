#pragma once
// Local stand-in for the native-ads service: a "native advertisement" is a test record with a
// headline, a body text and the names of its icon and images, made on this machine. No real
// advertising is connected. Initialisation and loads answer on a later frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct NativeAd {
    int serial = 0;  // counts the advertisements made in this run
    std::string adUnitId;
    std::string headline;
    std::string body;
    std::string iconName;
    std::vector<std::string> imageNames;
};

class NativeAds {
public:
    using Loaded = std::function<void(std::shared_ptr<const NativeAd>)>;
    using Failed = std::function<void(const std::string& error)>;

    static void Initialize(std::function<void()> done);
    static bool IsInitialized();
    // One load with a default request for the unit; exactly one of the two callbacks answers.
    static void Load(const std::string& unit, Loaded loaded, Failed failed);

    // --- test controls
    static void SetLoadsFail(bool fail);
    static int LoadRequests();
    static void Reset();
};

}  // namespace engine
