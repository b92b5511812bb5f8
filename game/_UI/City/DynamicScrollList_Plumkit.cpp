/*
 * Drives the stage map with a fixed set of rows that are reused while scrolling. StageRingModel
 * decides which map row each slot shows and where; the code here copies those decisions to the
 * scene objects. Start and ResettingButton lead to PopulateList, which builds the model, lays out
 * the content and scrolls to the opening position. After that, each scroll change goes through
 * CheckRecycle, which updates the moved rows, the wallpaper and the scroll bar. The highlight and
 * the reward boxes are shared objects that change parent from button to button.
 */
#include "_UI/City/DynamicScrollList_Plumkit.h"

#include <algorithm>

#include "07. Settings/StaticGameSettings.h"
#include "_Module/DataContainer.h"
#include "_Module/SpriteContainer.h"
#include "_Small Function/PlayerData.h"
#include "_UI/City/ScrollMoveParent.h"
#include "_UI/City/StageButton.h"
#include "_UI/City/StageScrollBar.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"
#include "engine/UrlOpener.h"

namespace game {

namespace {
engine::ui::RectTransform* Rt(engine::GameObject* g) {
    return g ? g->GetComponent<engine::ui::RectTransform>() : nullptr;
}
// A node of the content at map height y (its bottom edge), centred across.
void PlaceAt(engine::GameObject* g, float width, float y) {
    if (engine::ui::RectTransform* rt = Rt(g)) {
        // Anchored to the content's bottom left corner with the pivot at the node's bottom centre,
        // so y is the map height itself and a width of 1080 gives x = 540.
        rt->anchorMin = rt->anchorMax = {0, 0};
        rt->pivot = {0.5f, 0};
        rt->SetAnchoredPosition({width / 2, y});
    }
}
}  // namespace

void DynamicScrollList_Plumkit::Start() {
    totalStage = StaticGameSettings::TotalStage;
    if (const DataContainer* data = DataContainer::GetInstance()) missionInfo = data->missionID();
    // The player data holds the last cleared level, so the current stage is one above it. Without
    // player data MyLevel keeps its value.
    if (const PlayerData* player = PlayerData::GetInstance()) MyLevel = player->PresentLevel() + 1;
    if (engine::ui::ScrollRect* sr = scrollRect.get()) {
        engine::Handle<DynamicScrollList_Plumkit> self(this);
        sr->onValueChanged.AddListener([self](engine::Vec2) {
            if (auto* s = self.get()) s->CheckRecycle();
        });
    }
    PopulateList();
}

void DynamicScrollList_Plumkit::ResettingButton() {
    if (const PlayerData* player = PlayerData::GetInstance()) MyLevel = player->PresentLevel() + 1;
    PopulateList();
}

void DynamicScrollList_Plumkit::PopulateList() {
    std::vector<int> pattern;
    for (const auto& h : MoveParents)
        if (const ScrollMoveParent* row = h.get()) pattern.push_back(row->GetButtonCount());
    if (pattern.empty()) return;
    model_ = std::make_unique<StageRingModel>(pattern, totalStage, kRowHeight);
    // The model takes the level before the current one and may settle on another current stage,
    // which is why MyLevel is read back from it below.
    model_->Build(MyLevel - 1);
    if (!model_->HighlightShown())
        if (engine::GameObject* t = _stageButton_Tint.get()) t->SetActive(false);
    MyLevel = model_->MyLevel();

    engine::ui::RectTransform* content = _myViewPort.get();
    if (!content) return;
    // With the anchors and pivot at the bottom left, scrolling up the map moves the content to a
    // negative y. ViewBottom and ScrollTo rely on this sign.
    content->anchorMin = content->anchorMax = content->pivot = {0, 0};
    content->sizeDelta = {content->sizeDelta.x, model_->ContentHeight()};
    PlaceSpecials();
    for (int slot = 0; slot < model_->RingSize(); ++slot) {
        // The buttons have to exist before ApplyRow assigns stages to them.
        if (ScrollMoveParent* row = MoveParents[static_cast<size_t>(slot)].get()) row->CreateButtons();
        ApplyRow(slot);
    }
    // Stored before scrolling, because ScrollTo ends in CheckRecycle and the wallpaper there is
    // placed relative to this position.
    startViewBottom_ = model_->StartViewBottom();
    ScrollTo(startViewBottom_);
    CheckRecycle();
}

void DynamicScrollList_Plumkit::PlaceSpecials() {
    // These nodes depend only on the model's layout, not on the scroll position, so placing them
    // once per build is enough.
    const float width = _myViewPort ? _myViewPort->sizeDelta.x : 1080;
    PlaceAt(bannerParent.get(), width, model_->BannerY());
    PlaceAt(tobeContinueParent.get(), width, model_->EndY());
    PlaceAt(tobeContinueTopSpriteObj.get(), width, model_->TopPictureY());
}

void DynamicScrollList_Plumkit::ApplyRow(int slot) {
    ScrollMoveParent* row = MoveParents[static_cast<size_t>(slot)].get();
    if (!row) return;
    // The slot names the reused row object, while absRow says which row of the map it stands for
    // at the moment.
    const StageRingModel::Row& r = model_->RowAt(slot);
    const float width = _myViewPort ? _myViewPort->sizeDelta.x : 1080;
    PlaceAt(row->gameObject(), width, model_->RowY(r.absRow));
    row->gameObject()->SetActive(r.shown);
    row->ChangeButtons(r.firstStage);
}

void DynamicScrollList_Plumkit::NumberButton(StageButton& b, int n) {
    const PlayerData* player = PlayerData::GetInstance();
    const int present = player ? player->PresentLevel() : 0;
    const int stars = player ? player->GetLevelStartCount(n) : 0;
    const auto state = StageRingModel::ButtonFor(n, present, totalStage, stars, StageOpen);
    b.SetStageNum(n);
    b.onPressed = onStagePressed;

    // The mission icon: the stage's first mission kind.
    if (const auto* sprites = engine::Runtime::Get().Find(SpriteContainer::kObjectName)) {
        const SpriteContainer* c = sprites->GetComponent<SpriteContainer>();
        // Stages count from 1 and the list from 0. A stage outside the list takes kind 0, while a
        // negative kind shows no icon.
        const int code = n >= 1 && n <= static_cast<int>(missionInfo.size()) ? missionInfo[static_cast<size_t>(n - 1)] : 0;
        b.SetMission(c && code >= 0 ? c->GetMissionImage(static_cast<EID>(code)) : nullptr);
    } else {
        b.SetMission(nullptr);
    }

    // The reward box on every 15th stage not yet cleared.
    if (state.rewardBox) {
        // A reused button may still hold a box from its previous stage and then keeps it. If the
        // pool is empty, the button stays without one.
        if (!b.stageRewardBox) {
            if (engine::GameObject* box = TakeRewardBox()) {
                box->SetParent(b.gameObject(), false);
                box->SetActive(true);
                if (auto* rt = Rt(box)) rt->SetAnchoredPosition({0, 70});
                b.stageRewardBox = box;
            }
        }
    } else {
        ReturnRewardBox(b);
    }

    engine::GameObject* tint = _stageButton_Tint.get();
    // There is one highlight for the whole map, and its parent tells which button has it. The
    // other states may hide it only when it is theirs, or updating any locked button would switch
    // off the current stage's highlight.
    const bool holdsTint = tint && tint->parent() == b.gameObject();
    using S = StageRingModel::ButtonState;
    switch (state.state) {
        case S::Decoration:
        case S::Locked:
            if (holdsTint) tint->SetActive(false);
            b.SetButtonSprite(lockedColor);
            b.SetStars(nullptr);
            b.ApplyTextColors(b.GetTextColors(2));
            break;
        case S::Current:
            b.SetButtonSprite(currentColor);
            if (tint) {
                // Behind the button's face: the first child.
                tint->SetParent(b.gameObject(), false);
                // The children are collected first, because SetAsLastSibling changes the indexes
                // during a walk. Moving each to the end in turn keeps their order: face, label,
                // tint becomes tint, face, label.
                std::vector<engine::GameObject*> others;
                for (int i = 0; i < b.gameObject()->childCount(); ++i)
                    if (b.gameObject()->GetChild(i) != tint) others.push_back(b.gameObject()->GetChild(i));
                for (engine::GameObject* o : others) o->SetAsLastSibling();
                if (auto* rt = Rt(tint)) rt->SetAnchoredPosition({0, 0});
                tint->SetActive(true);
            }
            b.SetStars(nullptr);
            b.ApplyTextColors(b.GetTextColors(1));
            break;
        case S::Cleared:
            if (holdsTint) tint->SetActive(false);
            b.SetButtonSprite(clearedColor);
            // A picture number outside the loaded star pictures clears the stars instead of
            // reading past the list.
            b.SetStars(state.starPicture >= 0 && state.starPicture < static_cast<int>(StarImage.size())
                           ? StarImage[static_cast<size_t>(state.starPicture)]
                           : nullptr);
            b.ApplyTextColors(b.GetTextColors(0));
            break;
    }
    b.SetPressable(state.pressable);
}

engine::GameObject* DynamicScrollList_Plumkit::TakeRewardBox() {
    for (auto& h : rewardBoxs)
        if (engine::GameObject* box = h.get(); box && box->parent() == gameObject()) return box;
    return nullptr;  // every box is in use
}

void DynamicScrollList_Plumkit::ReturnRewardBox(StageButton& b) {
    engine::GameObject* box = b.stageRewardBox.get();
    b.stageRewardBox = {};
    if (!box) return;
    // Going back under the list's object is what makes the box free for TakeRewardBox again.
    box->SetParent(gameObject(), false);
    box->SetActive(false);
}

float DynamicScrollList_Plumkit::ViewBottom() const {
    const engine::ui::RectTransform* content = _myViewPort.get();
    return content ? -content->anchoredPosition().y : 0;
}

float DynamicScrollList_Plumkit::ScrollRange() const {
    if (!model_) return 0;
    float viewH = 0;
    if (const engine::ui::ScrollRect* sr = scrollRect.get())
        if (const engine::ui::RectTransform* v = sr->viewport.get()) viewH = v->RectSize().y;
    // For example, content 2400 high in a view of 1920 leaves a range of 480; content shorter than
    // the view gives 0 and can't scroll.
    return std::max(0.0f, model_->ContentHeight() - viewH);
}

void DynamicScrollList_Plumkit::ScrollTo(float viewBottom) {
    engine::ui::RectTransform* content = _myViewPort.get();
    if (!content || !model_) return;
    // With a range of 480, a request for 700 stops at 480 and puts the content at y = -480.
    content->SetAnchoredPosition({content->anchoredPosition().x, -std::clamp(viewBottom, 0.0f, ScrollRange())});
    CheckRecycle();
}

void DynamicScrollList_Plumkit::OnClickCrossBanner() { engine::UrlOpener::Open(StaticGameSettings::CrossBannerURL()); }

void DynamicScrollList_Plumkit::ScrollBarValueChange(float value) {
    // The bar runs opposite to the map height: with a range of 480, a value of 0.25 gives 0.75 *
    // 480 = 360. ScrollBarValue turns 360 back into 0.25, so the update sent to the bar from
    // CheckRecycle agrees with it.
    ScrollTo((1 - std::clamp(value, 0.0f, 1.0f)) * ScrollRange());
    if (StageScrollBar* bar = _scrollBar.get()) bar->SetScrollActiveDelay(0);
}

float DynamicScrollList_Plumkit::ScrollBarValue() const {
    const float range = ScrollRange();
    // A map that can't scroll reports 1, the bottom, which also avoids a division by zero.
    return range > 0 ? 1 - std::clamp(ViewBottom() / range, 0.0f, 1.0f) : 1;
}

void DynamicScrollList_Plumkit::CheckRecycle() {
    // The scroll listener is added before the first build, and an empty ring leaves no model at
    // all.
    if (!model_) return;
    // Only the slots whose row changed are returned, so the others keep their buttons untouched.
    for (int slot : model_->Scroll(ViewBottom())) ApplyRow(slot);
    Wallpaper();
    if (StageScrollBar* bar = _scrollBar.get()) bar->ScrollRectValueChange(ScrollBarValue());
}

void DynamicScrollList_Plumkit::Wallpaper() {
    if (wallPaper.size() < 2) return;
    const float shift = StageRingModel::WallpaperOffset(startViewBottom_, ViewBottom(), wallPaperSize);
    for (size_t i = 0; i < 2; ++i)
        if (engine::ui::RectTransform* t = wallPaper[i].get())
            t->SetAnchoredPosition({t->anchoredPosition().x, -shift + wallPaperSize * static_cast<float>(i)});
}

StageButton* DynamicScrollList_Plumkit::ButtonOfStage(int n) const {
    for (const auto& h : MoveParents) {
        const ScrollMoveParent* row = h.get();
        // Hidden rows and buttons are passed over, since they can still carry a stage number while
        // showing nothing. A stage outside the rows in use gives null.
        if (!row || !row->gameObject()->activeSelf()) continue;
        for (const auto& b : row->buttonList)
            if (StageButton* s = b.get(); s && s->_stageNum == n && s->gameObject()->activeSelf()) return s;
    }
    return nullptr;
}

}  // namespace game
