/*
 * Keeps values in three layers: those set since the last flush, those handed to the writer thread,
 * and those the file is known to hold. A lookup goes through them in that order. Flush writes the
 * newest layer on the calling thread, FlushLater passes it to the Writer, and Confirm moves what
 * was written into m_saved. The thread never touches the store's own fields: its results wait in
 * m_finished until Settle collects them under the writer's lock. The store itself has no lock, so
 * one thread must make all calls to it. Open drops what was set before it, so it comes first.
 */
#include "engine/services/Preferences.h"

#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RunLocal.h"
#include "engine/services/Database.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Takes the null that Find gives for a missing key, since get_if passes a null pointer through.
// The type must match exactly: a stored int 3 asked for as a float gives the default.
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
                // Widening to double is exact, so FromCell narrows it back to the same float.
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
        // 3000000000 does not fit an int and stays 64 bits wide, so GetInt gives its default for
        // it instead of a wrapped number.
        if (std::in_range<int>(*whole)) return static_cast<int>(*whole);
        return *whole;
    }
    if (const auto* real = std::get_if<double>(&a_cell)) {
        // Infinity is tested by itself because it exceeds the largest float, though a float can
        // hold it.
        if (std::isinf(*real) || std::abs(*real) <= std::numeric_limits<float>::max()) return static_cast<float>(*real);
        return *real;
    }
    if (const auto* text = std::get_if<std::string>(&a_cell)) return *text;
    return Preferences::Unusable{};
}

// One transaction holds the whole change. The delete comes before the inserts, so that values set
// after DeleteAll survive it.
void WriteChanges(const fs::path& a_file, const Preferences::Values& a_changes, bool a_isCleared) {
    Database database(a_file);
    database.Run("BEGIN IMMEDIATE");
    // The value column has no declared type, so SQLite keeps each value's own kind. With an
    // integer or numeric type, 1.0 would come back as a whole number, and GetFloat would then give
    // its default.
    database.Run("CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
    if (a_isCleared) database.Run("DELETE FROM preferences");
    for (const auto& [key, value] : a_changes) {
        database.Run("INSERT OR REPLACE INTO preferences VALUES (?, ?)", {key, ToCell(value)});
    }
    database.Run("COMMIT");
}

std::string NotOverwritten(const fs::path& a_file) {
    return fmt::format("Not saved: that would overwrite {}, which could not be read.", a_file.string());
}

std::string CannotSave(const fs::path& a_file, const std::exception& a_failure) {
    return fmt::format("Cannot save to {} ({}).", a_file.string(), a_failure.what());
}

/// Moves the file to a name that no earlier damaged save has.
bool KeepAside(const fs::path& a_file, const DatabaseError& a_damage) {
    std::error_code error;
    fs::path aside;
    int number = 0;
    do {
        // For save.db this tries save.db.damaged-1, then -2 and so on. The search is needed
        // because a rename replaces an existing file without asking.
        aside = a_file.string() + ".damaged-" + std::to_string(++number);
    } while (fs::exists(aside, error));
    fs::rename(a_file, aside, error);
    if (error) return false;
    Log::Warning("The save file is damaged ({}). It is kept as {}, and the game starts afresh.", a_damage.what(),
                 aside.string());
    return true;
}

}  // namespace

// A later clear makes all earlier changes pointless, so it replaces them. Otherwise the keys are
// joined and an earlier clear stays in force: {a: 1, b: 2} taking {b: 3} becomes {a: 1, b: 3}.
void Preferences::Changes::Take(Changes a_later) {
    if (a_later.m_isCleared) {
        *this = std::move(a_later);
        return;
    }
    a_later.m_values.merge(m_values);  // keeps the later value where both have a key
    m_values = std::move(a_later.m_values);
}

/// Writes what is handed over on a thread of its own, one transaction at a time, in the order handed over. What
/// arrives during a write goes into the next one; what a failed write held waits for the next hand-over.
class Preferences::Writer {
public:
    /// A write that failed holds no changes, and says why.
    struct Finished {
        std::optional<Changes> m_written;
        std::string m_error;
    };

    explicit Writer(fs::path a_file) : m_file(std::move(a_file)), m_thread([this] { Run(); }) {}

    /// Writes what it was handed before it stops.
    ~Writer() {
        {
            // Set under the lock, or the thread could check the flag, miss the change and then
            // sleep through the notification.
            const std::lock_guard lock(m_mutex);
            m_isStopping = true;
        }
        m_changed.notify_all();
        m_thread.join();
    }

    void HandOver(Changes a_changes) {
        {
            const std::lock_guard lock(m_mutex);
            m_unwritten.Take(std::move(a_changes));
            m_isRequested = true;
        }
        m_changed.notify_all();
    }

    /// With the lock held.
    bool IsBusy() const { return m_isWriting || m_isRequested; }

    // The store stays idle for as long as the caller keeps the returned lock, so m_unwritten then
    // holds only what failed.
    std::unique_lock<std::mutex> LockWhenIdle() {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_isWriting && !m_isRequested; });
        return lock;
    }

    // Guarded by m_mutex.
    std::mutex m_mutex;
    Changes m_unwritten;
    /// What the thread writes: it reads it without the lock, and only it changes it.
    Changes m_writing;
    bool m_isWriting = false;
    std::vector<Finished> m_finished;

private:
    // The thread's loop. It holds the lock except during the write itself, so that HandOver never
    // waits for the disk.
    void Run() {
        std::unique_lock lock(m_mutex);
        for (;;) {
            m_changed.wait(lock, [this] { return m_isRequested || m_isStopping; });
            // A pending request is served before a stop, which is how the destructor gets the last
            // hand-over written.
            if (!m_isRequested) return;
            m_isRequested = false;
            // Emptied under the lock, so that what is handed over during the write gathers in
            // m_unwritten for the next round.
            m_writing = std::exchange(m_unwritten, {});
            m_isWriting = true;
            lock.unlock();
            std::string error;
            try {
                WriteChanges(m_file, m_writing.m_values, m_writing.m_isCleared);
            } catch (const std::exception& failure) {
                // Only the text is kept here. The store's thread logs it, in TakeWriteOutcome or
                // FinishWrites.
                error = CannotSave(m_file, failure);
            }
            lock.lock();
            // Changes under the same lock as m_finished, so nobody can see the writer idle before
            // the outcome is there.
            m_isWriting = false;
            if (error.empty()) {
                m_finished.push_back({std::exchange(m_writing, {}), {}});
            } else {
                // The failed changes are older than what arrived meanwhile, so the newer go over
                // them: with coins 5 failed and coins 7 waiting, 7 remains. m_isRequested is not
                // set here, so a failure alone does not start another attempt.
                Changes failed = std::exchange(m_writing, {});
                failed.Take(std::exchange(m_unwritten, {}));
                m_unwritten = std::move(failed);
                m_finished.push_back({std::nullopt, std::move(error)});
            }
            m_changed.notify_all();
        }
    }

    const fs::path m_file;
    // Signals both new work and a finished write. The thread and the store wait on it for
    // different conditions, hence notify_all.
    std::condition_variable m_changed;
    bool m_isRequested = false;
    bool m_isStopping = false;
    // Declared last, because members are built in this order and Run uses the others as soon as
    // the thread starts.
    std::thread m_thread;
};

Preferences::Preferences() = default;

// Completes only what was handed over; values set since the last flush are not written.
Preferences::~Preferences() {
    FinishWrites();
}

Preferences::Preferences(Preferences&&) noexcept = default;
// Written out because the old writes must finish while m_file still names their file. A new field
// has to be added here by hand. Moving the writer is fine while its thread runs, as the object
// itself stays at its address.
Preferences& Preferences::operator=(Preferences&& a_other) noexcept {
    if (this == &a_other) return *this;
    FinishWrites();
    m_file = std::move(a_other.m_file);
    m_saved = std::move(a_other.m_saved);
    m_changes = std::move(a_other.m_changes);
    m_isCleared = a_other.m_isCleared;
    m_handedOver = std::move(a_other.m_handedOver);
    m_writer = std::move(a_other.m_writer);
    m_finishedWrites = a_other.m_finishedWrites;
    m_writeErrors = std::move(a_other.m_writeErrors);
    m_hasRowsToLoad = a_other.m_hasRowsToLoad;
    m_opening = a_other.m_opening;
    return *this;
}

Preferences& Preferences::Instance() {
    return RunLocal<Preferences>();
}

void Preferences::Open(const fs::path& a_file) {
    *this = {};
    m_file = a_file;
    std::error_code error;
    // Only a file known to be absent counts as new. If its state cannot be told, the attempt to
    // open it decides.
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
    WaitForWrites();
    // Rows about to be deleted are not worth reading. Loaded values go into m_saved alone, the
    // layer that Find asks last, so they cannot hide newer ones.
    if (!m_hasRowsToLoad || m_isCleared || m_handedOver.m_isCleared) return;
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
    // Once the damaged file is renamed its name is free, and saving can go on. If the rename
    // fails, the file is treated as unread, which blocks both kinds of flush.
    if (a_failure.IsDamage() && KeepAside(m_file, a_failure)) {
        m_opening = Opening::KeptAside;
        return;
    }
    m_opening = Opening::LeftUnread;
    Log::Error("Cannot read {} ({}). It is left as it is, and this game will not be saved.", m_file.string(),
               a_failure.what());
}

// A row with an Unusable value counts as present, though every getter gives its default for it.
bool Preferences::HasKey(std::string_view a_key) const {
    return Find(a_key) != nullptr;
}

// A clear in one layer hides the older layers beneath it, but not keys set after it in the same
// layer. The pointer leads into one of the maps, so do not keep it across a call that changes the
// store.
const Preferences::Value* Preferences::Find(std::string_view a_key) const {
    if (const auto change = m_changes.find(a_key); change != m_changes.end()) return &change->second;
    if (m_isCleared) return nullptr;
    if (const auto handed = m_handedOver.m_values.find(a_key); handed != m_handedOver.m_values.end()) {
        return &handed->second;
    }
    if (m_handedOver.m_isCleared) return nullptr;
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
    // Earlier changes would be deleted anyway. m_saved stays until the delete has reached the
    // file, since it tells what a restart would load.
    m_changes.clear();
    m_isCleared = true;
}

bool Preferences::Flush() {
    if (m_opening == Opening::LeftUnread) {
        Log::Error("{}", NotOverwritten(m_file));
        return false;
    }
    // Failed writes are older than m_changes, so they are taken back first and the newer changes
    // laid over them.
    Changes changes = TakeFailedWrites();
    changes.Take({std::exchange(m_changes, {}), std::exchange(m_isCleared, false)});
    const auto keepForTheNextFlush = [&] {
        m_changes = std::move(changes.m_values);
        m_isCleared = changes.m_isCleared;
    };
    try {
        // Without a file there is nothing to write, and the changes count as saved in memory.
        if (!m_file.empty()) WriteChanges(m_file, changes.m_values, changes.m_isCleared);
    } catch (const DatabaseError& failure) {
        Log::Error("{}", CannotSave(m_file, failure));
        keepForTheNextFlush();
        return false;
    } catch (...) {
        keepForTheNextFlush();
        throw;
    }
    Confirm(changes);
    return true;
}

void Preferences::FlushLater() {
    if (m_opening == Opening::LeftUnread) {
        // Counted as a finished write with an error, so that the refusal reaches the caller
        // through TakeWriteOutcome.
        m_writeErrors.push_back(NotOverwritten(m_file));
        ++m_finishedWrites;
        return;
    }
    Changes changes{std::exchange(m_changes, {}), std::exchange(m_isCleared, false)};
    if (m_file.empty()) {
        Confirm(changes);
        ++m_finishedWrites;
        return;
    }
    if (!m_writer) m_writer = std::make_unique<Writer>(m_file);
    // Takes a copy, and must come before the move below empties the changes. Find goes on seeing
    // these values while they are written.
    m_handedOver.Take(changes);
    m_writer->HandOver(std::move(changes));
}

std::optional<bool> Preferences::TakeWriteOutcome() {
    bool isAllWritten = true;
    if (m_writer) {
        const std::lock_guard lock(m_writer->m_mutex);
        Settle();
        // One outcome speaks for all that was handed over, so that a notice of a write never stands for a later one.
        if (m_writer->IsBusy()) return std::nullopt;
        // The writer is idle here, so anything left unwritten is what a failed write put back.
        isAllWritten = m_writer->m_unwritten.IsEmpty();
    }
    if (m_finishedWrites == 0) return std::nullopt;
    m_finishedWrites = 0;
    for (const std::string& error : m_writeErrors) Log::Error("{}", error);
    // A failure that a later write has caught up with is in the log, and no longer in the outcome.
    const bool isFailed = !std::exchange(m_writeErrors, {}).empty();
    return m_writer ? isAllWritten : !isFailed;
}

void Preferences::WaitForWrites() {
    if (!m_writer) return;
    const std::unique_lock lock = m_writer->LockWhenIdle();
    Settle();
}

Preferences::Changes Preferences::TakeFailedWrites() {
    if (!m_writer) return {};
    const std::unique_lock lock = m_writer->LockWhenIdle();
    Settle();
    // After Settle, which would fill it again from m_unwritten. The caller now owns those changes.
    m_handedOver = {};
    return std::exchange(m_writer->m_unwritten, {});
}

void Preferences::Confirm(const Changes& a_written) {
    if (a_written.m_isCleared) {
        m_saved.clear();
        m_hasRowsToLoad = false;
    }
    for (const auto& [key, value] : a_written.m_values) m_saved.insert_or_assign(key, value);
}

void Preferences::Settle() {
    // What is handed over only grows on this thread, and only a finished write takes from it.
    if (m_writer->m_finished.empty()) return;
    for (Writer::Finished& finished : m_writer->m_finished) {
        ++m_finishedWrites;
        if (finished.m_written) {
            Confirm(*finished.m_written);
        } else {
            m_writeErrors.push_back(std::move(finished.m_error));
        }
    }
    m_writer->m_finished.clear();
    // Built anew from what is being written and what waits, newest on top. Reading m_writing here
    // is allowed because the thread does not change it while m_isWriting is set.
    m_handedOver = m_writer->m_isWriting ? m_writer->m_writing : Changes{};
    m_handedOver.Take(m_writer->m_unwritten);
}

void Preferences::FinishWrites() {
    if (!m_writer) return;
    const Changes failed = TakeFailedWrites();
    // Joins the thread, so that the last attempt below has the file to itself.
    m_writer.reset();
    for (const std::string& error : std::exchange(m_writeErrors, {})) Log::Error("{}", error);
    if (failed.IsEmpty()) return;
    try {
        WriteChanges(m_file, failed.m_values, failed.m_isCleared);
        Confirm(failed);
    } catch (const std::exception& failure) {
        Log::Error("{}", CannotSave(m_file, failure));
    }
}

}  // namespace engine
