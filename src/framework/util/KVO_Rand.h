#pragma once

/// A small seedable generator, for things that must come out the same from the same seed. Every draw is one step.
class KVO_Rand {
public:
    void InitRand(int a_seed) { m_randParam = m_initParam = a_seed; }
    /// Takes a seed from the run's generator, and returns it.
    int InitRand();
    int GetInitParam() const { return m_initParam; }

    void ProgressRand();
    /// Above 0, up to and including 1.
    float GetRand();
    /// From `a_min` to `a_max` - 1. An empty or reversed range gives `a_min`.
    int GetRandRange(int a_min, int a_max);

private:
    int m_randParam = 0;
    int m_initParam = 0;
};
