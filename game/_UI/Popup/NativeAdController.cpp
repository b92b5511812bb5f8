/*
 * Builds the promotion card with its own content first, then lets Start replace that content if
 * the ad manager already holds an advertisement of this kind. Build wires the parts into handles
 * on the component, Start decides once which content the slot shows, and Fill copies the
 * advertisement into the same parts. The flag isAdLoaded ties them together: once set, it also
 * turns off the card's own button action. Start and Fill read the handles, so Build has to finish
 * wiring before Start runs.
 */
#include "_UI/Popup/NativeAdController.h"

#include "07. Settings/StaticGameSettings.h"
#include "_Module/ADManager.h"
#include "_Module/AdmobNativeManager.h"
#include "_Module/FirebaseManager.h"
#include "_Small Function/PlayerData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/NativeAds.h"
#include "engine/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

namespace {

// The own content: the promoted game's badge and card.
constexpr const char* kOwnIcon = "promo:store";
constexpr const char* kOwnImage = "promo:ourgame";

// Accepts null, so callers need no check of their own.
void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

NativeAdController* NativeAdController::Build(engine::GameObject* parent, EUnifiedNativeKind kind,
                                              engine::Vec2 offset) {
    engine::ui::Image* back = UiFactory::Panel(parent, "NativeAd", kSize, offset, {1, 1, 1, 1}, 28);
    engine::GameObject* root = back->gameObject();
    auto* c = root->AddComponent<NativeAdController>();
    c->nativeKind = kind;
    c->nativeImgList = {engine::Sprite::Make(kOwnIcon), engine::Sprite::Make(kOwnImage)};
    // Positions below count from the box's centre. With a size of 820 by 200 the edges lie at x
    // -410 and 410 and at y -100 and 100.
    const float w = kSize.x, h = kSize.y;

    engine::ui::Image* icon = UiFactory::Picture(root, "Icon", kOwnIcon, {120, 120}, {-w / 2 + 85, 18});
    icon->preserveAspect = true;
    c->iconImage = icon;
    // The icon area: an invisible layer over the icon that the advertisement takes for its clicks.
    engine::ui::Image* area = UiFactory::Panel(root, "IconArea", {120, 120}, {-w / 2 + 85, 18}, {1, 1, 1, 0}, 0);
    // The layer has the icon's size and place, and alpha 0 keeps it unseen. Move or resize both
    // together, or clicks will no longer match the picture.
    c->adBoxCollider = area->gameObject();

    // The label is placed by its centre, hence the extra 200, half its width of 400: -410 + 175 +
    // 200 = -35, so the text runs from -235 to 165 and ends before the picture, which starts at
    // 195.
    const float textX = -w / 2 + 175 + 200;  // left edge 175 in from the box's left
    engine::ui::Text* title = UiFactory::Label(root, "Title", "", {400, 50}, {textX, h / 2 - 38}, 34);
    title->alignment = engine::ui::Text::Align::Left;
    title->SetTerm("Native_OurGame_Title");
    c->adTitleText = title;
    engine::ui::Text* body = UiFactory::Label(root, "Body", "", {400, 56}, {textX, h / 2 - 88}, 24,
                                              {0.35f, 0.32f, 0.28f, 1});
    body->alignment = engine::ui::Text::Align::Left;
    body->bold = false;
    body->SetTerm("Native_OurGame_Body");
    c->adInfomationText = body;

    engine::ui::Image* image = UiFactory::Picture(root, "Image", kOwnImage, {200, 112}, {w / 2 - 115, 28});
    c->mainImage = image;

    // The centre is 410 - 20 - 280 = 110, so the button spans -170 to 390, leaving 20 free at the
    // right and staying clear of the icon, which ends at -265.
    engine::ui::Button* button = UiFactory::MakeButton(root, "Button", "Native_OurGame_Button", {560, 60},
                                                       {w / 2 - 20 - 280, -h / 2 + 38}, true,
                                                       {0.3f, 0.55f, 0.85f, 1});
    c->adbutton = button;
    // The listener holds a handle instead of the raw pointer, so a press after the component is
    // gone does nothing.
    engine::Handle<NativeAdController> self(c);
    button->onClick.AddListener([self] {
        if (NativeAdController* s = self.get()) s->OpenOurGameURL();
    });
    return c;
}

// The banner is hidden before any early return, so it goes away even when the card keeps its own
// content.
void NativeAdController::Start() {
    if (ADManager* ad = ADManager::GetInstance()) ad->HideBanner(EBannerKind::BANNER);
    if (!PlayerData::GetInstance()) {
        engine::Log::Info("[광고 확인] 플레이어 데이터 NUll");
        return;
    }
    if (isAdLoaded) return;
    AdmobNativeManager* manager = AdmobNativeManager::GetInstance();
    if (!manager) return;  // no native-ads service in this run: the own content stays
    if (manager->IsNativeLoaded(nativeKind)) {
        isAdLoaded = true;
        // The advertisement is taken before the next one is requested below. Fill is called from
        // here alone, so an advertisement that loads later does not change this slot.
        Fill(manager->GetNativeAd(nativeKind));
    }
    manager->RequestNativeAd(nativeKind);
}

// Each part is set and shown if the advertisement supplies it, and hidden otherwise, so the card's
// own text or pictures never mix with the advertisement's. A null advertisement counts as one with
// every part empty.
void NativeAdController::Fill(const std::shared_ptr<const engine::NativeAd>& ad) {
    const engine::NativeAd empty;
    const engine::NativeAd& a = ad ? *ad : empty;
    if (engine::ui::Image* icon = iconImage.get()) {
        if (!a.iconName.empty()) icon->sprite = engine::Sprite::Make(a.iconName);
        Show(icon->gameObject(), !a.iconName.empty());
    }
    if (engine::ui::Text* title = adTitleText.get()) {
        if (!a.headline.empty()) title->SetText(a.headline);
        Show(title->gameObject(), !a.headline.empty());
    }
    if (engine::ui::Image* image = mainImage.get()) {
        // The first picture alone is used; the empty test also guards front(), which is undefined
        // on an empty list.
        if (!a.imageNames.empty()) image->sprite = engine::Sprite::Make(a.imageNames.front());
        Show(image->gameObject(), !a.imageNames.empty());
    }
    if (engine::ui::Text* body = adInfomationText.get()) {
        if (!a.body.empty()) body->SetText(a.body);
        Show(body->gameObject(), !a.body.empty());
    }
    if (!engine::NativeAds::RegisterIconView(ad, adBoxCollider.get())) engine::Log::Info("Handle Failure");
    engine::ui::Button* button = adbutton.get();
    if (!engine::NativeAds::RegisterBodyTextView(ad, button ? button->gameObject() : nullptr))
        engine::Log::Info("Handle Failure");
}

void NativeAdController::OpenOurGameURL() {
    // Leaves before the log call too, so presses on a shown advertisement are not counted as
    // presses on the own card.
    if (isAdLoaded) return;
    FirebaseManager::FirebaseLogEvent("NativeBanner_Button");
    engine::UrlOpener::Open(StaticGameSettings::OurGameURL());
}

}  // namespace game
