#include "measuring.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/engine.h"

namespace pallidora {

double ThreadCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

// The nearest rank: the smallest sample that at least `share` of them do not exceed. (Counting the rank from 0
// instead took the largest of a hundred for their 99th percentile.)
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
  return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

void Print(std::string_view name, double value) {
  fmt::print("{} {:.2f}\n", name, value);
  std::fflush(stdout);
}

void SubmitAndWait() {
  Engine::Current().Submit();
  Engine::Current().Graphics().Finish();
}

}  // namespace pallidora
