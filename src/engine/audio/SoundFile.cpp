/*
 * Decodes an audio file through libsndfile into a caller's float buffer, going back to the start
 * as often as a loop needs to fill it.
 */
#include "engine/audio/SoundFile.h"

namespace engine {

SoundFile::SoundFile(const std::filesystem::path& a_file)
    : m_handle(sf_open(a_file.c_str(), SFM_READ, &m_info), sf_close) {}

std::span<float> SoundFile::Read(std::span<float> a_buffer, bool a_loop) {
    const auto readInto = [&](std::span<float> a_rest) {
        return static_cast<size_t>(sf_read_float(m_handle.get(), a_rest.data(), std::ssize(a_rest)));
    };
    size_t filled = readInto(a_buffer);
    while (a_loop && filled < a_buffer.size()) {
        sf_seek(m_handle.get(), 0, SEEK_SET);
        const size_t count = readInto(a_buffer.subspan(filled));
        // A file that gives no samples even after the rewind would otherwise keep this loop
        // running forever.
        if (count == 0) break;
        filled += count;
    }
    return a_buffer.first(filled);
}

}  // namespace engine
