#pragma once
// The benchmarks' one timing rule: the median over samples of the mean time of one call within
// a sample, in microseconds, after one warm-up sample (caches, one-time set-up).
#include <algorithm>
#include <chrono>
#include <vector>

template <typename Call> double MedianMicroseconds(int samples, int callsPerSample, Call&& call) {
    using SteadyClock = std::chrono::steady_clock;
    std::vector<double> means;
    means.reserve(static_cast<size_t>(samples));
    for (int i = 0; i < callsPerSample; ++i) {
        call();
    }
    for (int sample = 0; sample < samples; ++sample) {
        const auto start = SteadyClock::now();
        for (int i = 0; i < callsPerSample; ++i) {
            call();
        }
        const std::chrono::duration<double, std::micro> elapsed = SteadyClock::now() - start;
        means.push_back(elapsed.count() / callsPerSample);
    }
    std::nth_element(means.begin(), means.begin() + static_cast<long>(means.size() / 2),
                     means.end());
    return means[means.size() / 2];
}
