#pragma once

#include <string>
#include <vector>

namespace engine {
class DataNode;
}

namespace baker {

/// How a sound effect is made: layers that are mixed, then treated together. Times are seconds, levels decibels.
struct Recipe {
    /// One note of a synthesized layer; it slides when its two frequencies differ.
    struct Tone {
        float m_fromHertz = 440.0f;
        float m_toHertz = 440.0f;
    };

    /// Either a synthesized wave, or a phrase played on an instrument of the sound bank.
    struct Layer {
        float m_start = 0.0f;
        float m_gain = 0.0f;
        std::string m_effects;

        std::string m_wave;
        std::vector<Tone> m_tones;
        float m_step = 0.0f;
        float m_length = 0.0f;  ///< Of each tone. A phrase with no length rings out.
        float m_attack = 0.002f;
        float m_hold = 0.0f;
        bool m_isSteady = false;  ///< Runs through a loop with no rise or fall.

        std::string m_score;
    };

    /// Throws engine::DataError at a field that is unknown or out of range.
    static Recipe Read(const engine::DataNode& a_data);

    std::vector<Layer> m_layers;
    std::string m_effects;
    float m_level = 0.0f;
    bool m_loops = false;
};

}  // namespace baker
