/*
 * Writes whole files, lists files by extension and checks names for the rest of the baker.
 */
#include "baker/Files.h"

#include <algorithm>
#include <fstream>

namespace baker {

namespace fs = std::filesystem;

void WriteFile(const fs::path& a_file, std::string_view a_content) {
    std::ofstream stream(a_file, std::ios::binary);
    stream << a_content;
    // Closing flushes what is still buffered, so a disk that fills up at the very end shows in the
    // check below.
    stream.close();
    if (!stream) throw std::runtime_error("cannot write " + a_file.string());
}

std::vector<fs::path> FindFiles(const fs::path& a_folder, std::string_view a_extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(a_folder)) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(a_folder)) {
        if (entry.is_regular_file() && entry.path().extension() == a_extension) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

bool IsPlainName(std::string_view a_name) {
    // Taken as unsigned, since std::isalnum is undefined for the negative values a plain char can
    // hold.
    const auto isPlain = [](unsigned char a_letter) {
        return std::isalnum(a_letter) || a_letter == '_' || a_letter == '-';
    };
    return !a_name.empty() && std::ranges::all_of(a_name, isPlain);
}

}  // namespace baker
