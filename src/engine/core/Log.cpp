/*
 * Hands each message to the sink if one is set, and otherwise prints it to standard error as one
 * prefixed line.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace engine {
namespace {

Log::Sink s_sink;

}  // namespace

void Log::Write(Level a_level, const std::string& a_text) {
    // A sink receives information too, whether or not the environment asks for it.
    if (s_sink) return s_sink(a_level, a_text);
    static const bool s_isVerbose = std::getenv("SORUNA_VERBOSE") != nullptr;
    if (a_level == Level::Info && !s_isVerbose) return;
    const char* prefix = a_level == Level::Error ? "error" : a_level == Level::Warning ? "warning" : "info";
    std::fprintf(stderr, "%s: %s\n", prefix, a_text.c_str());
}

Log::Sink Log::SetSink(Sink a_sink) {
    return std::exchange(s_sink, std::move(a_sink));
}

}  // namespace engine
