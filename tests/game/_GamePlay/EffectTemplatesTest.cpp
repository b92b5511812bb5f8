#include "_GamePlay/EffectTemplates.h"

#include <gtest/gtest.h>

#include "_GamePlay/_Manager/ParticleManager.h"

using namespace game;

// Every scene's particle manager is filled from one catalogue built for the run: a catalogue
// changed after its fill changes neither another manager's fill nor its own next one.
TEST(EffectTemplates, ParticleCatalogueFillsInFullWhateverAnEarlierFilledOneBecame) {
    ParticleManager first;
    EffectTemplates::FillCatalogue(first);
    const std::size_t entries = first.particles.size();
    ASSERT_GT(entries, 2u);
    first.particles.front().particleColors.front().particleObj.front() = "changed";
    first.particles.pop_back();
    first.hintParticle.clear();

    ParticleManager second;
    for (ParticleManager* m : {&second, &first}) {
        EffectTemplates::FillCatalogue(*m);
        EXPECT_EQ(m->particles.size(), entries);
        const std::string* rhombus = m->FindParticle(EID::RHOMBUS, EColor::RED, 0);
        ASSERT_NE(rhombus, nullptr);
        EXPECT_EQ(*rhombus, "Particle_Rhombus0");
        const std::string* normal = m->FindParticle(EID::NORMAL, EColor::BLUE, 3);
        ASSERT_NE(normal, nullptr);
        EXPECT_EQ(*normal, "Particle_Pop" + std::to_string(static_cast<int>(EColor::BLUE)));
        EXPECT_EQ(m->hintParticle, "HintArrow");
    }
}
