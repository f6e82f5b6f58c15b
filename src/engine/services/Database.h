#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace engine {

/// Why the save file could not be read or written.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& a_message, bool a_isDamage) : runtime_error(a_message), m_isDamage(a_isDamage) {}

    /// The fault lies in the file's content, so trying again will not help.
    bool IsDamage() const { return m_isDamage; }

private:
    bool m_isDamage;
};

/// A short-lived connection to the save file. Failures throw DatabaseError, and closing undoes an open transaction.
class Database {
public:
    using Cell = std::variant<std::monostate, std::int64_t, double, std::string>;
    using Row = std::vector<Cell>;

    /// Makes the file and its folder when they are missing.
    explicit Database(const std::filesystem::path& a_file);

    /// Runs one statement, with a cell for each `?` in it.
    std::vector<Row> Run(const char* a_sql, const Row& a_arguments = {});
    bool HasTable(const char* a_name);
    void CheckIntegrity();

private:
    void Check(int a_result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
};

}  // namespace engine
