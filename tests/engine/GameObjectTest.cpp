/*
 * Compares the world transforms that GameObject answers with a plain recomputation from local
 * values. The helpers read just the parent link and the local position, rotation and scale, so
 * they share no kept state with the class under test. The test builds a small tree, then applies
 * one change after another and compares all five objects after each. Comparison is by equality
 * without tolerance, so the helpers' order of arithmetic is part of the check.
 */
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/EngineFixture.h"

using namespace engine;

namespace {

// The world transform worked out from scratch, walking the parents each time.
Vec3 Spin(Vec3 v, float deg) {
    // Turns v about the z axis and leaves z alone; (1, 0, 0) by 90 degrees comes out near (0, 1,
    // 0).
    if (deg == 0) return v;
    const float k = 3.14159265358979f / 180.0f;
    const float c = std::cos(deg * k), s = std::sin(deg * k);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// Sums from the object up to its root. Float addition depends on order, so summing from the root
// down could differ in the last bit. With mid at -20 under root at 75 the answer is 55.
float RotationOf(const GameObject* g) {
    float r = 0;
    for (; g; g = g->parent()) r += g->localRotationZ();
    return r;
}
// Multiplies axis by axis and ignores rotation: mid at (2, 0.5, 1) under root at (0.5, 3, 1) gives
// (1, 1.5, 1).
Vec3 ScaleOf(const GameObject* g) {
    Vec3 s = g->localScale();
    for (const GameObject* p = g->parent(); p; p = p->parent()) {
        s.x *= p->localScale().x;
        s.y *= p->localScale().y;
        s.z *= p->localScale().z;
    }
    return s;
}
Vec3 PositionOf(const GameObject* g);
// Scale comes first, then rotation, then the offset. PositionOf calls this for the parent and this
// calls PositionOf in turn, so the pair climbs one level each round and ends at the object without
// a parent.
Vec3 PointOf(const GameObject* g, Vec3 local) {
    const Vec3 s = ScaleOf(g);
    return PositionOf(g) + Spin({local.x * s.x, local.y * s.y, local.z * s.z}, RotationOf(g));
}
Vec3 PositionOf(const GameObject* g) {
    return g->parent() ? PointOf(g->parent(), g->localPosition()) : g->localPosition();
}
// Undoes PointOf in reverse order: offset, rotation, scale. An axis with zero scale has no inverse
// and answers 0 instead of dividing.
Vec3 LocalOf(const GameObject* g, Vec3 world) {
    const Vec3 s = ScaleOf(g);
    const Vec3 v = Spin(world - PositionOf(g), -RotationOf(g));
    return {s.x != 0 ? v.x / s.x : 0, s.y != 0 ? v.y / s.y : 0, s.z != 0 ? v.z / s.z : 0};
}

}  // namespace

// The world transform is kept between calls: after every kind of change, to any object of a
// small tree, each object must answer exactly (to the bit) what working it out afresh gives.
// Every object is asked before each change, so a kept answer that went stale would be served.
TEST(GameObject, WorldTransformsFollowEveryKindOfChange) {
    Runtime::Reset();
    GameObject* root = GameObject::Create("root");
    GameObject* mid = GameObject::Create("mid", root);
    GameObject* leaf = GameObject::Create("leaf", mid);
    GameObject* other = GameObject::Create("other");
    GameObject* still = GameObject::Create("still");  // never moves after this
    root->SetLocalPosition({1.5f, -2, 0});
    root->SetLocalRotationZ(30);
    mid->SetLocalPosition({0.25f, 3, 1});
    mid->SetLocalScale({2, 0.5f, 1});
    leaf->SetLocalPosition({-1, 0.75f, 0});
    other->SetLocalPosition({4, 4, 0});
    other->SetLocalRotationZ(-45);
    other->SetLocalScale({1.5f, 1.5f, 1});
    still->SetLocalPosition({2, -3, 0});
    still->SetLocalRotationZ(10);
    const std::vector<GameObject*> all = {root, mid, leaf, other, still};
    const Vec3 probe{0.3f, -0.7f, 0.1f};

    auto check = [&](const char* what) {
        for (const GameObject* g : all) {
            EXPECT_EQ(g->position(), PositionOf(g)) << what << ": " << g->name();
            EXPECT_EQ(g->lossyScale(), ScaleOf(g)) << what << ": " << g->name();
            EXPECT_EQ(g->TransformPoint(probe), PointOf(g, probe)) << what << ": " << g->name();
            EXPECT_EQ(g->InverseTransformPoint(probe), LocalOf(g, probe)) << what << ": " << g->name();
        }
    };
    // The label goes into the failure message, which tells which change left an answer stale.
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"a root's local position", [&] { root->SetLocalPosition({-3, 1, 0}); }},
        {"a root's rotation", [&] { root->SetLocalRotationZ(75); }},
        {"a root's scale", [&] { root->SetLocalScale({0.5f, 3, 1}); }},
        {"a middle object's position", [&] { mid->SetLocalPosition({2, 2, 0}); }},
        {"a middle object's rotation", [&] { mid->SetLocalRotationZ(-20); }},
        {"a middle object's scale", [&] { mid->SetLocalScale({1, 4, 1}); }},
        {"a leaf's world position", [&] { leaf->SetPosition({7, -1, 0}); }},
        {"a middle object's world position", [&] { mid->SetPosition({0, 5, 0}); }},
        {"a new parent, world position kept", [&] { mid->SetParent(other); }},
        {"a new parent, local position kept", [&] { leaf->SetParent(root, false); }},
        {"no parent any more", [&] { mid->SetParent(nullptr); }},
        {"a root under one that has not moved", [&] { other->SetParent(still, false); }},
        {"under a leaf", [&] { other->SetParent(leaf, false); }},
    };
    check("at first");
    // Changes pile up, so their order matters: each starts from the tree the earlier ones left. By
    // the end other hangs under leaf and leaf under root, while mid and still have no parent.
    for (const Change& c : changes) {
        c.apply();
        check(c.what);
    }
    Runtime::Reset();
}
