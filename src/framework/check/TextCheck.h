#pragma once

namespace engine {
class AssetCheck;
}

/// Finds repeated keys, empty cells, placeholders that differ between languages and characters that the font lacks,
/// in the text table and in the heroine's lines.
void CheckTexts(engine::AssetCheck& a_check);
