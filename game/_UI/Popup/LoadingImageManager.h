#pragma once
// What one scene hands the next across a change through the loading screen.

namespace game {

class LoadingImageManager {
public:
    static constexpr int kBlack = 100;
    static constexpr int kPictureCount = 10;

    // A scene was loaded behind the loading screen: the next scene's popup manager uncovers it.
    static inline bool CallLoadingPopup = false;
    // The run has just booted: the main scene plays its intro.
    static inline bool _isGameStart = false;
    // The transition's picture: 0 to 9 a picture, 100 plain black.
    static inline int LoadingImageNumber = kBlack;
    // Handed to the fades, which do not use it.
    static inline float SceneTransTime = 1.0f;

    // Program-start values (tests).
    static void Reset() {
        CallLoadingPopup = false;
        _isGameStart = false;
        LoadingImageNumber = kBlack;
        SceneTransTime = 1.0f;
    }
};

}  // namespace game
