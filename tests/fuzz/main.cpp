// The fuzz driver: see README.md in this folder.

#include <sys/mman.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <map>

#include "fuzz/trial.h"

namespace punkta::fuzz {
namespace {

namespace fs = std::filesystem;

// A leak shows up when the process of a batch exits, so this is also how many inputs can share the
// blame for one. The count of inputs in Fuzz relies on batches starting at multiples of it past
// the first input.
constexpr long kBatchSize = 500;

/// A run that takes more processor time than this has hung. The largest that the programs accept stay below it.
constexpr int kMostSeconds = 60;

struct Options {
  long inputs = 1'000'000;
  long first = 0;
  long jobs = 1;
  std::string target;
  bool show = false;
};

/// The inputs of one target from `next` up to `end`, in memory that outlives the process that tries them.
struct Batch {
  const Target* target;
  // The worker moves next along in shared memory, so after its death the parent still reads there
  // which input was being tried.
  long next, end;
  long normal_ends = 0, findings = 0;
  double seconds = 0;
};

/// The programs see nothing but `folder`, and find no `lp`.
void MoveInto(const fs::path& folder) {
  fs::create_directories(folder);
  fs::current_path(folder);
  setenv("PATH", "/dev/null", 1);
  // Ignoring the signal makes a write beyond the file size limit fail with an error instead of
  // killing the process.
  std::signal(SIGXFSZ, SIG_IGN);
}

/// Both timers end the process; the second is for a run that blocks.
void SetWatchdog() {
  // ITIMER_PROF counts processor time, 60 seconds here, and alarm counts real time, 600. Setting
  // them anew before an input gives it the full allowance.
  const itimerval limit{.it_value = {kMostSeconds, 0}};
  setitimer(ITIMER_PROF, &limit, nullptr);
  alarm(10 * kMostSeconds);
}

void Report(Batch& batch, const std::string& finding) {
  ++batch.findings;
  std::printf("FINDING --target %s --show %ld: %s\n", batch.target->name.c_str(), batch.next, finding.c_str());
  // Flushed at once, since a worker may be killed by its next input and take buffered text with
  // it.
  std::fflush(stdout);
}

// Runs in the child. The folder is named after the process id, by which RunBatches finds and
// removes it.
[[noreturn]] void Work(Batch& batch, const fs::path& folder) {
  MoveInto(folder / std::to_string(getpid()));
  PlayingHost host;
  for (; batch.next < batch.end; ++batch.next) {
    SetWatchdog();
    const std::clock_t start = std::clock();
    const Verdict verdict = Try(MakeInput(*batch.target, batch.next), host);
    if (verdict.finding.empty()) {
      batch.normal_ends += verdict.outcome.status == 0;
    } else {
      Report(batch, verdict.finding);
    }
    const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    if (seconds > 2)
      std::printf("slow --target %s --show %ld: %.0f s\n", batch.target->name.c_str(), batch.next, seconds);
    batch.seconds += seconds;
  }
  std::exit(0);  // leaks are looked for here
}

/// Each batch has a process of its own. When that dies, another goes on with the next input.
void RunBatches(std::deque<Batch*> waiting, long jobs, const fs::path& folder) {
  std::map<pid_t, Batch*> running;
  while (!waiting.empty() || !running.empty()) {
    if (!waiting.empty() && std::ssize(running) < jobs) {
      // Text still in the buffer would be copied by fork and printed by both processes.
      std::fflush(stdout);
      const pid_t worker = fork();
      if (worker < 0) throw std::runtime_error("cannot start a process");
      if (worker == 0) Work(*waiting.front(), folder);
      running[worker] = waiting.front();
      waiting.pop_front();
      // Fills the free places before waiting for a worker to end.
      continue;
    }
    int status = 0;
    // Something is running here: either nothing waits, or running has reached jobs, which
    // ReadOptions keeps at 1 or more. The extract below therefore finds its worker.
    const pid_t worker = wait(&status);
    Batch& batch = *running.extract(worker).mapped();
    fs::remove_all(folder / std::to_string(worker));
    if (status == 0) continue;
    Report(batch, WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "a sanitizer's report");
    // Skips the input that killed the worker: a batch up to 1000 that died at 620 goes on with
    // 621, ahead of the others. The first test covers a failure on exit, when next is already at
    // end and must not pass it.
    if (batch.next < batch.end && ++batch.next < batch.end) waiting.push_front(&batch);
  }
}

/// A scenario that has fallen out of step with its program would quietly stop reaching its depths.
bool ScenariosEndNormally(const std::vector<Target>& targets, const fs::path& folder) {
  MoveInto(folder);
  PlayingHost host;
  std::map<std::string, bool> sound;
  for (const Target& target : targets) {
    for (const Scenario& scenario : target.scenarios) {
      // The same scenario serves several targets and is run once, so two different scenarios must
      // not share a name.
      if (sound.contains(scenario.name)) continue;
      const auto [outcome, finding] = Try({scenario}, host);
      if ((sound[scenario.name] = finding.empty() && outcome.status == 0 && host.script_used_up())) continue;
      std::printf("%s\nThe scenario %s does not end as it should: %s%s\n", host.transcript().c_str(),
                  scenario.name.c_str(), outcome.message.c_str(), finding.c_str());
    }
  }
  return std::ranges::all_of(sound, [](const auto& entry) { return entry.second; });
}

int Fuzz(const std::vector<Target>& targets, const Options& options, const fs::path& folder) {
  if (!ScenariosEndNormally(targets, folder)) return 1;
  long shares = 0;
  for (const Target& target : targets) shares += target.share;

  // A target's share may end in a partly filled batch and is itself rounded up, hence two spare
  // batches per target.
  const std::size_t room = (options.inputs / kBatchSize + 2 * targets.size()) * sizeof(Batch);
  void* shared = mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) throw std::runtime_error("cannot share memory");
  std::deque<Batch*> batches;
  for (const Target& target : targets) {
    // Rounds up, so that a small share still gets an input: 10 inputs with shares 1 and 2 make 4
    // and 7.
    const long end = options.first + (options.inputs * target.share + shares - 1) / shares;
    for (long next = options.first; next < end; next += kBatchSize) {
      batches.push_back(new (static_cast<Batch*>(shared) + batches.size())
                            Batch{&target, next, std::min(next + kBatchSize, end)});
    }
  }
  std::ranges::stable_sort(batches, {}, &Batch::next);  // the targets take turns
  RunBatches(batches, options.jobs, folder);

  const auto sum_up = [&](const Target* target) {
    Batch sum{};
    long inputs = 0;
    for (const Batch* batch : batches) {
      if (target != nullptr && batch->target != target) continue;
      // Recovers how far a batch got from its position alone: with first 0, a batch that began at
      // 1000 and stopped at 1230 gives 1229 % 500 + 1 = 230, and a full one gives 500 rather than
      // 0.
      inputs += (batch->next - options.first - 1) % kBatchSize + 1;
      sum.normal_ends += batch->normal_ends;
      sum.findings += batch->findings;
      sum.seconds += batch->seconds;
    }
    std::printf("%-28s %9ld %12ld %9ld %8.0f\n", target != nullptr ? target->name.c_str() : "all", inputs,
                sum.normal_ends, sum.findings, sum.seconds);
    return sum.findings;
  };
  std::printf("%-28s %9s %12s %9s %8s\n", "target", "inputs", "normal ends", "findings", "seconds");
  for (const Target& target : targets) sum_up(&target);
  return sum_up(nullptr) == 0 ? 0 : 1;
}

/// Tries one input in this process, where a debugger sees it, and leaves its folder.
int Show(const Target& target, long number, const fs::path& folder) {
  MoveInto(folder);
  const Input input = MakeInput(target, number);
  std::printf("Scenario %s in %s, with files of up to %zu bytes\n", input.scenario.name.c_str(), folder.c_str(),
              input.largest_file);
  for (const auto& [name, text] : input.parts) {
    if (text == input.scenario.parts.at(name)) continue;
    std::printf("---- %s\n", name.c_str());
    std::fwrite(text.data(), 1, text.size(), stdout);
  }
  // The input may end this process, so its description must be out before the trial.
  std::fflush(stdout);
  PlayingHost host;
  const auto [outcome, finding] = Try(input, host);
  std::printf("\n---- transcript\n%s\n---- status %d %s\n%s\n", host.transcript().c_str(), outcome.status,
              outcome.message.c_str(), finding.c_str());
  return finding.empty() ? 0 : 1;
}

Options ReadOptions(const std::vector<std::string>& arguments) {
  Options options;
  // --first and --show store into the same field, so the later of the two wins.
  const std::map<std::string, long*> numbers{{"--inputs", &options.inputs},
                                             {"--first", &options.first},
                                             {"--show", &options.first},
                                             {"--jobs", &options.jobs}};
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    const std::string& name = arguments[i];
    if (i + 1 == arguments.size() || (name != "--target" && !numbers.contains(name))) {
      throw std::runtime_error("usage: fuzz [--inputs N] [--first N] [--jobs N] [--target NAME [--show N]]");
    }
    if (name == "--target") {
      options.target = arguments[i + 1];
    } else {
      *numbers.at(name) = std::max(name == "--jobs" ? 1L : 0L, std::stol(arguments[i + 1]));
    }
    options.show |= name == "--show";
  }
  return options;
}

int Main(const Options& options) {
  std::vector<Target> targets = Targets();
  std::erase_if(targets,
                [&](const Target& target) { return !options.target.empty() && target.name != options.target; });
  if (targets.empty()) throw std::runtime_error("there is no target " + options.target);

  // /dev/shm keeps the files in memory. mkdtemp replaces the six X in place, so the name must be a
  // string that can be written to.
  std::string folder = (access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path()) / "punkta-fuzz-XXXXXX";
  if (mkdtemp(folder.data()) == nullptr) throw std::runtime_error("cannot create " + folder);
  if (options.show) return Show(targets.front(), options.first, folder);
  const int status = Fuzz(targets, options, folder);
  fs::remove_all(folder);
  return status;
}

}  // namespace
}  // namespace punkta::fuzz

/// Freed memory is held back for a few runs only: with the usual 256 MB most of the time goes into page faults.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16:malloc_context_size=5"; }

int main(int argc, char** argv) {
  try {
    return punkta::fuzz::Main(punkta::fuzz::ReadOptions({argv + 1, argv + argc}));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    // Status 1 is left for findings and unsound scenarios; 2 says that the run itself failed.
    return 2;
  }
}
