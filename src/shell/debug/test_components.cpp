/*
 * Bodies of the small test components, which work independently of one another.
 */
#include "shell/debug/test_components.h"

#include "platform/input/input.h"
#include "platform/scene/scenes.h"

namespace bauble {

void TestMesh::Start() { combine.resize(node->GetAllInChildren<MeshRenderer>().size()); }

void VertexTest::Start() { skin = node->Get<MeshRenderer>(); }

void born2::BornB() {
    bottle02 = Instantiate(bottle, pos);
    bottle02->SetPosition(pos->Position());
    bottle02->SetRotation(pos->Rotation());
    // The routine gets its own reference, because another BornB overwrites bottle02 while earlier
    // copies still wait for their end.
    StartRoutine(destroyLater(bottle02));
}

Routine born2::destroyLater(Ref<Node> copy) {
    co_await WaitSeconds(LIFETIME);
    // The copy may have been destroyed during the wait.
    if (copy) copy->Destroy();
}

void KeyTest::Update() {
    // Separate checks, so keys pressed in the same frame all play.
    if (Input::KeyPressed(Key{'A'})) color1->PlayFeedbacks();
    if (Input::KeyPressed(Key{'S'})) color2->PlayFeedbacks();
    if (Input::KeyPressed(Key{'D'})) color3->PlayFeedbacks();
}

void StaticTest::LoadNext() {
    // Static, so the count outlives the scene load that follows.
    ++StaticValue;
    Log::Info("{}", StaticValue);
    Scenes::Load("Test");
}

}  // namespace bauble
