#include "measuring.h"

#include <ctime>

#include "engine/engine.h"

namespace pallidora {

double ThreadCpuMilliseconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples[std::min<size_t>(share * samples.size(), samples.size() - 1)];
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
