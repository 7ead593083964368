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
// Pixels to a metre under which a piece is drawn from its shadow's coarser look, as those at the back of the
// line are: a customer at the counter shows nearly twice as large.
constexpr float COARSE_BELOW = 280;

// The look to show and the look to cast shadows with.
struct Looks {
    const Look& shown;
    const Look& shadow;
};

// With the shape that `make` gives for the shown look, and its shadow from the coarser one.
Ref<MeshRenderer> AddPiece(Ref<Node> parent, std::string name, const Looks& looks,
                           const std::function<Shape(const Look&)>& make, Vec3 position = {},
                           Asset<Material> material = {}) {
    static const Asset<Material> matte = Matte();
    Ref<MeshRenderer> piece =
        AddPart(parent, std::move(name), make(looks.shown), material ? material : matte, {position});
    const CoarseShapes coarser;
    piece->coarseMesh = make(looks.shadow).ToMesh();
    piece->coarseBelow = COARSE_BELOW;
    return piece;
}

// Too small and close to the surface to cast a shadow.
Ref<Node> AddFeature(Ref<Node> head, std::string name, const Shape& shape, Vec3 position) {
    static const Asset<Material> matte = Matte();
    Ref<MeshRenderer> feature = AddPart(head, std::move(name), shape, matte, {position});
    feature->castsShadow = false;
    return feature->node;
}

void AddHead(Ref<Node> body, const Looks& looks) {
    const Look& look = looks.shown;
    const Vec3 centre = HEAD_CENTRE - NECK, eyeLevel = UP * EYE_LEVEL;
    Ref<Node> head =
        AddPiece(
            body, "Head", looks, [&](const Look& each) { return (Skull(each) + each.onHead).Moved(centre); },
            NECK - HIPS)
            ->node;
    AddFeature(head, "Eyes", Eyes(look).Moved(-eyeLevel), centre + eyeLevel);
    for (Mood mood : MOODS)
        AddFeature(head, NodeName(mood), Expression(look, mood), centre)->SetActive(mood == Mood::Content);
    if (!look.regalia.vertices.empty()) {
        AddPiece(
            head, "Regalia", looks, [](const Look& each) { return each.regalia; }, centre,
            Metal(WHITE, 0.3f));
    }
}

// Gives the hand.
Ref<Node> AddLimbs(Ref<Node> figure, Ref<Node> body, const Looks& looks, float side) {
    const Vec3 mirror{side, 1, 1};
    AddPiece(figure, Sided("Leg", side), looks, Leg, LEG_JOINT * mirror);
    Ref<Node> arm = AddPiece(body, Sided("Arm", side), looks, UpperArm, SHOULDER * mirror - HIPS)->node;
    Ref<Node> forearm = AddPiece(arm, Sided("Forearm", side), looks, Forearm, -UP * UPPER_ARM_LENGTH)->node;
    const auto hand = [&](const Look& each) { return Hand(each).Scaled(mirror); };
    return AddPiece(forearm, Sided("Hand", side), looks, hand, -UP * FOREARM_LENGTH)->node;
}

}  // namespace

Ref<Node> BuildFigure(std::string name, const Look& look, const Look& shadowLook) {
    const Looks looks{look, shadowLook};
    Ref<Node> root = AddNode(nullptr, std::move(name));
    Ref<Node> figure = AddNode(root, "Figure");
    const auto torso = [](const Look& each) { return (Torso(each) + each.onBody).Moved(-HIPS); };
    Ref<Node> body = AddPiece(figure, "Body", looks, torso, HIPS)->node;
    AddHead(body, looks);
    AddLimbs(figure, body, looks, LEFT_SIDE);
    Ref<Node> ringHand = AddLimbs(figure, body, looks, RIGHT_SIDE);

    // A ring whose stone is up and whose hole runs along z ends with the stone on the back of the finger.
    AddWith<JewelPos>(ringHand, "JewelPos", {RING_FINGER, {-90, 0, 0}, Vec3(RING_SCALE)});
    AddWith<NecklacePos>(body, "NecklacePos", {UPPER_CHEST - HIPS, {}, Vec3(NECKLACE_SCALE)});
    root->Add<Animator>()->controller = Assets::Load<AnimatorController>(CONTROLLER);
    return root;
}

}  // namespace bauble::people
