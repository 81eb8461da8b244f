#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace pallidora {

constexpr int kUsualCreatures = 300;

// Wall-clock time since it was made.
class Stopwatch {
 public:
  double Milliseconds() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }

 private:
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};

double Milliseconds(const auto& work) {
  const Stopwatch stopwatch;
  work();
  return stopwatch.Milliseconds();
}

// What this thread has computed so far. Unlike the wall clock, it stands still while other programs have the processor.
double ThreadCpuMilliseconds();

// The sample at rank ⌈share × count⌉ from the smallest, for a share from 0 to 1.
double Percentile(std::vector<double> samples, double share);

double Median(int runs, const auto& measure) {
  std::vector<double> samples;
  for (int i = 0; i < runs; ++i) samples.push_back(measure());
  return Percentile(std::move(samples), 0.5);
}

void Print(std::string_view name, double value);

// Hands the draw lists to the renderer and waits until the picture is there.
void SubmitAndWait();

}  // namespace pallidora
