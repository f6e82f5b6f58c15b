#include "engine/services/Preferences.h"

#include <optional>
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
    if (const int* whole = std::get_if<int>(&a_value)) return std::int64_t{*whole};
    if (const float* real = std::get_if<float>(&a_value)) return double{*real};
    return std::get<std::string>(a_value);
}

std::optional<Preferences::Value> FromCell(const Database::Cell& a_cell) {
    const auto* whole = std::get_if<std::int64_t>(&a_cell);
    if (whole && std::in_range<int>(*whole)) return static_cast<int>(*whole);
    if (const auto* real = std::get_if<double>(&a_cell)) return static_cast<float>(*real);
    if (const auto* text = std::get_if<std::string>(&a_cell)) return *text;
    return std::nullopt;
}

Preferences::Values ReadValues(const fs::path& a_file) {
    Database database(a_file);
    database.CheckIntegrity();
    Preferences::Values values;
    if (!database.HasTable("preferences")) return values;
    for (const Database::Row& row : database.Run("SELECT key, value FROM preferences")) {
        const auto* key = std::get_if<std::string>(&row[0]);
        if (!key) throw DatabaseError("a key is not text", true);
        if (std::optional<Preferences::Value> value = FromCell(row[1])) {
            values[*key] = std::move(*value);
        } else {
            Log::Warning("The saved value {} is neither a text nor a 32-bit number; it is ignored.", *key);
        }
    }
    return values;
}

void WriteValues(const fs::path& a_file, const Preferences::Values& a_values) {
    Database database(a_file);
    database.Run("BEGIN IMMEDIATE");
    database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    database.Run("DELETE FROM preferences");
    for (const auto& [key, value] : a_values)
        database.Run("INSERT INTO preferences VALUES (?, ?)", {key, ToCell(value)});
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
        m_values = m_saved = ReadValues(m_file);
    } catch (const DatabaseError& failure) {
        if (failure.IsDamage() && KeepAside(m_file, failure)) {
            m_opening = Opening::KeptAside;
            return;
        }
        m_opening = Opening::LeftUnread;
        Log::Error("Cannot read {} ({}). It is left as it is, and this game will not be saved.", m_file.string(),
                   failure.what());
    }
}

bool Preferences::HasKey(std::string_view a_key) const {
    return m_values.contains(a_key);
}

const Preferences::Value* Preferences::Find(std::string_view a_key) const {
    const auto entry = m_values.find(a_key);
    return entry == m_values.end() ? nullptr : &entry->second;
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
    m_values[std::string(a_key)] = a_value;
}

void Preferences::SetFloat(std::string_view a_key, float a_value) {
    m_values[std::string(a_key)] = a_value;
}

void Preferences::SetString(std::string_view a_key, std::string_view a_value) {
    m_values[std::string(a_key)] = std::string(a_value);
}

void Preferences::DeleteAll() {
    m_values.clear();
}

bool Preferences::Flush() {
    if (m_opening == Opening::LeftUnread) {
        Log::Error("Not saved: that would overwrite {}, which could not be read.", m_file.string());
        return false;
    }
    try {
        if (!m_file.empty()) WriteValues(m_file, m_values);
    } catch (const DatabaseError& failure) {
        Log::Error("Cannot save to {} ({}).", m_file.string(), failure.what());
        return false;
    }
    m_saved = m_values;
    return true;
}

}  // namespace engine
