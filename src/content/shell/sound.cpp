/*
 * Provides the game's audio assets and the node that runs its sound. Registration adds a mixer
 * with separate BGM and SFX groups, and a source that reads clips by name. SoundFacade puts
 * SoundManager and SoundControl together on one parentless node.
 */
#include "content/shell/sound.h"

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_mixer.h"
#include "platform/scene/assets.h"
#include "platform/storage/files.h"
#include "shell/sound/sound_control.h"
#include "shell/sound/sound_manager.h"

namespace bauble {
namespace {

Asset<AudioMixer> MasterMixer() {
    auto mixer = MakeAsset<AudioMixer>();
    mixer->AddGroup("BGM", "BGM_Volume");
    mixer->AddGroup("SFX", "SFX_Volume");
    return mixer;
}

// "pop", for example, is read from sounds/pop.wav in the assets folder.
Asset<AudioClip> MadeSound(const std::string& name) {
    return AudioClip::Read(Files::AssetsFolder() / "sounds" / (name + ".wav"), name);
}

const Registration content([] {
    Assets::Add<AudioMixer>("AudioMixer", MasterMixer);
    Assets::AddSource<AudioClip>(MadeSound);
});

}  // namespace

Ref<Node> SoundFacade() {
    Ref<Node> root = Node::Create("SoundManager");
    root->Add<SoundManager>();
    root->Add<SoundControl>();
    return root;
}

}  // namespace bauble
