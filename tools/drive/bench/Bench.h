#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Driver;
class Pace;

/// Measures the engine and the game, and collects the figures beside their targets.
/// The environment variable SORUNA_BENCH limits a run to one group, such as "battle".
class Bench {
public:
    struct Target {
        static Target AtMost(double a_value) { return {a_value, true}; }
        static Target AtLeast(double a_value) { return {a_value, false}; }

        double m_value;
        bool m_isCeiling;
    };

    static constexpr double kMenuLayers = 4.5;
    static constexpr double kGameLayers = 12;
    /// The battle with ten enemies in rain, the busiest scene.
    static constexpr double kBattleLayers = 6;

    Bench();
    ~Bench();
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    void RunAll();
    std::string AsTable() const;
    std::string AsJson() const;

    void Report(std::string a_subject, std::string a_figure, double a_value, std::string a_unit,
                std::optional<Target> a_target = {});
    /// Goes to a scene by command, reports how long its loading took, and waits until it is set up (or, where the
    /// set-up may wait for the player, a few seconds).
    void Enter(Driver& a_driver, const std::string& a_scene, bool a_waitsForSetup = true);
    /// Reports the speed of stepping and the cost of drawing what the driver now plays, for about 12 s of game time.
    /// `a_beforeFrame` may queue input to keep it busy.
    void MeasurePlay(Driver& a_driver, const std::string& a_subject, double a_mostLayers,
                     const std::function<void()>& a_beforeFrame = {});
    /// Enters a scene in a fresh game and measures it as it stands.
    void MeasureScene(const std::string& a_scene, double a_mostLayers);
    /// Measures, as they stand, the shipped scenes that no group has entered yet: games against the games' ceiling,
    /// the rest against the menus'.
    void MeasureOtherScenes();

    /// How long the action takes, in milliseconds.
    static double Time(const std::function<void()>& a_action);
    /// How much processor time the action takes on this thread, in milliseconds: what it costs, without the moments in
    /// which other work on the machine had the core.
    static double ThreadTime(const std::function<void()>& a_action);
    /// Draws the scene as it stands, and waits until that is really done.
    static void Draw();
    /// What drawing the scene as it stands costs in processor time, in milliseconds: the least of a few drawings.
    static double DrawTime();
    /// The share of the samples, from 0 to 1, that the result is not below.
    static double Percentile(std::vector<double> a_samples, double a_share);

private:
    struct Figure {
        bool IsMissed() const;

        std::string m_subject;
        std::string m_name;
        double m_value;
        std::string m_unit;
        std::optional<Target> m_target;
    };

    void MeasureLayer();
    /// What one full-screen layer costs at this moment: the layer measured at the start, scaled by how much longer
    /// than then a plain blended quad over the screen now takes to draw. The machine's speed drifts in spells of a
    /// few frames to a few seconds, when other work shares its cores and caches; a frame counted against a layer timed
    /// beside it compares like with like.
    double LayerMillisecondsNow();
    /// How long the plain quad takes to draw now, the least of a few drawings.
    double PaceMilliseconds();
    /// Runs a group in a fork of this process, before it has a GL context, so that the group's software GL draws with
    /// its own threads as a player's does; and takes the figures that the group reported there.
    void RunApart(void (*a_group)(Bench&));

    std::vector<Figure> m_figures;
    std::set<std::string> m_enteredScenes;
    double m_layerMilliseconds = 0;
    std::unique_ptr<Pace> m_pace;
    /// The plain quad's time when the layer was measured.
    double m_paceMilliseconds = 0;
};

// The groups, each in a file of its own.
void BenchProcess(Bench& a_bench);
void BenchHitches(Bench& a_bench);
void BenchEngine(Bench& a_bench);
void BenchFramework(Bench& a_bench);
void BenchBattle(Bench& a_bench);
void BenchMeta(Bench& a_bench);
void BenchRunner(Bench& a_bench);
void BenchTableGames(Bench& a_bench);
void BenchBoardGames(Bench& a_bench);
void BenchTicTacToe(Bench& a_bench);
void BenchCardGames(Bench& a_bench);
void BenchChipsPoker(Bench& a_bench);
