/*
 * Checks that the exposer copies its layer name and order to the sprite and text renderers on its
 * object when it is enabled, and does not follow later changes by itself.
 */
#include "_Module/SortingLayerExposer.h"

#include <gtest/gtest.h>

#include "engine/EngineFixture.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextMesh.h"

using namespace engine;
using namespace game;

class SortingLayerExposerTest : public EngineTest {};

TEST_F(SortingLayerExposerTest, RenderersTakeTheLayerWhenEnabled) {
    GameObject* g = GameObject::Create("spine");
    auto* sprite = g->AddComponent<SpriteRenderer>();
    auto* text = g->AddComponent<TextMesh>();
    // Holds back enabling until EndConstruction, so the name and order set in between are in place
    // for the first copy.
    rt().BeginConstruction();
    auto* exposer = g->AddComponent<SortingLayerExposer>();
    exposer->SortingLayerName = "UI";
    exposer->SortingOrder = 7;
    rt().EndConstruction();
    EXPECT_EQ(sprite->sortingLayerName, "UI");
    EXPECT_EQ(sprite->sortingOrder, 7);
    EXPECT_EQ(text->sortingLayerName, "UI");
    EXPECT_EQ(text->sortingOrder, 7);

    exposer->SortingOrder = 9;
    EXPECT_EQ(sprite->sortingOrder, 7);  // only on enable or when asked
    // Switching off and on again triggers a new copy, which brings the 9 across.
    exposer->SetEnabled(false);
    exposer->SetEnabled(true);
    EXPECT_EQ(sprite->sortingOrder, 9);
    EXPECT_EQ(SortingLayerExposer().SortingLayerName, "Default");
}
