#pragma once
// The native-advertisement slot of a popup (the exit popup, the stage result and the continue
// offer; its kind names which). When it is made it hides the bottom banner and, once a native
// advertisement has loaded, shows it in place of its own content: the advertisement's icon,
// headline, first image and body text, with its icon area and its button taken over by the
// advertisement for its clicks. It asks at once for the next advertisement of its kind, so that
// the next slot has a fresh one. Without a loaded advertisement it keeps its own content, a
// card for another game of ours whose button opens that game's store page.

#include <vector>

#include "_Module/EUnifiedNativeKind.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
struct NativeAd;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace game {

class NativeAdController : public engine::Component {
public:
    static constexpr engine::Vec2 kSize{820, 200};

    engine::Handle<engine::ui::Image> iconImage;
    engine::Handle<engine::ui::Image> mainImage;
    engine::Handle<engine::ui::Text> adTitleText;
    engine::Handle<engine::ui::Text> adInfomationText;
    engine::Handle<engine::GameObject> adBoxCollider;  // the icon area
    engine::Handle<engine::ui::Button> adbutton;
    EUnifiedNativeKind nativeKind = EUnifiedNativeKind::CLEAR;
    std::vector<engine::SpritePtr> nativeImgList;  // the own content's pictures: icon, image
    bool isAdLoaded = false;                       // an advertisement is shown

    // The slot of kind `kind` (a node of kSize named "NativeAd") under `parent`, at `offset`
    // from its centre, showing its own content.
    static NativeAdController* Build(engine::GameObject* parent, EUnifiedNativeKind kind, engine::Vec2 offset);

    void Start() override;
    // The button of the own content: the store page of another game of ours. Nothing while an
    // advertisement is shown (its clicks are the advertisement's own).
    void OpenOurGameURL();

private:
    void Fill(const std::shared_ptr<const engine::NativeAd>& ad);
};

}  // namespace game
