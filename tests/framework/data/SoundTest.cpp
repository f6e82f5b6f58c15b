/*
 * Checks which sound node a cue gets, when sounds end, and how volume and pitch are worked out.
 * The constructor sets up one music node and three effect nodes, few enough to fill in a test. The
 * cues Long and Single borrow a music clip so that they outlast the waits.
 */
#include "DataTest.h"
#include "engine/audio/Voice.h"
#include "framework/sound/KVO_SoundManager.h"
#include "framework/userdata/KVO_UserDataManager.h"

namespace {

class SoundTest : public DataTest {
protected:
    SoundTest() {
        WriteAsset("tables/SoundSystem.yaml", "list: [{bgmCueCount: 1, seCueCount: 3}]");
        AddRows("SoundSE",
                "{cueName: Long, resourceName: BGM_TITLE, volume: 0.5},"
                "{cueName: Loop, resourceName: SE_ENTER, isLoop: 1},"
                "{cueName: SceneLoop, resourceName: SE_ENTER, isLoop: 1, isStopSceneChange: 1},"
                "{cueName: Single, resourceName: BGM_TITLE, isSingleNode: 1, isStopSceneChange: 1}");
    }

    static KVO_SoundManager& Sound() { return *KVO_System::Sound(); }
};

TEST_F(SoundTest, AFullPoolGivesUpItsOldestSoundButNoLoop) {
    Start();
    KVO_SoundNode* loop = Sound().PlaySE("Loop");
    m_game.RunFrames();
    KVO_SoundNode* older = Sound().PlaySE("Long");
    m_game.RunFrames();
    KVO_SoundNode* newer = Sound().PlaySE("Long");
    m_game.RunFrames();

    // Long takes the node of the oldest sound that is no loop. Two more loops then take newer and
    // older, which leaves nothing but loops, and only now does the first loop lose its node.
    EXPECT_EQ(Sound().PlaySE("Long"), older);
    EXPECT_EQ(Sound().PlaySE("Loop"), newer);
    EXPECT_EQ(Sound().PlaySE("Loop"), older);
    EXPECT_EQ(Sound().PlaySE("Long"), loop);
    EXPECT_EQ(Sound().PlaySE("Unknown"), nullptr);
}

TEST_F(SoundTest, SoundsEndByThemselvesByNameOrWithTheScene) {
    Start();
    for (const char* cue : {"SE_ENTER", "Loop", "SceneLoop", "Single"}) Sound().PlaySE(cue);
    // Long is due after 1.5 seconds, so it is silent at the first check and playing after the
    // second wait.
    Sound().PlayLaterSE("Long", 1.5f);
    m_game.Wait(1);
    EXPECT_FALSE(Sound().IsPlayingSE("SE_ENTER"));
    EXPECT_FALSE(Sound().IsPlayingSE("Long"));
    EXPECT_TRUE(Sound().IsPlayingSE("SceneLoop"));
    m_game.Wait(1);

    // SceneLoop ends because it has isStopSceneChange. Single has it too but plays on, being
    // marked isSingleNode.
    Sound().StopSEAll();
    EXPECT_FALSE(Sound().IsPlayingSE("SceneLoop"));
    for (const char* cue : {"Long", "Loop", "Single"}) {
        EXPECT_TRUE(Sound().IsPlayingSE(cue)) << cue;
        Sound().StopSE(cue);
        EXPECT_FALSE(Sound().IsPlayingSE(cue)) << cue;
    }
}

TEST_F(SoundTest, MusicRestartsOnlyWhenItsPitchWasChangedAndVolumesMultiply) {
    Start();
    const Voice& music = *Sound().GetNode()->FindChild("SoundNode_BGM_0")->Get<Voice>();
    Sound().PlayBGM("BGM_DEFAULT");
    m_game.Wait(1);
    Sound().PlayBGM("BGM_DEFAULT");
    EXPECT_GT(music.Position(), 0.9);
    // The same cue played again just carries on, past 0.9 seconds; after a pitch change it starts
    // over at 0 with pitch 1.
    Sound().SetPitchBGM(0.125f);
    Sound().PlayBGM("BGM_DEFAULT");
    EXPECT_EQ(music.Position(), 0);
    EXPECT_EQ(music.Pitch(), 1);

    KVO_SoundNode* effect = Sound().PlaySE("Long");
    effect->SetVolume(0.5f);
    Sound().SetVolumeSE(0.5f);
    KVO_System::UserData()->SetSEVolume(0.5f);
    KVO_System::UserData()->SetBGMVolume(0.25f);
    m_game.RunFrames();
    // Four halves multiply: the cue's own volume, the node's, the manager's and the user's
    // setting, which gives 0.0625. The music has only the user's 0.25.
    EXPECT_FLOAT_EQ(effect->audioSource()->Volume(), 0.0625f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.25f);
}

TEST_F(SoundTest, AResourceListLendsItsCuesWhileItLives) {
    WriteAsset("tables/SoundBGM.yaml", "list: [{cueName: Rare, resourceName: BGM_RESULT, onMemory: 0}]");
    WriteAsset("templates/Owner.yaml", "KVO_ResourcesList: {m_resourcesList: [Owner, BGM_RESULT], m_autoSetup: true}");
    Start();
    EXPECT_EQ(Sound().PlaySE("Rare"), nullptr);
    Node* owner = Instantiate(Template("Owner"));
    EXPECT_NE(Sound().PlaySE("Rare"), nullptr);
    // The list's cues go with its node, and frames run before the cue is asked for again.
    owner->Destroy();
    m_game.RunFrames();
    EXPECT_EQ(Sound().PlaySE("Rare"), nullptr);
}

}  // namespace
