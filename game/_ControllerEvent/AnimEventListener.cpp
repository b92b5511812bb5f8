/*
 * Maps event names, with their text argument, to calls on the effect, sound, camera shake and
 * stage objects; a name not in the list does nothing. Two pieces of shared state are changed here:
 * AnimationManager::AnimCount, lowered when an effect ends, and StageManager::isAnimOn, the input
 * lock.
 */
#include "_ControllerEvent/AnimEventListener.h"

#include <cstdlib>

#include "_GamePlay/CameraShake.h"
#include "_GamePlay/CountedEffect.h"
#include "_GamePlay/ShiningItem.h"
#include "_GamePlay/StageManager.h"
#include "_GamePlay/_Manager/AnimationManager.h"
#include "_Module/DynamicObjectPool.h"
#include "_Module/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Haptics.h"
#include "engine/Log.h"

namespace game {

namespace {
// An empty or non-numeric argument gives 0, which AnimStart then ignores.
float FirstFloat(const std::string& arg) { return std::strtof(arg.c_str(), nullptr); }
}  // namespace

void AnimEventListener::OnEvent(const std::string& event, const std::string& arg) {
    if (event == "StartAnim") StartAnim();
    else if (event == "EndAnim") EndAnim();
    else if (event == "AnimStart") AnimStart(FirstFloat(arg));
    else if (event == "AnimStart_InAni") AnimStart_InAni();
    else if (event == "AnimEnd_InAni") AnimEnd_InAni();
    else if (event == "PlayDoubleRainbowSound") PlayDoubleRainbowSound();
    else if (event == "BigBombPop") BigBombPop();
    else if (event == "BigRainPop") BigRainPop();
    else if (event == "RocketPop") RocketPop();
    else if (event == "BoardShaking") {
        // "time strength"
        char* end = nullptr;
        // The first parse leaves end just behind the time, and the second goes on from there,
        // skipping the space: "0.3 0.15" gives time 0.3 and strength 0.15. If only one number is
        // given, the strength is 0.
        const float t = std::strtof(arg.c_str(), &end);
        BoardShaking(t, std::strtof(end, nullptr));
    } else if (event == "SetActiveFalse") SetActiveFalse();
    else if (event == "ShineItem") ShineItem();
    else if (event == "Vibration") Vibration();
}

void AnimEventListener::EndAnim() {
    // When ReleaseOne returns true the count has been dealt with there, and lowering it below as
    // well would count this end twice.
    if (auto* hold = gameObject()->GetComponent<CountedEffect>(); hold && hold->ReleaseOne()) return;
    AnimationManager::AnimCount -= 1;
}

void AnimEventListener::AnimStart(float t) {
    if (t <= 0) return;
    if (auto* s = StageManager::GetInstance()) {
        StageManager::isAnimOn = true;
        s->AnimOn(t);
    }
    engine::Log::Debug("[DEBUG] input lock for {} s", t);
}

void AnimEventListener::AnimStart_InAni() {
    // No duration is passed here, unlike in AnimStart, so the lock stays on until other code
    // clears the flag, as the AnimEnd_InAni event does.
    StageManager::isAnimOn = true;
    engine::Log::Debug("[DEBUG] input lock on");
}

void AnimEventListener::AnimEnd_InAni() {
    StageManager::isAnimOn = false;
    engine::Log::Debug("[DEBUG] input lock off");
}

void AnimEventListener::PlayDoubleRainbowSound() {
    if (auto* sound = SoundManager::GetInstance()) sound->Play(sound->BombDoubleRainbow);
}

void AnimEventListener::BigBombPop() {
    if (auto* effects = AnimationManager::GetInstance()) effects->ShowDoubleRhombus(gameObject()->position());
    // The shake does not depend on the effect: it is asked for even when there is no
    // AnimationManager.
    BoardShaking(0.3f, 0.15f);
}

void AnimEventListener::BigRainPop() {
    if (auto* effects = AnimationManager::GetInstance()) effects->ShowDoubleRainbowPop(gameObject()->position());
    BoardShaking(0.4f, 0.2f);
}

void AnimEventListener::RocketPop() { BoardShaking(0.15f, 0.1f); }

void AnimEventListener::BoardShaking(float time, float strong) {
    if (CameraShake* shake = CameraShake::GetInstance()) shake->Shaking(time, strong);
}

void AnimEventListener::SetActiveFalse() {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool) return;
    // The pool is offered the object first; one it does not take back is hidden directly.
    if (!pool->PoolObject(gameObject(), false)) gameObject()->SetActive(false);
}

void AnimEventListener::ShineItem() {
    // Guards GetChild(0) below; only the first child is looked at for a ShiningItem.
    if (gameObject()->childCount() == 0) return;
    if (auto* shine = gameObject()->GetChild(0)->GetComponent<ShiningItem>()) shine->StartShine();
}

void AnimEventListener::Vibration() {
    engine::Log::Info("진동 울림!");
    engine::Haptics::PlaySoftImpact();
}

}  // namespace game
