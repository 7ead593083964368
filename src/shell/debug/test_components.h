// Small components that developers place in the scene "Test". No day leads there.
#pragma once

#include "platform/feedback/feedback_player.h"
#include "platform/render/mesh_renderer.h"

namespace bauble {

// Gets ready to merge the meshes below it, and goes no further.
class TestMesh : public Component {
public:
    struct CombineInstance {
        Asset<Mesh> mesh;
        Mat4 transform{1};
    };

    std::vector<CombineInstance> combine;

protected:
    void Start() override;
};

// Keeps hold of its mesh renderer.
class VertexTest : public Component {
public:
    Ref<MeshRenderer> skin;

protected:
    void Start() override;
};

// Makes a bottle at a spot and takes it away after three seconds.
class born2 : public Component {
public:
    static constexpr float LIFETIME = 3;

    Ref<Node> bottle;
    Ref<Node> pos;
    Ref<Node> bottle02;

    void BornB();

    COPIED_FIELDS(Component, bottle, pos)

private:
    Routine destroyLater(Ref<Node> copy);
};

// Plays a set of feedbacks for each of the keys A, S and D.
class KeyTest : public Component {
public:
    Ref<FeedbackPlayer> color1;
    Ref<FeedbackPlayer> color2;
    Ref<FeedbackPlayer> color3;

    COPIED_FIELDS(Component, color1, color2, color3)

protected:
    void Update() override;
};

// Counts how often the scene "Test" has been loaded in this process.
class StaticTest : public Component {
public:
    static inline int StaticValue = 0;

    void LoadNext();
};

}  // namespace bauble
