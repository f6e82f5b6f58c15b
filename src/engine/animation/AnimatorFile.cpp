/*
 * Merges an animator file over the one it extends, then reads clips out of the merged map. The
 * constructor does all the merging, base first, so the lookups deal with a single map. Reading a
 * clip can recurse: `ReadMotion` calls `RequireClip` for the clip it builds on, which calls
 * `FindClip`, which reads that one in turn. A depth is handed along both chains to end circles,
 * and files and `file/Name` clips come from the asset cache.
 */
#include "engine/animation/AnimatorFile.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/animation/AnimationClip.h"
#include "engine/core/AssetStore.h"

namespace engine {
namespace {

constexpr std::string_view kKind = "animators";
// The last depth that may still lead on, for files and clips alike: at depth 17 another `extends`
// or `clip` fails.
constexpr int kMostDepth = 16;
// These keys and the tracks make up a state's motion, which is inherited whole or not at all. The
// wiring keys below are inherited one by one.
constexpr std::string_view kMotionKeys[] = {"clip", "loop", "length", "ease", "events"};
constexpr std::string_view kWiringKeys[] = {"on", "when", "next", "to", "fade", "speed"};

bool IsTrack(const DataNode& a_entry) {
    return a_entry.Key().find('.') != std::string::npos;
}
bool IsWiring(const DataNode& a_entry) {
    return std::ranges::count(kWiringKeys, a_entry.Key()) > 0;
}
bool IsMotion(const DataNode& a_entry) {
    return IsTrack(a_entry) || std::ranges::count(kMotionKeys, a_entry.Key());
}

void RejectUnknownKeys(const DataNode& a_data, bool a_allowsWiring) {
    for (const DataNode& entry : a_data.AsMap()) {
        if (IsMotion(entry) || (a_allowsWiring && IsWiring(entry))) continue;
        entry.Fail(fmt::format("unknown key '{0}'; a track is written 'Node.{0}' or '.{0}'", entry.Key()));
    }
}

using Merge = void (*)(DataNode& a_base, const DataNode& a_own);

/// Merges the entry into the one of the same key, or adds it.
void MergeEntry(DataNode& a_map, const DataNode& a_entry, Merge a_merge) {
    // Merges into a copy and puts it back whole. An inherited value that is no map is dropped for
    // an empty one, and a new entry passes through `a_merge` too, so the rules of the merge hold
    // for it as well.
    const DataNode* inherited = a_map.Find(a_entry.Key());
    DataNode merged = inherited && inherited->IsMap() ? *inherited : DataNode(DataNode::Kind::Map, a_entry.Where());
    a_merge(merged, a_entry);
    a_map.Set(a_entry.Key(), std::move(merged));
}

// With the inner merge as a template argument, the result is itself a `Merge` and can be handed to
// `MergeEntry`.
template <Merge MergeOne>
void MergeEach(DataNode& a_base, const DataNode& a_own) {
    for (const DataNode& entry : a_own.AsMap()) MergeEntry(a_base, entry, MergeOne);
}

void Overlay(DataNode& a_base, const DataNode& a_own) {
    for (const DataNode& entry : a_own.AsMap()) a_base.Set(entry.Key(), entry);
}

void MergeState(DataNode& a_base, const DataNode& a_own) {
    // A state with its own clip or track gives up the whole inherited motion: `clip: Run` over
    // `clip: Walk, loop: true, next: Idle` leaves `next: Idle, clip: Run`. This has to come before
    // the overlay, or it would erase the state's own keys.
    if (a_own.Find("clip") || std::ranges::any_of(a_own.AsMap(), IsTrack)) std::erase_if(a_base.Children(), IsMotion);
    Overlay(a_base, a_own);
    // An empty value takes an inherited key away, so `next:` with nothing after it removes the
    // base's `next`. Empty tracks are kept.
    std::erase_if(a_base.Children(), [](const DataNode& a_entry) { return a_entry.IsNull() && !IsTrack(a_entry); });
}

/// The file itself is its first layer.
void MergeLayer(DataNode& a_base, const DataNode& a_own) {
    for (const DataNode& entry : a_own.AsMap()) {
        if (entry.Key() == "states") {
            MergeEntry(a_base, entry, MergeEach<MergeState>);
        } else if (entry.Key() == "layers") {
            MergeEntry(a_base, entry, MergeEach<MergeLayer>);
        } else if (entry.Key() == "params" || entry.Key() == "clips") {
            // Replaces clips and parameters whole by name; unlike a state, a clip does not keep
            // keys from the inherited one.
            MergeEntry(a_base, entry, Overlay);
        } else {
            a_base.Set(entry.Key(), entry);
        }
    }
}

const DataNode* FindUnder(const DataNode& a_map, std::string_view a_section, std::string_view a_name) {
    const DataNode* section = a_map.Find(a_section);
    return section ? section->Find(a_name) : nullptr;
}

}  // namespace

const std::vector<DataNode>& EntriesOf(const DataNode& a_map, std::string_view a_key) {
    // Static, so that the reference returned for an absent key stays valid. Otherwise the result
    // points into `a_map` and lives no longer than that.
    static const std::vector<DataNode> kNone;
    const DataNode* section = a_map.Find(a_key);
    return section ? section->AsMap() : kNone;
}

AnimatorFile::AnimatorFile(const DataNode& a_content, int a_depth) : m_content(DataNode::Kind::Map, a_content.Where()) {
    a_content.AllowKeys(
        {"extends", "params", "clips", "layers", "name", "states", "start", "triggered", "fade", "ease"});
    if (const DataNode* base = a_content.Find("extends")) {
        if (a_depth > kMostDepth) base->Fail("these files extend one another in a circle");
        // Copies the base's content, because the loaded file is shared and must not change when
        // this one is merged over it.
        m_content = Require(*base, a_depth + 1)->m_content;
    }
    MergeLayer(m_content, a_content);
}

std::shared_ptr<const AnimatorFile> AnimatorFile::Load(std::string_view a_name, int a_depth) {
    return Assets().Cached<const AnimatorFile>(
        a_name, [&] { return std::make_shared<AnimatorFile>(Assets().Read(kKind, a_name), a_depth); });
}

std::shared_ptr<const AnimatorFile> AnimatorFile::Require(const DataNode& a_name, int a_depth) {
    // Checked before loading, so that the failure points to where the name is written.
    if (!Assets().Exists(kKind, a_name.AsString())) a_name.Fail("there is no animator '" + a_name.AsString() + "'");
    return Load(a_name.AsString(), a_depth);
}

AnimatorFile::Clip AnimatorFile::FindClip(std::string_view a_name, int a_depth) const {
    // `hero/Walk` looks for `Walk` in the file `hero`. The search runs on that file's object, so
    // names inside the clip are resolved there and not in this file.
    if (const size_t slash = a_name.find('/'); slash != std::string_view::npos) {
        const std::string_view file = a_name.substr(0, slash);
        if (!Assets().Exists(kKind, file)) return nullptr;
        return Assets().Cached<const AnimationClip>(
            a_name, [&] { return Load(file)->FindClip(a_name.substr(slash + 1), a_depth); });
    }
    // The first match wins: the clips, then the first layer's states, then those of the other
    // layers. A clip therefore hides a state of the same name.
    if (const DataNode* clip = FindUnder(m_content, "clips", a_name)) return ReadClip(*clip, a_depth);
    if (const DataNode* state = FindUnder(m_content, "states", a_name)) {
        return ReadStateMotion(*state, m_content, a_depth);
    }
    for (const DataNode& layer : EntriesOf(m_content, "layers")) {
        if (const DataNode* state = FindUnder(layer, "states", a_name)) return ReadStateMotion(*state, layer, a_depth);
    }
    return nullptr;
}

AnimatorFile::Clip AnimatorFile::RequireClip(const DataNode& a_name, int a_depth) const {
    // Two clips that name each other raise the depth at every step until this fails, instead of
    // recursing without end.
    if (a_depth > kMostDepth) a_name.Fail("these clips name one another in a circle");
    Clip clip = FindClip(a_name.AsString(), a_depth + 1);
    if (!clip) a_name.Fail("there is no clip '" + a_name.AsString() + "'");
    return clip;
}

AnimatorFile::Clip AnimatorFile::ReadClip(const DataNode& a_data, int a_depth) const {
    RejectUnknownKeys(a_data, false);
    // A clip belongs to no layer, so the file's own content stands in for one.
    return ReadMotion(a_data, m_content, a_depth);
}

AnimatorFile::Clip AnimatorFile::ReadStateMotion(const DataNode& a_state, const DataNode& a_layer, int a_depth) const {
    RejectUnknownKeys(a_state, true);
    return ReadMotion(a_state, a_layer, a_depth);
}

AnimatorFile::Clip AnimatorFile::ReadMotion(const DataNode& a_data, const DataNode& a_layer, int a_depth) const {
    auto clip = std::make_shared<AnimationClip>();
    clip->m_name = a_data.Key();
    // Copies the base, which may be shared, before adding to it. The copy also takes over the
    // base's name: a state `Jog` with `clip: Walk` gets a clip named `Walk`.
    if (const DataNode* base = a_data.Find("clip")) *clip = *RequireClip(*base, a_depth);
    // The layer's easing goes before the file's, and an `ease` in the motion itself replaces
    // either in `Read`. Tracks copied from the base keep the curves they were read with.
    const DataNode* ease = a_layer.Find("ease") ? a_layer.Find("ease") : m_content.Find("ease");
    clip->Read(a_data, ease ? ReadEasing(*ease) : Easing());
    return clip;
}

}  // namespace engine
