#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named values through which code steers an animator.
class AnimatorParameters {
public:
    /// Declaring a name again replaces it.
    void Declare(std::string_view a_name, float a_initial, bool a_isTrigger);
    std::optional<size_t> Find(std::string_view a_name) const;
    bool IsTrigger(size_t a_index) const { return m_entries[a_index].m_isTrigger; }

    /// A latched trigger holds its place in the order of firing, from 1; otherwise 0.
    float operator[](size_t a_index) const { return m_entries[a_index].m_value; }

    /// Unknown names read as 0 and are not written.
    float Get(std::string_view a_name) const;
    void Set(std::string_view a_name, float a_value);
    void Fire(std::string_view a_name);

    /// The trigger stays latched until ClearConsumed, so that every layer can answer it.
    void Consume(size_t a_index) { m_entries[a_index].m_isConsumed = true; }
    void ClearConsumed();
    void ClearTriggers();
    void Reset();

private:
    struct Entry {
        std::string m_name;
        float m_initial = 0;
        float m_value = 0;
        bool m_isTrigger = false;
        bool m_isConsumed = false;
    };

    std::vector<Entry> m_entries;
};

}  // namespace engine
