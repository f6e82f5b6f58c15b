#pragma once

#include <set>
#include <string>

/// Every name that the game's tables define, for the asset check.
class GameNames {
public:
    /// Loads the tables, and throws a DataError when one is faulty.
    GameNames();

    bool IsText(const std::string& a_key) const { return m_texts.contains(a_key); }
    /// A saved entry or an item.
    bool IsEntry(const std::string& a_name) const { return m_entries.contains(a_name); }
    /// Also true of a stem from which code builds the names of some.
    bool IsTextOrStem(const std::string& a_key) const;
    bool IsEntryOrStem(const std::string& a_name) const;
    /// A known command whose scene, entry or text argument is defined too.
    bool IsCommand(const std::string& a_command) const;

private:
    std::set<std::string> m_texts;
    std::set<std::string> m_entries;
};
