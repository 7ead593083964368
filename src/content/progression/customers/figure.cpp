#include "content/progression/customers/figure.h"

#include "content/kit/parts.h"
#include "content/progression/customers/clothes.h"
#include "content/progression/customers/head.h"
#include "content/progression/customers/people.h"
#include "content/progression/customers/skeleton.h"
#include "platform/animation/animator.h"
#include "progression/customers/jewel_pos.h"
#include "progression/customers/necklace_pos.h"

namespace bauble::people {
namespace {

using namespace kit;

// A ring is worn larger than life, so that it reads from across the counter.
constexpr float RING_SCALE = 2;
// A necklace too, its chain lying over the shoulders and its piece on the upper chest, clear of the chin.
constexpr float NECKLACE_SCALE = 1.4f;
const Vec3 UPPER_CHEST{0, 0.9f, 0.12f};

Ref<Node> AddPiece(Ref<Node> parent, std::string name, const Shape& shape, Vec3 position = {}) {
    static const Asset<Material> material = Matte();
    return AddPart(parent, std::move(name), shape, material, {position})->node;
}

Ref<Node> AddFeature(Ref<Node> head, std::string name, const Shape& shape, Vec3 position) {
    Ref<Node> feature = AddPiece(head, std::move(name), shape, position);
    feature->Get<MeshRenderer>()->castsShadow = false;
    return feature;
}

void AddHead(Ref<Node> body, const Look& look) {
    const Vec3 centre = HEAD_CENTRE - NECK, eyeLevel = UP * EYE_LEVEL;
    Ref<Node> head = AddPiece(body, "Head", (Skull(look) + look.onHead).Moved(centre), NECK - HIPS);
    AddFeature(head, "Eyes", Eyes(look).Moved(-eyeLevel), centre + eyeLevel);
    for (Mood mood : MOODS)
        AddFeature(head, NodeName(mood), Expression(look, mood), centre)->SetActive(mood == Mood::Content);
    if (!look.regalia.vertices.empty()) AddPart(head, "Regalia", look.regalia, Metal(WHITE, 0.3f), {centre});
}

// Gives the hand.
Ref<Node> AddLimbs(Ref<Node> figure, Ref<Node> body, const Look& look, float side) {
    const Vec3 mirror{side, 1, 1};
    AddPiece(figure, Sided("Leg", side), Leg(look), LEG_JOINT * mirror);
    Ref<Node> arm = AddPiece(body, Sided("Arm", side), UpperArm(look), SHOULDER * mirror - HIPS);
    Ref<Node> forearm = AddPiece(arm, Sided("Forearm", side), Forearm(look), -UP * UPPER_ARM_LENGTH);
    return AddPiece(forearm, Sided("Hand", side), Hand(look).Scaled(mirror), -UP * FOREARM_LENGTH);
}

}  // namespace

Ref<Node> BuildFigure(std::string name, const Look& look) {
    Ref<Node> root = AddNode(nullptr, std::move(name));
    Ref<Node> figure = AddNode(root, "Figure");
    Ref<Node> body = AddPiece(figure, "Body", (Torso(look) + look.onBody).Moved(-HIPS), HIPS);
    AddHead(body, look);
    AddLimbs(figure, body, look, LEFT_SIDE);
    Ref<Node> ringHand = AddLimbs(figure, body, look, RIGHT_SIDE);

    // A ring whose stone is up and whose hole runs along z ends with the stone on the back of the finger.
    AddWith<JewelPos>(ringHand, "JewelPos", {RING_FINGER, {-90, 0, 0}, Vec3(RING_SCALE)});
    AddWith<NecklacePos>(body, "NecklacePos", {UPPER_CHEST - HIPS, {}, Vec3(NECKLACE_SCALE)});
    root->Add<Animator>()->controller = Assets::Load<AnimatorController>(CONTROLLER);
    return root;
}

}  // namespace bauble::people
