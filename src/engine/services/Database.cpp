#include "engine/services/Database.h"

#include <sqlite3.h>

namespace engine {

namespace {

constexpr int kBusyTimeoutMilliseconds = 250;

int Bind(sqlite3_stmt* a_statement, int a_index, const Database::Cell& a_cell) {
    if (const auto* whole = std::get_if<std::int64_t>(&a_cell)) return sqlite3_bind_int64(a_statement, a_index, *whole);
    if (const auto* real = std::get_if<double>(&a_cell)) return sqlite3_bind_double(a_statement, a_index, *real);
    if (const auto* text = std::get_if<std::string>(&a_cell)) {
        return sqlite3_bind_text(a_statement, a_index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    }
    return sqlite3_bind_null(a_statement, a_index);
}

Database::Cell ReadCell(sqlite3_stmt* a_statement, int a_column) {
    switch (sqlite3_column_type(a_statement, a_column)) {
        case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(a_statement, a_column));
        case SQLITE_FLOAT: return sqlite3_column_double(a_statement, a_column);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(a_statement, a_column));
            return std::string(text, sqlite3_column_bytes(a_statement, a_column));
        }
        default: return {};
    }
}

}  // namespace

Database::Database(const std::filesystem::path& a_file) : m_connection(nullptr, sqlite3_close) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(a_file.parent_path(), reportedByOpen);

    sqlite3* connection = nullptr;
    const int result = sqlite3_open(a_file.c_str(), &connection);
    m_connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kBusyTimeoutMilliseconds);
    // A save survives a kill or a power cut because a rollback journal holds the old pages until the new ones are
    // synced, and both are synced at each commit. Neither is left to the library's build: another writer can leave
    // the file in another journal mode, which sticks to the file.
    Run("PRAGMA journal_mode = DELETE");
    Run("PRAGMA synchronous = FULL");
}

std::vector<Database::Row> Database::Run(const char* a_sql, const Row& a_arguments) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), a_sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);
    for (size_t i = 0; i < a_arguments.size(); ++i) Check(Bind(statement, static_cast<int>(i) + 1, a_arguments[i]));

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back(sqlite3_column_count(statement));
        for (size_t i = 0; i < row.size(); ++i) row[i] = ReadCell(statement, static_cast<int>(i));
    }
    Check(result);
    return rows;
}

bool Database::HasTable(const char* a_name) {
    return !Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {a_name}).empty();
}

void Database::CheckIntegrity() {
    if (Run("PRAGMA integrity_check(1)") != std::vector<Row>{{"ok"}}) {
        throw DatabaseError("it fails the integrity check", true);
    }
}

void Database::Check(int a_result) const {
    if (a_result == SQLITE_OK || a_result == SQLITE_DONE) return;
    // The statements are fixed, so a plain error means that the tables are not the ones they were written for.
    const bool isDamage = a_result == SQLITE_CORRUPT || a_result == SQLITE_NOTADB || a_result == SQLITE_ERROR;
    throw DatabaseError(sqlite3_errmsg(m_connection.get()), isDamage);
}

}  // namespace engine
