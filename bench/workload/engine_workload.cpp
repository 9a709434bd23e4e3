// The fixed engine workload: N updating objects, S sequences waiting on
// timers, D self-re-arming delayed calls and T looping scale tweens, run
// for F frames of 1/60 s. Prints one line of key=value results.
//
//   engine_workload N S D T F bench|startup
//
// Timing semantics: a wait or a delayed call is due on the first frame
// whose accumulated scaled time reaches its duration (never in the frame
// that armed it); each delayed call re-arms itself from zero when it fires,
// as the workload's timers do (the engine's own InvokeRepeating keeps its
// phase instead); a tween that completes is restarted from its completion
// callback in the same frame, so it completes every 30 frames where Godot
// holds the end value one frame longer (31).
//
// bench/workload/compare runs this beside Godot 3 (bench/workload/godot).
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/tween/Tween.h"
#include "platform/util/Events.h"
#include "platform/util/Log.h"

namespace {

using Clock = std::chrono::steady_clock;
const Clock::time_point kProcessStart = Clock::now();

struct Counters {
  long long process = 0, seq = 0, delayed = 0, tween = 0;
};

class Mover : public eng::Component {
  HB_COMPONENT(Mover)

 public:
  eng::Vec3 velocity;
  float spin = 0;
  long long* ticks = nullptr;
  void Update() override {
    const float dt = time().deltaTime();
    transform().SetLocalPosition(transform().localPosition() + velocity * dt);
    // Rotation about the parent's Y axis: pre-multiply.
    transform().SetLocalRotation(eng::Quat::AngleAxis(spin * dt * 57.2957795f, eng::Vec3::Up()) *
                                 transform().localRotation());
    ++*ticks;
  }
};

class Host : public eng::Component {
  HB_COMPONENT(Host)

 public:
  long long* counter = nullptr;
  eng::Seq Loop(double d) {
    for (;;) {
      co_await eng::Wait(d);
      ++*counter;
    }
  }
};

// A one-shot timer that counts and arms itself again when it fires.
class Timer : public eng::Component {
  HB_COMPONENT(Timer)

 public:
  float delay = 0;
  long long* counter = nullptr;
  void Arm() {
    Invoke(
        "fire",
        [this] {
          ++*counter;
          Arm();
        },
        delay);
  }
};

void StartScaleTween(eng::GameObject& target, long long* completions) {
  eng::TweenOptions opts;
  opts.ease = eng::Ease::InOutSine;
  opts.onComplete = [&target, completions] {
    ++*completions;
    target.transform().SetLocalScale(eng::Vec3::One());
    StartScaleTween(target, completions);
  };
  eng::tween::ScaleTo(target, eng::Vec3{2, 2, 2}, 0.5f, opts);
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Milliseconds since the kernel started this process (10 ms resolution).
double MsSinceExec() {
  std::ifstream stat("/proc/self/stat");
  std::string field;
  for (int i = 0; i < 22 && stat >> field; ++i) {
  }
  const double startTicks = std::atof(field.c_str());
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
  return nowMs - startTicks * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long PeakRssKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: engine_workload N S D T F bench|startup\n");
    return 2;
  }
  const long N = std::atol(argv[1]), S = std::atol(argv[2]), D = std::atol(argv[3]), T = std::atol(argv[4]);
  const long F = std::atol(argv[5]);
  const std::string mode = argv[6];
  if (N < 0 || S < 0 || D < 0 || T < 0 || F < 1 || (mode != "bench" && mode != "startup")) {
    std::fprintf(stderr, "engine_workload: bad arguments\n");
    return 2;
  }

  eng::NullEventSink events;
  eng::Log log(events);
  eng::Services services;
  services.events = &events;
  services.log = &log;
  auto world = std::make_unique<eng::World>(services);
  Counters c;

  const auto setupStart = Clock::now();
  eng::GameObject* root = world->CreateObject("Main");
  eng::GameObject* objects = world->CreateObject("Objects", &root->transform());
  for (long i = 0; i < N; ++i) {
    eng::GameObject* o = world->CreateObject("Object", &objects->transform());
    o->transform().SetLocalPosition(
        {static_cast<float>(i % 100), static_cast<float>((i / 100) % 100), static_cast<float>(i / 10000)});
    auto* m = o->AddComponent<Mover>();
    m->velocity = {0.5f + 0.1f * static_cast<float>(i % 7), 0.25f, -0.1f};
    m->spin = 0.5f + 0.1f * static_cast<float>(i % 11);
    m->ticks = &c.process;
  }
  auto* seqHost = world->CreateObject("Sequences", &root->transform())->AddComponent<Host>();
  seqHost->counter = &c.seq;
  for (long j = 0; j < S; ++j) seqHost->StartSeq(seqHost->Loop(0.05 + 0.0001 * static_cast<double>(j)));
  eng::GameObject* delayed = world->CreateObject("Delayed", &root->transform());
  for (long i = 0; i < D; ++i) {
    const double x = static_cast<double>(i + 1) * 0.6180339887498949;
    const float d = static_cast<float>(2.0 * (x - std::floor(x)));
    auto* timer = world->CreateObject("Timer", &delayed->transform())->AddComponent<Timer>();
    timer->delay = d;
    timer->counter = &c.delayed;
    timer->Arm();
  }
  eng::GameObject* tweened = world->CreateObject("Tweened", &root->transform());
  for (long k = 0; k < T; ++k) {
    eng::GameObject* t = world->CreateObject("Target", &tweened->transform());
    t->transform().SetLocalPosition({static_cast<float>(k), 0, 0});
    StartScaleTween(*t, &c.tween);
  }
  const double setupMs = Ms(Clock::now() - setupStart);

  if (mode == "startup") {
    // Quit at the start of frame 1.
    const double firstFrameMs = Ms(Clock::now() - kProcessStart);
    std::printf("cold_start_ms=%.3f first_frame_engine_ms=%.3f setup_ms=%.3f peak_rss_kb=%ld\n", MsSinceExec(),
                firstFrameMs, setupMs, PeakRssKb());
    return 0;
  }

  const auto start = Clock::now();
  for (long f = 0; f < F; ++f) world->Tick(1.0 / 60.0);
  const double wallMs = Ms(Clock::now() - start);

  double xsum = 0;
  for (eng::Transform* t : objects->transform().children()) xsum += t->localPosition().x;
  std::printf(
      "frames=%ld wall_ms=%.3f per_frame_us=%.3f counters=process:%lld,seq:%lld,delayed:%lld,tween:%lld "
      "xsum=%.1f setup_ms=%.3f peak_rss_kb=%ld process_ms=%.3f\n",
      F, wallMs, wallMs * 1000.0 / static_cast<double>(F), c.process, c.seq, c.delayed, c.tween, xsum, setupMs,
      PeakRssKb(), Ms(Clock::now() - kProcessStart));
  return 0;
}
