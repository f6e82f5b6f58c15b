/*
 * Checks how nodes and components are built from YAML text, run through their hooks and steps, and
 * go away again with their scenes and assets. Two helper components do the work inside the engine:
 * one writes each hook it notes into a shared trace, the other instantiates a template from within
 * a hook or a task. A test builds nodes from inline text or from assets written beforehand, runs
 * frames, then compares the trace, the counters or the data error it caught. Destroying a node
 * takes effect only while a frame runs, so tests run one before they look for the result.
 */
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Shared by every Probe, so it holds the hooks of a whole tree in the order they ran.
RunStatic<std::vector<std::string>> s_trace;

// The values are not the positions in the list: Wild is third but 40. A name read from data must
// therefore be mapped to its value, not to its index.
enum class Mood { None = -1, Calm, Wild = 40 };

struct Prize {
    static void Describe(Fields<Prize>& a_fields) {
        // A row without an id is a data error, while a missing price falls back to the table's
        // defaults or to 0.
        a_fields.Add("id", &Prize::id).Required();
        a_fields.Add("price", &Prize::price);
    }
    int id = 0;
    int price = 0;
};

struct Probe : Component {
    static void Describe(Fields<Probe>& a_fields) {
        a_fields.Add("friend", &Probe::m_friend);
        a_fields.Add("count", &Probe::m_count);
        a_fields.Add("mood", &Probe::m_mood);
        a_fields.Add("color", &Probe::m_color);
        a_fields.Add("prizes", &Probe::m_prizes);
        a_fields.Add("hides", &Probe::m_hidesAtStart);
        a_fields.Method("SetCount", &Probe::SetCount);
    }
    void SetCount(int a_count) { m_count = a_count; }
    // Writes the hook and the node's name, such as "create a".
    void Note(const std::string& a_hook) { s_trace->push_back(a_hook + " " + GetNode()->Name()); }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override {
        Note("start");
        // Hiding the node in the middle of the start phase also hides children that have not
        // started yet, which then must not start.
        if (m_hidesAtStart) GetNode()->SetActive(false);
    }
    // Counts fixed steps, not frames: one frame may bring none or several.
    void OnStep() override { ++m_steps; }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    // Data names a node here, by name or as ".." for the parent, and the reference resolves to the
    // Probe on that node.
    Ref<Probe> m_friend;
    int m_count = 0;
    int m_steps = 0;
    Mood m_mood = Mood::None;
    Color m_color;
    Asset<Table<Prize>> m_prizes;
    bool m_hidesAtStart = false;
};

/// Makes a piece from a template by name: as it is created, from a task a frame later, or as it is destroyed.
struct Maker : Component {
    static void Describe(Fields<Maker>& a_fields) {
        a_fields.Add("piece", &Maker::m_piece);
        a_fields.Add("later", &Maker::m_isLater);
        a_fields.Add("atEnd", &Maker::m_isAtEnd);
    }
    void OnCreate() override {
        // Decides where a fault in the piece surfaces: inside Build when no flag is set, in a
        // later RunFrames through the task, or not before OnDestroy.
        if (m_isLater) {
            StartTask(CoMake());
        } else if (!m_isAtEnd) {
            Instantiate(Template(m_piece), GetNode());
        }
    }
    void OnDestroy() override {
        // Made without a parent, since this node is itself going away.
        if (m_isAtEnd) Instantiate(Template(m_piece));
    }
    Task CoMake() {
        co_await NextFrame();
        Instantiate(Template(m_piece), GetNode());
    }

    std::string m_piece;
    bool m_isLater = false;
    bool m_isAtEnd = false;
};

class SceneTest : public EngineTest {
protected:
    // Has to come before any Build, because a key that names no registered component is a data
    // error.
    SceneTest() { RegisterComponents<Probe, Maker>(); }
    // Hands over the trace and leaves it empty, so each expectation sees only the hooks since the
    // last one.
    static std::vector<std::string> TakeTrace() { return std::exchange(*s_trace, {}); }
};

TEST_F(SceneTest, HooksFollowTheTreeAndAnInactiveNodeStartsOnlyOnceShown) {
    const Ref<Node> top = Build("{name: a, Probe: {hides: true}, children: [{name: b, Probe: ~}]}");
    EXPECT_THAT(TakeTrace(), ElementsAre("create a", "create b", "enable a", "enable b"));
    RunFrames(2);
    // Node a hides itself in its own start, before b had its turn. Both are disabled, and "start
    // b" is missing.
    EXPECT_THAT(TakeTrace(), ElementsAre("start a", "disable a", "disable b"));
    top->SetActive(true);
    top->Destroy();
    // Destroy only marks the node; the reference stays valid until the next frame has run.
    EXPECT_TRUE(top);
    RunFrames();
    EXPECT_FALSE(top);
    // Only b starts now, since a has started once already. The frame still starts b before it
    // carries out the destruction, which finishes a node, disable then destroy, before it goes on
    // to its child.
    EXPECT_THAT(TakeTrace(),
                ElementsAre("enable a", "enable b", "start b", "disable a", "destroy a", "disable b", "destroy b"));
}

TEST_F(SceneTest, StepsFollowScaledTimeWithBoundedCatchUp) {
    Probe* probe = Node::Create("p")->Add<Probe>();
    // A step lasts 1/60 s of scaled time: at scale 4, ten frames of 1/60 s give 40 steps, and at
    // scale 1 ten frames of 1/30 s give 20. Scale 1000 would ask for 1000 steps a frame but gets
    // 32, hence 320.
    const struct {
        float m_scale;
        double m_frameSeconds;
        int m_stepsInTenFrames;
    } cases[] = {{1, 1.0 / 60, 10}, {4, 1.0 / 60, 40}, {1, 1.0 / 30, 20}, {0, 1.0 / 60, 0}, {1000, 1.0 / 60, 320}};
    for (const auto& [scale, frameSeconds, steps] : cases) {
        Clock::SetTimeScale(scale);
        // The same probe serves all the cases, so its count starts anew for each.
        probe->m_steps = 0;
        RunFrames(10, frameSeconds);
        EXPECT_EQ(probe->m_steps, steps) << "at scale " << scale;
    }
    // A measured time close to 1/60 s, here 0.0171 against 0.01667, snaps to exactly that.
    EXPECT_DOUBLE_EQ(Clock::SmoothFrameTime(0.0171), 1.0 / 60);
}

TEST_F(SceneTest, NestedTemplatesKeepTheirOwnWiringUnderOverrides) {
    // The root and its Inner point at each other. $count takes the parameter, 1 unless the user of
    // the template passes another, and coral/0.5 gives an alpha of 0.5.
    WriteAsset("templates/Pair.yaml", R"(
params: {count: 1}
Probe: {friend: Inner, count: $count, color: coral/0.5}
children: [{name: Inner, Probe: {friend: .., mood: Calm}}])");
    WriteAsset("templates/deep/Two.yaml", R"(
layer: UI
children:
  - {use: Pair}
  - {name: Second, use: Pair, with: {count: 7}, override: {Inner: {pos: [1, 2], Probe: {mood: Wild}}}})");
    // The bare file name is enough, although the file lies in a subfolder.
    Node* two = Instantiate(Template("Two"));
    EXPECT_EQ(two->Name(), "Two(Clone)");
    // Comes in tree order: the first Pair, its Inner, Second, and the Inner of Second.
    const auto probes = two->GetAllBelow<Probe>();
    ASSERT_EQ(probes.size(), 4U);
    EXPECT_EQ(probes[0]->m_count, 1);
    EXPECT_EQ(probes[0]->m_color.a, 0.5f);
    EXPECT_EQ(probes[1]->m_mood, Mood::Calm);
    EXPECT_EQ(probes[2]->m_count, 7);
    // Both copies hold a node called Inner. Each friend must resolve within its own copy, even
    // where an override has changed that node.
    EXPECT_EQ(probes[2]->m_friend, probes[3]);
    EXPECT_EQ(probes[3]->m_friend, probes[2]);
    EXPECT_EQ(probes[3]->m_mood, Mood::Wild);
    // The layer is set on the root of Two alone and reaches down into the nested templates.
    EXPECT_EQ(probes[3]->GetNode()->Layer(), Layers::Find("UI"));

    // Replaces the 7 of Second as well, so the 5 found in the copy below shows that a copy takes
    // the live values and not those of the template.
    two->Broadcast("SetCount", 5);
    Probe* copy = Instantiate<Probe>(*probes[2]->GetNode());
    EXPECT_EQ(copy->m_count, 5);
    // The copy's friend is the Inner that was copied along with it, not the one of the original.
    EXPECT_EQ(copy->m_friend->GetNode()->Parent(), copy->GetNode());
}

TEST_F(SceneTest, FaultyDataNamesItsLineAndLeavesNothingBehind) {
    WriteAsset("templates/Loop.yaml", "children: [{use: Loop}]");
    const std::pair<const char*, const char*> cases[] = {
        {"name: a\nProbe: {cuont: 1}", "test.yaml:2: Probe has no field 'cuont'"},
        {"Probe:\n\n  count: many", "test.yaml:3: expected a whole number for 'count', found 'many'"},
        {"Probe: {mood: Sad}", "expected one of None, Calm, Wild"},
        {"Probe: {friend: Nobody}", "there is no node 'Nobody'"},
        {"Probe: {prizes: Nothing}", "there is no table 'Nothing'"},
        {"Probe: {prizes: {list: [{price: 1}]}}", "Prize needs the field 'id'"},
        {"Prove: {}", "unknown key 'Prove'"},
        {"pos: [1, 2\nname: a", "test.yaml:2:"},
        {"name: a\nname: b", "stands twice"},
        {"children: [{scale: .nan}]", "expected a number"},
        {"use: Loop", "Loop.yaml:1: the template 'Loop' contains itself"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT(DataErrorOf([&] { Build(yaml); }), HasSubstr(message));
        // Nodes begun before the fault was met must be gone too, which also keeps the cases
        // independent of each other.
        EXPECT_EQ(TheWorld().NodeCount(), 0U);
    }
}

TEST_F(SceneTest, AFaultyFileMetInsideAHookEndsTheRunWithItsLine) {
    WriteAsset("templates/Piece.yaml", "name: piece\nProbe: {cuont: 1}");
    // The fault lies in the template's own file, so its line is named there and not in the text
    // that made the Maker.
    EXPECT_THAT(DataErrorOf([&] { Build("Maker: {piece: Piece}"); }), HasSubstr("Piece.yaml:2: Probe has no field"));
    Build("Maker: {piece: Piece, later: true}");
    // This Build succeeds, as the task stops at its first wait. The data error then leaves through
    // RunFrames instead of ending only the task.
    EXPECT_THAT(DataErrorOf([&] { RunFrames(2); }), HasSubstr("Piece.yaml:2: Probe has no field"));

    // A destruction runs to its end, and so does the run's.
    Build("Maker: {piece: Piece, atEnd: true}");
    // Ending the runtime destroys the Maker, whose OnDestroy meets the faulty file. Nothing is
    // thrown here; the fault is found in the log, once.
    m_runtime.reset();
    EXPECT_THAT(m_log.TakeErrors(), ElementsAre(HasSubstr("Piece.yaml:2: Probe has no field")));
}

TEST_F(SceneTest, TablesJoinTheirTopicsAndUnloadWhenUnreferenced) {
    // The second row gives no price and so takes the default 9.
    WriteAsset("tables/Prizes.yaml", "{columns: [id, price], defaults: {price: 9}, list: [[1, 5], [2]]}");
    // The part of the name before the first dot says which table the rows join, wherever the file
    // lies; they follow those of the main file.
    WriteAsset("tables/more/Prizes.extra.yaml", "list: [{id: 3}]");
    Node* holder = Build("Probe: {prizes: Prizes}");
    // Refers into the loaded table, so it must not be read after the last unload below.
    const auto& rows = holder->Get<Probe>()->m_prizes->list;
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_THAT((std::vector{rows[0].price, rows[1].price, rows[2].id}), ElementsAre(5, 9, 3));
    Assets().UnloadUnused();
    // The probe still holds the table, which keeps it loaded.
    EXPECT_EQ(Assets().LoadedCount(), 1U);
    holder->Destroy();
    // The probe gives up its table only when the destruction has been carried out.
    RunFrames();
    Assets().UnloadUnused();
    EXPECT_EQ(Assets().LoadedCount(), 0U);
}

TEST_F(SceneTest, OnlyKeptRootsSurviveAReplacingLoad) {
    // The friend names a root that comes later in the list, so references can only be resolved
    // once all roots exist.
    WriteAsset("scenes/One.yaml", "[{name: one, Probe: {friend: other}}, {name: other, Probe: ~}]");
    WriteAsset("scenes/Top.yaml", "[{name: top}]");
    const Ref<Node> kept = Node::Create("kept");
    // Not a root: it hangs under a node that is not kept and goes with it, although it asks to be
    // kept itself.
    const Ref<Node> child = Node::Create("child", Node::Create("plain"));
    kept->KeepAcrossScenes();
    child->KeepAcrossScenes();
    TheWorld().LoadScene("One");
    // Adds to what is there and leaves One as the active scene.
    TheWorld().LoadScene("Top", World::Load::OnTop);
    RunFrames();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(child);
    EXPECT_EQ(TheWorld().ActiveSceneName(), "One");
    // These are kept, one, other and top.
    EXPECT_EQ(TheWorld().NodeCount(), 4U);
    TheWorld().UnloadScene("Top");
    RunFrames();
    EXPECT_EQ(TheWorld().FindNode("top"), nullptr);
    // A scene that cannot be found gives false and one logged error, not an exception.
    EXPECT_FALSE(TheWorld().LoadScene("../Nowhere"));
    EXPECT_EQ(m_log.TakeErrors().size(), 1U);
}

TEST_F(SceneTest, APreparedSceneIsBuiltFromWhatWasReadAheadOnce) {
    WriteAsset("tables/Prizes.yaml", "{columns: [id, price], list: [[1, 5]]}");
    WriteAsset("scenes/Shop.yaml", "[{name: shop, Probe: {prizes: Prizes, count: 3}}]");
    WriteAsset("scenes/Bad.yaml", "[{name: bad, Probe: {prizes: Nothing}}]");
    // Loads the scene and runs a frame to complete the change before it reads the count of the new
    // root.
    const auto countOnLoad = [&](const std::string& a_scene) {
        TheWorld().LoadScene(a_scene);
        RunFrames();
        return TheWorld().FindNode(a_scene == "Shop" ? "shop" : "bad")->Get<Probe>()->m_count;
    };

    // The table that the scene names is loaded ahead, and the build takes the scene as it was read then.
    TheWorld().PrepareScene("Shop");
    // The table alone counts as a loaded asset; the scene read ahead does not.
    EXPECT_EQ(Assets().LoadedCount(), 1U);
    WriteAsset("scenes/Shop.yaml", "[{name: shop, Probe: {prizes: Prizes, count: 4}}]");
    // The file says 4 by now, but the load uses the text read by PrepareScene.
    EXPECT_EQ(countOnLoad("Shop"), 3);
    EXPECT_EQ(TheWorld().FindNode("shop")->Get<Probe>()->m_prizes->list.at(0).price, 5);
    // Used once; and what was read for one scene is not built for another.
    EXPECT_EQ(countOnLoad("Shop"), 4);
    TheWorld().PrepareScene("Bad");
    // Bad was prepared, yet Shop is loaded: it is read from its file again and gives 4.
    EXPECT_EQ(countOnLoad("Shop"), 4);

    // A fault met ahead is left for the load, which reports it where it lies.
    TheWorld().PrepareScene("Bad");
    EXPECT_THAT(DataErrorOf([&] { countOnLoad("Bad"); }), HasSubstr("Bad.yaml:1: there is no table 'Nothing'"));
    TheWorld().PrepareScene("Nowhere");
    // Neither the faulty scene nor the missing one is logged by preparing it.
    EXPECT_TRUE(m_log.TakeErrors().empty());
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPlace) {
    Node* parent = Build("{pos: [10, 0], rot: 90, scale: 2}");
    Node* node = Build("{pos: [10, 4, 1]}");
    node->SetParent(parent);
    // Seen from the parent the node lies at (0, 4, 1). Undoing the turn of 90 degrees gives (4, 0,
    // 1), and undoing the scale of 2 gives (2, 0, 0.5).
    EXPECT_LT(glm::distance(node->LocalPosition(), Vec3(2, 0, 0.5f)), 1e-4f);
    EXPECT_LT(glm::distance(node->WorldPosition(), Vec3(10, 4, 1)), 1e-4f);
    EXPECT_NEAR(node->LocalAngles().z, -90, 1e-3f);
    EXPECT_EQ(node->WorldScale(), Vec3(1));
}

// The first bound can be drawn and the second cannot, also when counting down: Range(5, 2) gives
// 5, 4 or 3. With three possible values, 200 draws make a missing one practically impossible.
// Equal bounds give the bound itself.
TEST_F(SceneTest, IntegerRangesExcludeTheirSecondBound) {
    std::set<int> rising, falling;
    for (int draw = 0; draw < 200; ++draw) {
        rising.insert(Random::Range(2, 5));
        falling.insert(Random::Range(5, 2));
    }
    EXPECT_THAT(rising, ElementsAre(2, 3, 4));
    EXPECT_THAT(falling, ElementsAre(3, 4, 5));
    EXPECT_EQ(Random::Range(7, 7), 7);
}

}  // namespace
