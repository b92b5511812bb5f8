#include "_GamePlay/_GameBlock/_Editor/EditorToggleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "_Module/EnumNames.h"
#include "_Module/StageMapCodec.h"
#include "engine/LogCapture.h"
#include "game/_GamePlay/_GameBlock/_Editor/HubFixture.h"

namespace game::test {

TEST_F(HubTest, OpensWithNoObjectBrushAndExactlyOneNormalSpawnRow) {
    StageMapData noSpawn = Plain();
    noSpawn.basicBlocks = {};
    for (const StageMapData& record : {Plain(), noSpawn}) {
        EditorToggleManager& hub = OpenHub(record);
        EXPECT_EQ(editor_->PreID(), EID::NONE);
        int normalRows = 0;
        for (const auto& r : hub.StageBlockController.Rows()) normalRows += r.info.blockInfo.ID == EID::NORMAL;
        EXPECT_EQ(normalRows, 1);
        engine::GameObject::Destroy(hub.gameObject());
        engine::GameObject::Destroy(editor_->gameObject());
        rt().Step();
    }
}

TEST_F(HubTest, TheSelectionBecomesTheBrush) {
    struct Case {
        const char* what;
        std::function<void(EditorToggleManager&)> choose;
        EID id;
        EColor colour;
        int hp, etc;
    };
    const Case cases[] = {
        {"normal green", [&](auto&) { Choose(EID::NORMAL); ChooseColour(static_cast<int>(EColor::GREEN)); },
         EID::NORMAL, EColor::GREEN, 1, 0},
        {"box of 3", [&](auto&) { Choose(EID::BOX); ChooseHp(3); }, EID::BOX, EColor::NONE, 3, 0},
        // The special cell's hit points choose its spawn table.
        {"special cell of 3", [&](auto&) { Choose(EID::SPECIAL_TILE); ChooseHp(3); }, EID::SPECIAL_TILE, EColor::NONE, 3, 2},
        {"relic yellow", [&](auto&) { Choose(EID::DROP_RELIC1); ChooseColour(static_cast<int>(EColor::YELLOW)); },
         EID::DROP_RELIC2, EColor::RED, 1, 0},
        {"relic green", [&](auto&) { Choose(EID::DROP_RELIC1); ChooseColour(static_cast<int>(EColor::GREEN)); },
         EID::DROP_RELIC3, EColor::RED, 1, 0},
        {"rail cover 47", [&](auto& h) { Choose(EID::RAIL); h.RailItemController.ChangeKindToggle(47); },
         EID::RAIL_COVER, EColor::NONE, 1, 0},
        {"rail cover 48", [&](auto& h) { Choose(EID::RAIL); h.RailItemController.ChangeKindToggle(48); },
         EID::RAIL_COVER, EColor::NONE, 2, 0},
        {"clam starts at 2", [&](auto&) { Choose(EID::CLAM); }, EID::CLAM, EColor::NONE, 2, 0},
        {"tablet turned", [&](auto& h) { Choose(EID::TABLET); h.TabletController.RotateObj(1); },
         EID::TABLET, EColor::NONE, 0, 1},
        {"rope up-to-left of order 3",
         [&](auto& h) {
             Choose(EID::CONNECTION);
             h.ConnectionController.ChangeOrderButton(3);
             h.ConnectionController.ChangeToggle(EOneWay::UP_TO_LEFT);
         },
         EID::CONNECTION, EColor::NONE, 1, 312},
        {"rope hit points typed as letters",
         [&](auto& h) { h.ConnectionController.ChangeText(EditorConnectController::Field::HP, "abc"); },
         EID::CONNECTION, EColor::NONE, 0, 100},
        {"time bomb turns", [&](auto& h) { Choose(EID::TIMEBOMB_ICE); h.ChangeEtcValue("5"); },
         EID::TIMEBOMB_ICE, EColor::RED, 1, 5},
    };
    for (const Case& c : cases) {
        EditorToggleManager& hub = OpenHub();
        c.choose(hub);
        EXPECT_EQ(editor_->PreID(), c.id) << c.what;
        EXPECT_EQ(editor_->PreColor(), c.colour) << c.what;
        EXPECT_EQ(editor_->BlockINFO().HP, c.hp) << c.what;
        EXPECT_EQ(editor_->BlockINFO().ETC, c.etc) << c.what;
        engine::GameObject::Destroy(hub.gameObject());
        engine::GameObject::Destroy(editor_->gameObject());
        rt().Step();
    }
}

TEST_F(HubTest, ARelicColourWithoutARelicLeavesTheBrush) {
    EditorToggleManager& hub = OpenHub();
    Choose(EID::DROP_RELIC1);
    ASSERT_EQ(editor_->PreID(), EID::DROP_RELIC1);
    hub.SelectColor = EColor::BLUE;
    hub.LogMessage();
    EXPECT_EQ(editor_->PreID(), EID::DROP_RELIC1);
    EXPECT_EQ(editor_->PreColor(), EColor::RED);
}

// A tunnel drawn as an author draws it: the entrance, then the exit, each kind chosen in the
// palette with the colour the hub chooses for it; saved to its file and opened again.
TEST_F(HubTest, ATunnelIsDrawnWithThePalettesBrushesSavedAndOpenedAgain) {
    OpenHub();
    Choose(EID::TUNNEL_ENTRANCE);
    Stroke({2, 2});
    Choose(EID::TUNNEL_EXIT);
    Stroke({6, 5});
    const auto& links = editor_->Links();
    ASSERT_EQ(links.TunnelEntrances().size(), 1u) << "the entrance brush places an entrance";
    ASSERT_EQ(links.TunnelExits().size(), 1u) << "the exit pairs with it";
    EXPECT_EQ(links.TunnelEntrances()[0]->Matrix, Vector2Int(2, 2));
    EXPECT_EQ(links.TunnelExits()[0]->OppenentTunnel, links.TunnelEntrances()[0].get());

    ASSERT_TRUE(editor_->SaveData()) << editor_->SaveText();
    std::ifstream file(saveDir_.path() / "0012.json", std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const auto saved = StageMapData::Load(text.str(), "0012.json");
    ASSERT_TRUE(saved) << saved.error;
    CloseHub();
    OpenHub(*saved.value);
    const auto& back = editor_->Links();
    ASSERT_EQ(back.TunnelEntrances().size(), 1u);
    ASSERT_EQ(back.TunnelExits().size(), 1u);
    EXPECT_EQ(back.TunnelEntrances()[0]->Matrix, Vector2Int(2, 2));
    EXPECT_EQ(back.TunnelExits()[0]->Matrix, Vector2Int(6, 5));
    EXPECT_EQ(back.TunnelExits()[0]->OppenentTunnel, back.TunnelEntrances()[0].get());
}

// Every kind of the shipped and the built-in palette, in every colour its list offers, paints
// something on an empty cell: a colour the stroke never accepts (an entrance that is no
// entrance, a barricade with no side, a relic of no colour) would leave the cell as it was.
TEST_F(HubTest, EveryColourThePaletteOffersPaintsItsKind) {
    // What a stroke can change: the written rows, and the entrances (written only when paired).
    const auto content = [&] {
        const auto refused = editor_->ApplyData();
        EXPECT_FALSE(refused) << *refused;
        return std::pair{StageMapCodec::ObjectRowCount(editor_->Record()), editor_->Links().TunnelEntrances().size()};
    };
    // Spaced so that the largest footprint (3 x 3) fits at each.
    const Vector2Int cells[] = {{0, 0}, {3, 0}, {6, 0}, {0, 3}, {3, 3}, {6, 3}, {0, 6}, {3, 6}};
    for (const auto& [paletteName, palette] :
         {std::pair{"shipped", EditorPaletteData::Load()}, std::pair{"built-in", EditorPaletteData::BuiltIn()}}) {
        for (const auto& group : palette.groups)
            for (const auto& entry : group.entries) {
                if (entry.kind != EditorPaletteData::Entry::Kind::OBJECT) continue;
                const std::string what = std::string(paletteName) + " " + std::string(*EnumNames::NameOf(entry.id));
                EditorToggleManager& hub = OpenHub(Plain(), palette);
                // An exit needs a free entrance to pair with.
                if (entry.id == EID::TUNNEL_EXIT) editor_->Links().AddTunnelInfo({8, 8}, true);
                // The rail and the tablet bring their own panels; their colour list is not refilled.
                const bool ownPanel = entry.id == EID::RAIL || entry.id == EID::TABLET;
                const std::size_t colours = ownPanel ? 1 : entry.colors.size();
                ASSERT_LE(colours, std::size(cells)) << what;
                for (std::size_t c = 0; c < colours; ++c) {
                    Choose(entry.id);
                    if (!ownPanel) hub.SelectColorGroup.Click(static_cast<int>(c), ToggleListControll::Role::COLOR);
                    const auto before = content();
                    Stroke(cells[c]);
                    EXPECT_NE(content(), before)
                        << what << " in " << *EnumNames::NameOf(entry.colors[c]) << " paints nothing";
                }
                CloseHub();
            }
    }
}

TEST_F(HubTest, RailBrushCarriesThePanelsValuesAndLeavesTheListsAlone) {
    EditorToggleManager& hub = OpenHub();
    Choose(EID::BOX);
    const auto hpBefore = Shown(hub.SelectHPGroup), coloursBefore = Shown(hub.SelectColorGroup);
    Choose(EID::RAIL);
    EXPECT_TRUE(hub.RailItemController.IsShown());
    hub.RailItemController.ChangeKindToggle(static_cast<int>(EOneWay::UP_TO_DOWN));
    hub.RailItemController.ChangeText(EditorRailItemController::Field::POWER, "2");
    hub.RailItemController.ChangeOrderButton(3);
    EXPECT_EQ(editor_->PreID(), EID::RAIL);
    ASSERT_TRUE(editor_->PreRailProperty());
    EXPECT_EQ(editor_->PreRailProperty()->power, 2);
    EXPECT_EQ(editor_->PreRailProperty()->order, 3);
    EXPECT_EQ(editor_->PreRailProperty()->railKind, EOneWay::UP_TO_DOWN);
    EXPECT_EQ(hub.railOrderShown, 3);
    EXPECT_EQ(Shown(hub.SelectHPGroup), hpBefore);
    EXPECT_EQ(Shown(hub.SelectColorGroup), coloursBefore);
    // The tablet palette leaves them too, and closes the rail panel.
    Choose(EID::TABLET);
    EXPECT_TRUE(hub.TabletController.IsShown());
    EXPECT_FALSE(hub.RailItemController.IsShown());
    EXPECT_EQ(Shown(hub.SelectHPGroup), hpBefore);
    // Closing a panel drops the object brush.
    hub.TabletController.CloseUI();
    EXPECT_EQ(editor_->PreID(), EID::NONE);
}

TEST_F(HubTest, ChoosingAKindRefillsTheHitPointAndColourLists) {
    EditorToggleManager& hub = OpenHub();
    Choose(EID::CLAM);  // clams and doubles start at 2 hit points
    EXPECT_EQ(Shown(hub.SelectHPGroup), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(hub.SelectHP, 2);

    Choose(EID::BARRICADE);  // the four sides, placed above, left, right and below
    EXPECT_EQ(Shown(hub.SelectColorGroup), (std::vector<int>{0, 1, 2, 3}));
    const auto& sides = hub.SelectColorGroup.Entries();
    EXPECT_EQ(sides[0].localPosition, (engine::Vec2{0, 40}));
    EXPECT_EQ(sides[1].localPosition, (engine::Vec2{-40, 0}));
    EXPECT_EQ(sides[2].localPosition, (engine::Vec2{40, 0}));
    EXPECT_EQ(sides[3].localPosition, (engine::Vec2{0, -40}));

    // A closed list shows nothing; opened again it shows exactly the entries with a value.
    hub.SelectColorGroup.SetOpen(false);
    EXPECT_TRUE(Shown(hub.SelectColorGroup).empty());
    hub.SelectColorGroup.SetOpen(true);
    EXPECT_EQ(Shown(hub.SelectColorGroup).size(), 4u);

    // A kind the palette's catalogue does not know empties the hit-point list.
    Choose(EID::BOOSTER_GREATBOMB);
    EXPECT_TRUE(Shown(hub.SelectHPGroup).empty());
    EXPECT_EQ(hub.SelectHP, -1);
}

TEST_F(HubTest, CellAndDirectionPalettesGiveTheirBrushes) {
    EditorToggleManager& hub = OpenHub();
    auto& cells = hub.CellPalette;  // always shown: choosing a cell kind closes the object groups
    auto click = [&](StatusKinds kind, int value) {
        for (std::size_t i = 0; i < cells.Entries().size(); ++i) {
            const auto& s = cells.Entries()[i]._myStatus;
            if (s._status == kind && s.Value == value) {
                cells.Click(static_cast<int>(i), ToggleListControll::Role::OBJECT);
                return;
            }
        }
        ADD_FAILURE() << "no such entry";
    };
    hub.SelectObjectListController.OnClickButton(0);
    ASSERT_TRUE(hub.SelectObjectListController.ShownGroup());
    click(StatusKinds::EDirection, static_cast<int>(EDirection::DOWN));
    EXPECT_EQ(editor_->Mode(), EEditorMode::GRAVITY);
    EXPECT_EQ(editor_->DropDirection(), EDirection::DOWN);  // the first entry
    EXPECT_EQ(hub.SelectValue, static_cast<int>(EDirection::DOWN));
    EXPECT_EQ(Shown(hub.SelectColorGroup).size(), 4u);
    EXPECT_TRUE(hub.gravityOnTop);
    // The red entry is the left drop.
    hub.SelectColorGroup.Click(1, ToggleListControll::Role::COLOR);
    EXPECT_EQ(editor_->DropDirection(), EDirection::LEFT);

    click(StatusKinds::ETileKind, static_cast<int>(ETileKind::START));
    EXPECT_EQ(editor_->Mode(), EEditorMode::TILE);
    EXPECT_EQ(editor_->TileKind(), ETileKind::START);
    EXPECT_EQ(Shown(hub.SelectColorGroup).size(), 1u);  // only the chosen kind
    EXPECT_FALSE(hub.gravityOnTop);
    EXPECT_FALSE(hub.SelectObjectListController.ShownGroup());
}

TEST_F(HubTest, TheStageNumberFieldMovesOnlyOnANumber) {
    EditorToggleManager& hub = OpenHub();
    int reloads = 0;
    hub.returnStage = [&] { ++reloads; };
    for (const char* text : {"0", "abc", "", " ", "1.5", "7x", "-1", "-2"}) {
        hub.MoveScene(text);
        EXPECT_EQ(StageManager::StageNumber, 12) << text;
    }
    EXPECT_EQ(reloads, 0);
    hub.MoveScene(" 7 ");
    EXPECT_EQ(StageManager::StageNumber, 7);
    EXPECT_EQ(reloads, 1);
}

TEST_F(HubTest, TheSpawnMixIsWrittenWithTheNormalShareSplitPerColour) {
    struct Case {
        int giftShare;  // 0: no gift box row
        int colours;
        int normalEach;
        int entries;
    };
    const Case cases[] = {{20, 4, 20, 5}, {30, 4, 17, 5}, {0, 3, 33, 3}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        EditorToggleManager& hub = OpenHub();
        if (c.giftShare) {
            Choose(EID::GIFTBOX);
            hub.StageBlockAdd();
            const auto& rows = hub.StageBlockController.Rows();
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].info.blockInfo.ID == EID::GIFTBOX)
                    hub.StageBlockController.BlockPersentChange(i, std::to_string(c.giftShare));
        }
        hub.SetBlockCount(c.colours);
        const auto mix = hub.GetStageBlock_Debug();
        ASSERT_EQ(static_cast<int>(mix.size()), c.entries) << c.giftShare << "/" << c.colours;
        for (const auto& e : mix) {
            if (e.blockInfo.ID == EID::NORMAL) {
                EXPECT_EQ(e._isPersent, c.normalEach);
            }
            if (e.blockInfo.ID == EID::GIFTBOX) {
                EXPECT_EQ(e._isPersent, c.giftShare);
            }
        }
        // The normal entries come in colours 0, 1, ...
        int colour = 0;
        for (const auto& e : mix) {
            if (e.blockInfo.ID == EID::NORMAL) {
                EXPECT_EQ(e.blockInfo.color, static_cast<EColor>(colour++));
            }
        }
        engine::GameObject::Destroy(hub.gameObject());
        engine::GameObject::Destroy(editor_->gameObject());
        rt().Step();
    }
}

TEST_F(HubTest, MissionsFromTheChosenObject) {
    EditorToggleManager& hub = OpenHub(StageMapData(Plain()));
    // The plain record brings one mission; start from none.
    for (const auto& m : hub.GetMissions()) hub.SetMission(m.eID, m.eColor, 0);
    Choose(EID::NORMAL);
    ChooseColour(static_cast<int>(EColor::RED));
    hub.ItemAdd();
    ChooseColour(static_cast<int>(EColor::BLUE));
    hub.ItemAdd();
    ASSERT_EQ(hub.GetMissions().size(), 2u);
    hub.SelectMissionObjectParent.MissionCounting(0, "12");
    ChooseColour(static_cast<int>(EColor::RED));
    hub.ItemAdd();  // an existing mission starts again at 1
    EXPECT_EQ(hub.GetMissions(), (std::vector<MissionInfo>{{EID::NORMAL, EColor::RED, 1}, {EID::NORMAL, EColor::BLUE, 1}}));

    Choose(EID::DROP_RELIC1);
    ChooseColour(static_cast<int>(EColor::GREEN));
    hub.ItemAdd();
    EXPECT_EQ(hub.GetMissions().back(), (MissionInfo{EID::DROP_RELIC3, EColor::NONE, 1}));

    hub.SetMission(EID::ICE, EColor::NONE, 0);  // count 0 for a kind without a row: nothing
    hub.SetMission(EID::BOX, EColor::RED, 4);   // only NORMAL missions keep a colour
    EXPECT_EQ(hub.GetMissions().size(), 4u);
    EXPECT_EQ(hub.GetMissions().back(), (MissionInfo{EID::BOX, EColor::NONE, 4}));

    // Nothing chosen: nothing added, and the log says why.
    engine::LogCapture log;
    hub.SelectIDClear();
    hub.SetException(ExceptionList::IDTILE);
    hub.ItemAdd();
    EXPECT_EQ(hub.GetMissions().size(), 4u);
    EXPECT_TRUE(log.Contains("Plase Select ObjectID"));
}

TEST_F(HubTest, SectionSwitchesRewriteTheStageLayout) {
    EditorToggleManager& hub = OpenHub();  // the record uses section 00 at order 1
    auto& panel = hub.StageMultiMapController;
    panel.At({1, 0})->SetToggle(true);
    panel.At({1, 1})->SetToggle(true);
    EXPECT_EQ(panel.At({1, 0})->IsOrder(), 2);
    EXPECT_EQ(panel.At({1, 1})->IsOrder(), 3);
    EXPECT_EQ(editor_->Record().multimapOrder, (std::vector<int>{0, 10, 11}));
    EXPECT_EQ(editor_->Record().mapSize, 22);

    // A clash is tinted and kept; the list keeps the panel's order among equals.
    panel.At({1, 1})->FieldValueChange("1");
    EXPECT_TRUE(panel.At({0, 0})->tintRed);
    EXPECT_TRUE(panel.At({1, 1})->tintRed);
    EXPECT_FALSE(panel.At({1, 0})->tintRed);
    EXPECT_EQ(editor_->Record().multimapOrder, (std::vector<int>{0, 11, 10}));
    panel.At({1, 1})->FieldValueChange("3");

    // Off empties the section; on again takes the first free order, and the cells stay empty.
    editor_->ChangePreMap(10);
    editor_->ChangeTileKind(ETileKind::NORMAL);
    editor_->PointerPress(0);
    editor_->PointerRelease();
    Choose(EID::BOX);
    editor_->PointerPress(0);
    editor_->PointerRelease();
    ASSERT_FALSE(editor_->Cell({9, 0})->GetObjectDictionary().empty());
    panel.At({1, 0})->SetToggle(false);
    EXPECT_EQ(editor_->Cell({9, 0})->TileKind(), ETileKind::VOID);
    EXPECT_TRUE(editor_->Cell({9, 0})->GetObjectDictionary().empty());
    EXPECT_TRUE(editor_->ViewTile(0).editTile.GetObjectDictionary().empty());  // the view follows
    panel.At({1, 0})->SetToggle(true);
    EXPECT_EQ(panel.At({1, 0})->IsOrder(), 2);
    EXPECT_EQ(editor_->Cell({9, 0})->TileKind(), ETileKind::VOID);

    // Codes: one digit is a row of column 0 (5 does not exist); three digits are refused.
    engine::LogCapture log;
    const auto before = editor_->Record().multimapOrder;
    hub.SetMultiMapSetting(5, 4);
    hub.SetMultiMapSetting(120, 4);
    EXPECT_EQ(editor_->Record().multimapOrder, before);
    EXPECT_TRUE(log.Contains("Fail intValue"));

    for (auto& s : panel.Statuses()) s.SetToggle(false);
    EXPECT_TRUE(editor_->Record().multimapOrder.empty());
    EXPECT_EQ(editor_->Record().mapSize, 11);
}

TEST_F(HubTest, SpecialCellTablesAreShownAndEditedInPlace) {
    EditorToggleManager& hub = OpenHub();
    Choose(EID::SPECIAL_TILE);
    EXPECT_TRUE(hub.specialTileShown);
    ChooseHp(2);
    auto& panel = hub.SpecialTileItemController;
    EXPECT_EQ(panel.EtcValue(), 1);
    const auto table = specials_->GetSpecialItems(1);
    ASSERT_TRUE(table && !table->empty());
    int shown = 0;
    for (const auto& r : panel.Rows()) shown += r.shown;
    EXPECT_EQ(shown, static_cast<int>(table->size()));
    panel.ChangeValue(0, "40");
    EXPECT_EQ((*table)[0]->persent, 40);  // the scene's own table row
    // A table past the last shows no row.
    hub.ChangeEtcValue(99);
    for (const auto& r : panel.Rows()) EXPECT_FALSE(r.shown);
}

TEST_F(HubTest, TestPlaySwitchesTheControlsAndClosesTheObjectPanels) {
    EditorToggleManager& hub = OpenHub();
    Choose(EID::RAIL);
    hub.ClickGameTest();
    EXPECT_TRUE(editor_->isTestStart);
    EXPECT_FALSE(hub.testButtonShown);
    EXPECT_TRUE(hub.editorButtonsShown && hub.testStatusShown);
    EXPECT_FALSE(hub.RailItemController.IsShown());
    hub.ClickGameTest();
    EXPECT_FALSE(editor_->isTestStart);
    EXPECT_TRUE(hub.testButtonShown);
    EXPECT_FALSE(hub.editorButtonsShown || hub.testStatusShown);
    EXPECT_EQ(editor_->PreID(), EID::NONE) << "ending a test play clears the object brush";
}

}  // namespace game::test
