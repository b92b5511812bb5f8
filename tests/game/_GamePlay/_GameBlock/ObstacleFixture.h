#pragma once
// A board for obstacle tests: the board fixture with the shipped block data table, a recording
// sound device, and a stage seam that records the floating score texts.
//
// Pop states are ended by EndPopState() as the turn loop does: every cell's damage mark and
// every block's blast mark are cleared.

#include <memory>
#include <string>
#include <vector>

#include "_GamePlay/GameTile.h"
#include "_GamePlay/MissionKind.h"
#include "_GamePlay/StageSeams.h"
#include "_GamePlay/_GameBlock/ObstacleBlock.h"
#include "_Module/DataContainer.h"
#include "_Module/SoundManager.h"
#include "engine/AudioDevice.h"
#include "engine/GameObject.h"
#include "engine/RecordingAudioDevice.h"
#include "game/_GamePlay/BoardFixture.h"

namespace obstacletest {

struct ScoreText {
    int score;
    game::Vector2Int cell;
    game::EColor color;
    float seconds;
};

class ScoreTextSeams : public game::StageSeams {
public:
    std::vector<ScoreText> texts;
    std::vector<std::string> events;  // kept here, away from the analytics stand-in
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void ShowScoreText(int score, game::Vector2Int cell, game::EColor color, float time) override {
        texts.push_back({score, cell, color, time});
    }
};

// The shipped data, loaded once.
inline const game::DataContainer& Shipped() {
    static const std::unique_ptr<game::DataContainer> shipped = [] {
        auto d = std::make_unique<game::DataContainer>();
        d->InitData();
        return d;
    }();
    return *shipped;
}

class ObstacleTest : public boardtest::BoardTest {
protected:
    void SetUp() override {
        BoardTest::SetUp();
        for (int id = -1; id < 64; ++id)
            if (const game::BlockProperty* p = Shipped().GetObstacleDataOrNULL(static_cast<game::EID>(id)))
                data.blockData[static_cast<game::EID>(id)] = *p;
        game::BoardDataSource::SetCurrent(&data);
        game::StageSeams::Install(&seams);
        audio = &engine::AudioDevice::UseRecording();
        game::SoundManager::BuildDefault(*engine::GameObject::Create("Sound"), 3);
    }
    void TearDown() override {
        game::StageSeams::Install(nullptr);
        BoardTest::TearDown();
    }

    // The piece of that kind in the cell, or null.
    template <class T = game::ObstacleBlock>
    T* Piece(int x, int y, game::EID id) const {
        for (const auto& h : Cell(x, y)->blocks)
            if (h && h->id == id) return dynamic_cast<T*>(h.get());
        return nullptr;
    }
    bool Holds(int x, int y, game::EID id) const {
        for (const auto& h : Cell(x, y)->blocks)
            if (h && h->id == id) return true;
        return false;
    }
    void EndPopState() {
        for (const auto& h : board->tileDictionary.Ordered())
            if (h) h->IsDamagedThisTurn = false;
        blocks->BombEnd();
    }
    // A mission of `count` pieces of that kind; answers the count still to collect.
    std::shared_ptr<game::MissionKind> Mission(game::EID id, int count) {
        auto m = std::make_shared<game::MissionKind>(id, game::EColor::NONE, count);
        stage->preMissions.push_back(m);
        return m;
    }
    int Played(const std::string& clip) const {
        return audio->Count(engine::RecordingAudioDevice::Op::PlayOneShot, clip);
    }

    ScoreTextSeams seams;
    engine::RecordingAudioDevice* audio = nullptr;
};

}  // namespace obstacletest
