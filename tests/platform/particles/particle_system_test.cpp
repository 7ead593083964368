/*
 * Checks particle systems over simulated frames: playing and stopping together with child systems,
 * starting again once shown, and emission from a masked mesh. The live particles are read back and
 * counted.
 */
#include "platform/particles/particle_system.h"

#include "support/game_test.h"

namespace bauble {
namespace {

using testing::SizeIs;

class ParticleSystemTest : public GameTest {
protected:
    Ref<Node> node = Node::Create("Effect");
    Ref<ParticleSystem> system = node->Add<ParticleSystem>();
};

TEST_F(ParticleSystemTest, PlaysWithItsChildrenUntilTheLastParticleDies) {
    Ref<ParticleSystem> stream = Node::Create("Stream", node)->Add<ParticleSystem>();
    stream->loop = true;
    stream->emissionRate = 20;
    system->burstCount = 10;
    system->maxParticles = 7;
    system->Play();
    // The cap cuts the burst of 10 to 7, while the child emits 20 * 0.52 = 10.4, so 10 whole
    // particles.
    RunSeconds(0.52f);
    EXPECT_THAT(system->Particles(), SizeIs(7));
    EXPECT_THAT(stream->Particles(), SizeIs(10));

    RunSeconds(1);
    EXPECT_FALSE(system->IsPlaying());
    // The parent has already ended, yet Stop must still reach the looping child.
    system->Stop();
    EXPECT_TRUE(stream->IsPlaying());
    RunSeconds(1.1f);
    EXPECT_FALSE(stream->IsPlaying());
}

TEST_F(ParticleSystemTest, ShownAgainItStartsAfreshInTheSpaceChosenThatFrame) {
    system->playOnAwake = true;
    system->burstCount = 1;
    system->Emit(5);
    node->SetActive(false);
    node->SetActive(true);
    system->simulationSpace = ParticleSystem::Space::Custom;
    system->customSpace = Node::Create("Target");
    system->customSpace->SetPosition(UP);
    RunFrames();
    ASSERT_THAT(system->Particles(), SizeIs(1));
    // Born at the world origin, which seen from a target at UP is -UP.
    EXPECT_THAT(system->Particles()[0].position, IsNear(-UP, 1e-5f));
}

TEST_F(ParticleSystemTest, AMeshEmitsOnlyWhereItsMaskIsPainted) {
    auto mask = MakeAsset<Texture>(2, 1);
    mask->SetPixel(1, 0, {0, 0, 1, 1});
    system->shape = {
        .kind = EmitterShape::Kind::Mesh,
        .mesh = MakeAsset<Mesh>(MeshData{
            .vertices = {{0, 0, 0}, UP, RIGHT}, .uv = {{0, 0}, {0, 1}, {1, 0}}, .submeshes = {{0, 1, 2}}}),
        .texture = mask,
        .clipChannel = EmitterShape::Channel::Blue};
    // Here u equals x, so the painted half covers a quarter of the triangle: about 100 of 400.
    system->Emit(400);
    EXPECT_NEAR(system->Particles().size(), 100, 30);
    for (const Particle& particle : system->Particles()) EXPECT_GE(particle.position.x, 0.499f);
}

}  // namespace
}  // namespace bauble
