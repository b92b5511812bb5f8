/*
 * Fills and runs the popup that shows one stage before play. Register lays out the template with
 * starting pictures and empty labels; OnStageInfo opens an instance and hands it the stage number,
 * and SetStageNumber then fills the title, stars and mission slots from the player's data and the
 * stage's map data. The chosen number is kept both in the popup, for GameStart, and in
 * StageManager::StageNumber. Widgets are reached through handles that are tested before use, so a
 * missing one is skipped.
 */
#include "_UI/Popup/StageInfoPop.h"

#include "_GamePlay/StageManager.h"
#include "_Module/DataContainer.h"
#include "_Module/SpriteContainer.h"
#include "_Small Function/PlayerData.h"
#include "_UI/City/StageStart.h"
#include "_UI/Popup/PopupFrame.h"
#include "_UI/Popup/PopupManager.h"
#include "engine/GameObject.h"
#include "engine/Localization.h"
#include "engine/Runtime.h"
#include "engine/Templates.h"
#include "engine/ui/UiFactory.h"

namespace game {

using engine::ui::UiFactory;

// Division and remainder split the value. 120463 gives count 12 and code 463, a Clam; 50007 gives
// count 5 and code 7 (kind 0, colour 7), a Block; 30120 gives count 3 and code 120, a MissionImage
// of kind 12. Zero is a used entry with count 0.
StageInfoPop::MissionSlot StageInfoPop::DecodeMission(int value) {
    MissionSlot m;
    if (value < 0) return m;  // -1 marks an unused mission entry
    m.shown = true;
    m.count = value / 10000;
    m.code = value - m.count * 10000;
    if (m.code >= 460 && m.code <= 469)
        m.picture = MissionSlot::Picture::Clam;  // the slot keeps its own picture
    else if (m.code >= -9 && m.code <= 9)
        m.picture = MissionSlot::Picture::Block;
    else
        m.picture = MissionSlot::Picture::MissionImage;
    return m;
}

StageInfoPop* StageInfoPop::OnStageInfo(int stage) {
    PopupManager* pm = PopupManager::GetInstance();
    if (!pm) return nullptr;
    engine::GameObject* g = pm->Open(kTemplate);
    StageInfoPop* p = g ? g->GetComponent<StageInfoPop>() : nullptr;
    // Open takes only the template name, so the stage is set here; until then selectStageNumber
    // holds its default of 1.
    if (p) p->SetStageNumber(stage);
    return p;
}

void StageInfoPop::Register() {
    engine::Templates::Register(kTemplate, [](engine::GameObject& g) {
        PopupFrame f = PopupFrame::Build(g, {900, 1000}, "");
        auto* p = g.AddComponent<StageInfoPop>();
        engine::GameObject* panel = f.panel->gameObject();
        p->stageText = f.title;
        for (int i = 0; i < 3; ++i) {
            auto* star = UiFactory::Picture(panel, "Star" + std::to_string(i + 1), "map:star", {140, 140},
                                            {-170 + 170 * static_cast<float>(i), 250});
            p->starImages.emplace_back(star->gameObject());
        }
        auto* label = UiFactory::Label(panel, "MissionTitle", "", {700, 70}, {0, 110}, 44);
        label->SetTerm("StageInfo_Missions");
        // Centres fall at x -285, -95, 95 and 285, leaving 20 units between the panels. Image and
        // count are added in step, so one index names the same slot in both lists.
        for (int i = 0; i < kMissionSlots; ++i) {
            auto* slot = UiFactory::Panel(panel, "Mission" + std::to_string(i + 1), {170, 210},
                                          {-285 + 190 * static_cast<float>(i), -60}, {0.88f, 0.84f, 0.78f, 1}, 24);
            // A Clam mission shows this starting picture, since SetStageNumber assigns no sprite
            // for that case.
            auto* image = UiFactory::Picture(slot->gameObject(), "Image", "mission:CLAM", {130, 130}, {0, 25});
            auto* count = UiFactory::Label(slot->gameObject(), "Count", "", {160, 60}, {0, -70}, 46);
            p->missionImages.emplace_back(image);
            p->missionCounts.emplace_back(count);
        }
        auto* start = UiFactory::MakeButton(panel, "StartButton", "StageInfo_Start", {460, 140}, {0, -360}, true);
        // The callbacks hold a handle, not the raw pointer, so a press that arrives after the
        // popup is gone finds null and does nothing.
        engine::Handle<StageInfoPop> self(p);
        p->Bind(start, [self] {
            if (StageInfoPop* s = self.get()) s->GameStart();
        });
        if (f.closeButton)
            p->Bind(f.closeButton, [self] {
                if (StageInfoPop* s = self.get()) s->OffPopupSetting();
            });
    });
}

void StageInfoPop::OnPopupSetting() {
    OpenCommon(false);
    if (engine::GameObject* parent = gameObject()->parent()) popupManager = parent->GetComponent<PopupManager>();
}

void StageInfoPop::OffPopupSetting() {
    CloseCommon();
    CloseWith("Off");
}

void StageInfoPop::SetStageNumber(int StageNumber) {
    selectStageNumber = StageNumber;
    if (engine::ui::Text* t = stageText.get())
        t->SetText(engine::Localization::Translate("Result_Stage") + " " + std::to_string(StageNumber));
    StageManager::StageNumber = StageNumber;

    const PlayerData* player = PlayerData::GetInstance();
    const int stars = player ? player->GetLevelStartCount(StageNumber) : 0;
    // Star i shows when i is below the earned count: 2 stars show the first and second. Without
    // player data none shows.
    for (size_t i = 0; i < starImages.size(); ++i)
        if (engine::GameObject* s = starImages[i].get()) s->SetActive(static_cast<int>(i) < stars);

    const DataContainer* data = DataContainer::GetInstance();
    const StageMapData* record = data ? data->GetMapDataOrNULL(selectStageNumber) : nullptr;
    // Without map data the title and stars are already set, and the mission slots keep the state
    // they had.
    if (!record) return;
    const engine::GameObject* catalogue = engine::Runtime::Get().Find(SpriteContainer::kObjectName);
    const SpriteContainer* sprites = catalogue ? catalogue->GetComponent<SpriteContainer>() : nullptr;
    for (size_t i = 0; i < missionImages.size(); ++i) {
        engine::ui::Image* image = missionImages[i].get();
        if (!image) continue;
        // A slot past the end of the record's list is read as -1, so a stage with two missions
        // hides its third and fourth panels.
        const MissionSlot m = DecodeMission(i < record->missions.size() ? record->missions[i] : -1);
        engine::GameObject* slot = image->gameObject()->parent();
        if (slot) slot->SetActive(m.shown);
        if (!m.shown) continue;
        // Code 7 asks for kind 0 in colour 7; code 120 asks for mission picture 12. Without the
        // sprite catalogue the picture stays as it was, but the count is still written.
        if (sprites && m.picture == MissionSlot::Picture::Block)
            image->sprite = sprites->GetSpriteOrNull(static_cast<EID>(m.code / 10), static_cast<EColor>(m.code % 10), 1);
        else if (sprites && m.picture == MissionSlot::Picture::MissionImage)
            image->sprite = sprites->GetMissionImage(static_cast<EID>(m.code / 10));
        if (i < missionCounts.size())
            if (engine::ui::Text* c = missionCounts[i].get()) c->SetText(std::to_string(m.count));
    }
}

void StageInfoPop::GameStart() {
    if (isStart) return;  // one start, however fast it is pressed
    // Set before Play, so the latch is closed before the stage start runs any code of its own.
    isStart = true;
    StageStart::Play(selectStageNumber);
}

}  // namespace game
