#pragma once
// Uniformly distributed single-precision numbers in [0, 1). The control never seeds it: it
// draws from the process's generator unless a host asks for a repeatable sequence.
#include <QRandomGenerator>
#include <optional>

class UniformSource {
public:
    float Next();
    // From now on the sequence that seed gives, the same on every run.
    void Seed(quint32 seed) { own_.emplace(seed); }

private:
    std::optional<QRandomGenerator> own_;
};
