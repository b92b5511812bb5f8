/*
 * Maps a piece's kind to a pool key, parents the pooled object to the piece and hands the showing
 * of the picture over to it.
 */
#include "_GamePlay/BombDecoration.h"

#include "_GamePlay/_GameBlock/GameBlock.h"
#include "_Module/DynamicObjectPool.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"

namespace game {

const char* BombDecoration::TemplateOf(EID kind) {
    switch (kind) {
        case EID::RHOMBUS: return "CircleBombDummy";
        case EID::COLOR_BOMB: return "RainbowDummy";
        default: return nullptr;
    }
}

void BombDecoration::Attach(GameBlock& piece) {
    const char* key = TemplateOf(piece.id);
    if (!key) return;
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    engine::GameObject* decoration = pool ? pool->GetObjectForType(key, false) : nullptr;
    // Returns before the piece's sprite is touched, so a piece that gets no decoration still shows
    // its own picture.
    if (!decoration) return;
    decoration->SetParent(piece.gameObject(), false);
    decoration->SetLocalPosition({0, 0, 0});
    engine::SpriteRenderer* own = piece.Renderer();
    if (piece.id == EID::RHOMBUS)
        if (auto* r = decoration->GetComponent<engine::SpriteRenderer>(); r && own) r->sprite = own->sprite;
    // Must follow the copy above; clearing first would give the rhombus's decoration a null
    // sprite.
    if (own) own->sprite = nullptr;
}

}  // namespace game
