#pragma once
// The world map: a vertical scroll view over every stage, drawn with a ring of rows
// (ScrollMoveParent) that StageRingModel moves end to end as the player scrolls. It opens on
// the current stage (the first not cleared) with the one highlight behind its button, the
// banner row just below it and the to-be-continued end above the last stage; every 15th stage
// not yet cleared carries a reward box from a small pool; two wallpaper tiles behind the map
// scroll at one tenth of its speed.
//
// Map coordinates are the content's: y upward from its bottom edge (see StageRingModel).

#include <functional>
#include <memory>
#include <vector>

#include "_UI/City/StageRingModel.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class ScrollMoveParent;
class StageButton;
class StageScrollBar;

class DynamicScrollList_Plumkit : public engine::Component {
public:
    static constexpr float kRowHeight = 240;

    int totalStage = 0;
    int MyLevel = 1;
    std::vector<int> missionInfo;  // first-mission kind per stage (index stage - 1)
    bool StageOpen = false;        // locked stages can be pressed (a test switch)

    engine::Handle<engine::ui::ScrollRect> scrollRect;
    engine::Handle<StageScrollBar> _scrollBar;
    engine::Handle<engine::ui::RectTransform> _myViewPort;  // the scrolled content
    engine::Handle<engine::GameObject> _stageButton_Tint;
    std::vector<engine::Handle<engine::GameObject>> rewardBoxs;
    engine::Handle<engine::GameObject> bannerParent;
    engine::Handle<engine::GameObject> tobeContinueParent;
    engine::Handle<engine::GameObject> tobeContinueTopSpriteObj;
    std::vector<engine::Handle<ScrollMoveParent>> MoveParents;  // the ring, in ring order
    std::vector<engine::Handle<engine::ui::RectTransform>> wallPaper;  // two tiles
    float wallPaperSize = 960;

    // Button pictures by state (locked, open) and star pictures (one, two, three stars).
    engine::Color lockedColor{0.55f, 0.57f, 0.62f, 1};
    engine::Color currentColor{0.98f, 0.55f, 0.15f, 1};
    engine::Color clearedColor{0.3f, 0.68f, 0.32f, 1};
    std::vector<engine::SpritePtr> StarImage;

    // What a stage button's press does (the scene opens the stage information popup).
    std::function<void(int)> onStagePressed;

    void Start() override;

    // Builds the map around the current stage.
    void PopulateList();
    // MyLevel from the player data again, then PopulateList (after a cloud load).
    void ResettingButton();
    // On every change of the scroll position.
    void CheckRecycle();
    // Sets one button to stage n's state.
    void NumberButton(StageButton& button, int n);

    const StageRingModel* model() const { return model_.get(); }
    // The view's bottom edge in map coordinates.
    float ViewBottom() const;
    // Scrolls so the view's bottom edge is at `viewBottom` (kept inside the map).
    void ScrollTo(float viewBottom);
    // The banner row's button: the store page of the promoted game (a setting).
    void OnClickCrossBanner();
    // The scroll bar moved: 0 the map's top, 1 its bottom (stage 1).
    void ScrollBarValueChange(float value);
    // The value the scroll bar shows for the view now.
    float ScrollBarValue() const;
    // The button showing stage n now, or null.
    StageButton* ButtonOfStage(int n) const;

private:
    float ScrollRange() const;  // how far the view's bottom edge can go
    void ApplyRow(int slot);
    void PlaceSpecials();
    void Wallpaper();
    engine::GameObject* TakeRewardBox();
    void ReturnRewardBox(StageButton& button);

    std::unique_ptr<StageRingModel> model_;
    float startViewBottom_ = 0;
};

}  // namespace game
