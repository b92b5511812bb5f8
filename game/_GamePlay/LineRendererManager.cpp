/*
 * Plays the BombRainbow sound and starts an endless scroll when the effect awakes; its destruction
 * runs DestroyChild, which undoes the scroll.
 */
#include "_GamePlay/LineRendererManager.h"

#include "_Module/SoundManager.h"
#include "engine/GameObject.h"

namespace game {

float LineRendererManager::NextOffset(float y) {
    const float next = y + kScrollStep;
    // From 0 the steps reach 0.835 after five; the sixth would be 1.002 and restarts at 0.
    return next >= 1 ? 0 : next;
}

void LineRendererManager::Awake() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BombRainbow);
    StartCoroutine(Scroll());
}

engine::Routine LineRendererManager::Scroll() {
    for (;;) {
        co_await engine::WaitForSeconds(DelayTime);
        for (const engine::MaterialPtr& m : LightningMat) {
            if (!m) continue;
            const engine::Vec2 at = m->GetTextureOffset("_MainTex");
            m->SetTextureOffset("_MainTex", {at.x, NextOffset(at.y)});
        }
    }
}

void LineRendererManager::DestroyChild() {
    engine::GameObject* self = gameObject();
    // Walks backwards so removing a child cannot shift the indices still to visit.
    for (int i = self->childCount() - 1; i >= 1; --i) engine::GameObject::Destroy(self->GetChild(i));
    for (const engine::MaterialPtr& m : LightningMat)
        if (m) m->SetTextureOffset("_MainTex", {0, 0});
}

}  // namespace game
