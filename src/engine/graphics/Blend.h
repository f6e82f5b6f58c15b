#pragma once

namespace engine {

/// How a drawable mixes with what lies under it. Normal and additive shapes share draw calls.
enum class Blend { Normal, Additive, Multiply };

}  // namespace engine
