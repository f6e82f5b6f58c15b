#include "engine/services/Preferences.h"

#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/services/Database.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

template <typename T>
T ValueOr(const Preferences::Value* a_stored, T a_default) {
    const T* value = std::get_if<T>(a_stored);
    return value ? *value : a_default;
}

Database::Cell ToCell(const Preferences::Value& a_value) {
    return std::visit(
        [](const auto& a_one) -> Database::Cell {
            using Type = std::decay_t<decltype(a_one)>;
            if constexpr (std::is_same_v<Type, Preferences::Unusable>) {
                return std::monostate{};
            } else if constexpr (std::is_same_v<Type, float>) {
                return double{a_one};
            } else {
                return a_one;
            }
        },
        a_value);
}

/// Keeps what no int or float can hold in a type that can, so that the reader can see how far out it lies.
Preferences::Value FromCell(const Database::Cell& a_cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&a_cell)) {
        if (std::in_range<int>(*whole)) return static_cast<int>(*whole);
        return *whole;
    }
    if (const auto* real = std::get_if<double>(&a_cell)) {
        if (std::isinf(*real) || std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
        return *real;
    }
    if (const auto* text = std::get_if<std::string>(&a_cell)) return *text;
    return Preferences::Unusable{};
}

void WriteChanges(const fs::path& a_file, const Preferences::Values& a_changes, bool a_isCleared) {
    Database database(a_file);
    database.Run("BEGIN IMMEDIATE");
    database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (a_isCleared) database.Run("DELETE FROM preferences");
    for (const auto& [key, value] : a_changes) {
        database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, ToCell(value)});
    }
    database.Run("COMMIT");
}

/// Moves the file to a name that no earlier damaged save has.
bool KeepAside(const fs::path& a_file, const DatabaseError& a_damage) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        aside = a_file.string() + ".damaged-" + std::to_string(++number);
    } while (fs::exists(aside, error));
    fs::rename(a_file, aside, error);
    if (error) return false;
    Log::Warning("The save file is damaged ({}). It is kept as {}, and the game starts afresh.", a_damage.what(),
                 aside.string());
    return true;
}

}  // namespace

Preferences& Preferences::Instance() {
    return RunLocal<Preferences>();
}

void Preferences::Open(const fs::path& a_file) {
    *this = {};
    m_file = a_file;
    std::error_code error;
    if (fs::status(m_file, error).type() == fs::file_type::not_found) return;
    try {
        Database database(m_file);
        database.CheckIntegrity();
        m_hasRowsToLoad = database.HasTable("preferences");
    } catch (const DatabaseError& failure) {
        Refuse(failure);
    }
}

void Preferences::Load(std::span<const std::string> a_keys) {
    if (!m_hasRowsToLoad || m_isCleared) return;
    try {
        Database database(m_file);
        for (const std::string& key : a_keys) {
            const std::vector<Database::Row> rows = database.Run("SELECT value FROM preferences WHERE key = ?", {key});
            if (rows.empty()) {
                m_saved.erase(key);
            } else {
                m_saved.insert_or_assign(key, FromCell(rows.front().front()));
            }
        }
    } catch (const DatabaseError& failure) {
        Refuse(failure);
    }
}

void Preferences::Refuse(const DatabaseError& a_failure) {
    m_saved.clear();
    m_hasRowsToLoad = false;
    if (a_failure.IsDamage() && KeepAside(m_file, a_failure)) {
        m_opening = Opening::KeptAside;
        return;
    }
    m_opening = Opening::LeftUnread;
    Log::Error("Cannot read {} ({}). It is left as it is, and this game will not be saved.", m_file.string(),
               a_failure.what());
}

bool Preferences::HasKey(std::string_view a_key) const {
    return Find(a_key) != nullptr;
}

const Preferences::Value* Preferences::Find(std::string_view a_key) const {
    if (const auto change = m_changes.find(a_key); change != m_changes.end()) return &change->second;
    if (m_isCleared) return nullptr;
    const auto saved = m_saved.find(a_key);
    return saved == m_saved.end() ? nullptr : &saved->second;
}

int Preferences::GetInt(std::string_view a_key, int a_default) const {
    return ValueOr(Find(a_key), a_default);
}

float Preferences::GetFloat(std::string_view a_key, float a_default) const {
    return ValueOr(Find(a_key), a_default);
}

std::string Preferences::GetString(std::string_view a_key, std::string_view a_default) const {
    return ValueOr(Find(a_key), std::string(a_default));
}

void Preferences::SetInt(std::string_view a_key, int a_value) {
    Set(a_key, a_value);
}

void Preferences::SetFloat(std::string_view a_key, float a_value) {
    Set(a_key, a_value);
}

void Preferences::SetString(std::string_view a_key, std::string_view a_value) {
    Set(a_key, std::string(a_value));
}

void Preferences::Set(std::string_view a_key, Value a_value) {
    m_changes.insert_or_assign(std::string(a_key), std::move(a_value));
}

void Preferences::DeleteAll() {
    m_changes.clear();
    m_isCleared = true;
}

bool Preferences::Flush() {
    if (m_opening == Opening::LeftUnread) {
        Log::Error("Not saved: that would overwrite {}, which could not be read.", m_file.string());
        return false;
    }
    try {
        if (!m_file.empty()) WriteChanges(m_file, m_changes, m_isCleared);
    } catch (const DatabaseError& failure) {
        Log::Error("Cannot save to {} ({}).", m_file.string(), failure.what());
        return false;
    }
    if (std::exchange(m_isCleared, false)) {
        m_saved.clear();
        m_hasRowsToLoad = false;
    }
    m_changes.merge(m_saved);  // keeps the changed values where both have a key
    m_saved = std::exchange(m_changes, {});
    return true;
}

}  // namespace engine
