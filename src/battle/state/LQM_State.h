#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Prelude.h"

namespace LQM::State {

/// One named state and its parameters.
template <class Param>
struct LQM_StateDataNode {
    static void Describe(Fields<LQM_StateDataNode>& a_fields) {
        a_fields.Add("m_name", &LQM_StateDataNode::m_name).Required();
        a_fields.Add("m_param", &LQM_StateDataNode::m_param);
    }

    std::string m_name;
    Param m_param;
};

/// A list of states. An empty list, a nameless state or a repeated name fails to load.
template <class StateNode>
struct LQM_StateData {
    static void Describe(Fields<LQM_StateData>& a_fields) { a_fields.Add("m_list", &LQM_StateData::m_list); }

    void ReadData(const DataNode& a_data, const LoadContext& a_context) {
        TypeOf<LQM_StateData>().Read(this, a_data, a_context);
        if (m_list.empty()) a_data.Fail("a state list needs a state");
        std::set<std::string_view> names;
        for (const StateNode& node : m_list) {
            if (node.m_name.empty()) a_data.Fail("a state has no name");
            if (!names.insert(node.m_name).second) a_data.Fail("two states are named '" + node.m_name + "'");
        }
    }

    std::vector<StateNode> m_list;
};

/// A machine whose states are named in data. It starts in the first one and knows nothing of what they mean.
template <class StateNode>
class LQM_State {
public:
    using Data = Asset<LQM_StateData<StateNode>>;

    virtual ~LQM_State() = default;

    void Setup(const Data& a_data) {
        m_data = a_data;
        int index = 0;
        for (const StateNode& node : m_data->m_list) m_indexDict.emplace(node.m_name, index++);
    }

    virtual void Update() { m_stateTime += Clock::Delta(); }

    /// A name that is not in the list changes nothing and gives false.
    virtual bool ChangeState(std::string_view a_stateName) {
        const auto found = m_indexDict.find(a_stateName);
        if (found == m_indexDict.end()) {
            if (!a_stateName.empty()) Log::Warning("There is no state named '{}'", a_stateName);
            return false;
        }
        m_index = found->second;
        m_stateTime = 0;
        return true;
    }

    const StateNode& GetCurrentData() const { return m_data->m_list[static_cast<size_t>(m_index)]; }
    /// The current state's parameters.
    const auto& Row() const { return GetCurrentData().m_param; }
    int Index() const { return m_index; }
    float StateTime() const { return m_stateTime; }

private:
    Data m_data;
    std::map<std::string, int, std::less<>> m_indexDict;
    int m_index = 0;
    float m_stateTime = 0;
};

}  // namespace LQM::State
