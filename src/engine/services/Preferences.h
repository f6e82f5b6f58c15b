#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <fmt/format.h>

namespace engine {

class DatabaseError;

/// The saved key-value store. Only the keys that the game asks for are read, and a flush writes only the keys set since
/// the last one, in one transaction: rows of the file that the game never uses are left as they are.
class Preferences {
public:
    /// Neither a number nor a text: a blob or a null, which only another writer can have put in the file.
    struct Unusable {
        bool operator==(const Unusable&) const = default;
    };
    /// The game sets the first three. The others come only from a file written elsewhere: a whole number beyond 32
    /// bits, a real beyond a float's range, or a value of no type the game writes.
    using Value = std::variant<int, float, std::string, std::int64_t, double, Unusable>;
    using Values = std::map<std::string, Value, std::less<>>;
    /// What Open found, so that the game can tell the player.
    enum class Opening { Read, KeptAside, LeftUnread };

    /// This run's store.
    static Preferences& Instance();

    /// Checks the file and saves to it from now on; Load reads values from it. A damaged file is kept aside and the
    /// store starts empty.
    void Open(const std::filesystem::path& a_file);
    /// Read for a missing file too, and for a store that was never opened.
    Opening HowOpened() const { return m_opening; }
    /// Reads what the file holds for these keys. A key set since the last flush keeps the value that was set.
    void Load(std::span<const std::string> a_keys);

    bool HasKey(std::string_view a_key) const;
    /// Null for a missing key.
    const Value* Find(std::string_view a_key) const;

    /// A missing key, or one that holds another type, gives the default.
    int GetInt(std::string_view a_key, int a_default = 0) const;
    float GetFloat(std::string_view a_key, float a_default = 0.0f) const;
    std::string GetString(std::string_view a_key, std::string_view a_default = {}) const;

    void SetInt(std::string_view a_key, int a_value);
    void SetFloat(std::string_view a_key, float a_value);
    void SetString(std::string_view a_key, std::string_view a_value);
    /// Every row of the file goes at the next flush, those that were never loaded too.
    void DeleteAll();

    /// False, with an error in the log, when nothing was saved: the last good save stays, and the next call tries
    /// again. It first waits for the writes that FlushLater handed over.
    [[nodiscard]] bool Flush();
    /// Hands what Flush would write to a thread of its own, in the order given, so that the caller does not wait for
    /// the disk: a commit waits for the file to reach it, which can take longer than a frame. A write that fails is
    /// tried again with the next flush, and what a write came to is told by TakeWriteOutcome.
    void FlushLater();
    /// Once the writes that FlushLater handed over have all finished, and if any has since the last call: whether
    /// everything handed over is on the disk. None while one is still on its way. The errors of failed ones go to the
    /// log here.
    std::optional<bool> TakeWriteOutcome();
    /// Waits until every write handed over has finished.
    void WaitForWrites();

    /// What a restart would load, of the keys loaded or set in this run.
    const Values& Saved() const { return m_saved; }

    Preferences();
    ~Preferences();
    Preferences(Preferences&&) noexcept;
    Preferences& operator=(Preferences&&) noexcept;

private:
    /// Rows to write in one transaction, after deleting every row if it clears.
    struct Changes {
        Values m_values;
        bool m_isCleared = false;

        bool IsEmpty() const { return m_values.empty() && !m_isCleared; }
        /// Adds later changes over these.
        void Take(Changes a_later);
    };
    class Writer;

    void Set(std::string_view a_key, Value a_value);
    /// Keeps what a write saved as what a restart would load.
    void Confirm(const Changes& a_written);
    /// Confirms the finished writes, and sees again what is still on its way. With the writer's lock held.
    void Settle();
    /// Waits for the writes handed over, and takes back what failed of them, which nothing is then on its way with.
    Changes TakeFailedWrites();
    /// Waits for the writes handed over and tries once more what failed of them, as no later flush may come.
    void FinishWrites();
    /// Starts empty after a failure to read: a damaged file goes aside, and any other is left as it is, unsaved.
    void Refuse(const DatabaseError& a_failure);

    std::filesystem::path m_file;
    Values m_saved;
    Values m_changes;
    bool m_isCleared = false;
    /// What was handed to the writer and is not yet known to be saved, as of the last look at it.
    Changes m_handedOver;
    std::unique_ptr<Writer> m_writer;
    /// Of the writes handed over, those finished since the outcome was last taken, and the errors among them.
    int m_finishedWrites = 0;
    std::vector<std::string> m_writeErrors;
    /// False where memory already knows every row: a missing file, a fresh start, a file that cannot be read.
    bool m_hasRowsToLoad = false;
    Opening m_opening = Opening::Read;
};

}  // namespace engine

/// So that a value can be shown in the log, whatever it holds.
template <>
struct fmt::formatter<engine::Preferences::Unusable> : fmt::formatter<std::string_view> {
    auto format(engine::Preferences::Unusable, fmt::format_context& a_context) const {
        return fmt::formatter<std::string_view>::format("neither a number nor a text", a_context);
    }
};
