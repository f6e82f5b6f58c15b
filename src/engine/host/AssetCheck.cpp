/*
 * Loads the game's data piece by piece and gathers what goes wrong as a set of messages. Each
 * piece runs inside Try, so one failure ends only that piece and the rest still gets checked. Run
 * keeps an order: nodes and animators load first, then the names mentioned are resolved, and last
 * comes the search for unused tables, which relies on all that loading.
 */
#include "engine/host/AssetCheck.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/core/Core.h"
#include "engine/core/NameMentions.h"
#include "engine/core/NodeBuilder.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {

AssetCheck::AssetCheck() {
    NameMentions::StartCollecting();
    AddNameKind("scene", &World::HasScene);
}

void AssetCheck::AddNameKind(const std::string& a_kind, NameTest a_isDefined) {
    m_nameKinds[a_kind] = std::move(a_isDefined);
}

void AssetCheck::Try(const std::function<void()>& a_check) {
    try {
        a_check();
    } catch (const std::exception& error) {
        // A set, so the same message from several pieces is kept once.
        m_faults.insert(error.what());
    }
}

void AssetCheck::Resolve(const std::string& a_kind, const std::string& a_name, SourceLocation a_where) {
    Try([&] {
        const auto kind = m_nameKinds.find(a_kind);
        if (kind == m_nameKinds.end()) {
            // A fault found earlier, such as a table that cannot be read, keeps the game from naming its kinds.
            if (!m_faults.empty()) return;
            // Thrown inside Try, so it ends as a fault and does not reach the caller.
            throw DataError(a_where, "nothing resolves names of the kind " + a_kind);
        }
        if (!kind->second(a_name)) throw DataError(a_where, fmt::format("there is no {} '{}'", a_kind, a_name));
    });
}

const std::set<std::string>& AssetCheck::Run() {
    Try([] { const CollisionMatrix matrix(Assets().Settings()); });
    CheckNodes();
    Try([&] {
        for (const std::string& name : Assets().Names("animators")) Try([&] { CheckAnimatorFile(name); });
    });
    // Resolving a name can load a table that mentions more.
    for (std::size_t index = 0; index < NameMentions::All().size(); ++index) {
        // Copied, since resolving may add mentions while this one is in use; the loop asks for the
        // size anew each time for the same reason.
        const NameMentions::Mention mention = NameMentions::All()[index];
        Resolve(mention.m_kind, mention.m_name, mention.m_where);
    }
    // A fault can keep a table from being reached, and would then be reported twice.
    if (m_faults.empty()) CheckEveryTableIsUsed();
    return m_faults;
}

void AssetCheck::CheckNodes() {
    const auto check = [this](const std::vector<Blueprint>& a_roots) {
        NodeBuilder builder;
        for (const Blueprint& root : a_roots) builder.Add(root, nullptr);
        // Wiring waits until every root is added, and the components are checked only once wired.
        builder.Wire();
        for (Component* component : builder.Components()) Try([component] { component->OnCheck(); });
    };
    Try([&] {
        for (const std::string& name : Assets().Names("scenes")) Try([&] { check(Blueprint::OfScene(name)); });
        for (const std::string& name : Assets().Names("templates")) {
            Try([&] {
                // A partial template is not built by itself.
                if (!Blueprint::IsPartial(name)) check({*Blueprint::OfTemplate(name)});
            });
        }
    });
}

void AssetCheck::CheckEveryTableIsUsed() {
    for (const std::string& name : Assets().Names("tables")) {
        if (Assets().WasRead("tables", name)) continue;
        // With no file found under the plain name, the fault shows a pattern in its place.
        const std::string file = Assets().FindFile("tables", name + ".yaml");
        Report(DataError(SourceLocation::In(file.empty() ? name + ".*.yaml" : file), "nothing names this table"));
    }
}

}  // namespace engine
