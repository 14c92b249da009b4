// Starts a program on the current X display and measures it as a user
// meets it: the time until its first window is mapped, its CPU time in the
// first 10 s, its CPU time over a quiet stretch after it has settled, and
// its peak resident memory. One line of key=value pairs on stdout.
//
//   window_watch [--settle S] [--quiet S] -- PROGRAM ARGS...
//
// The program is stopped (SIGTERM, then SIGKILL) once the quiet stretch is over.
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// User plus system CPU seconds of every thread of `pid`; negative once it is gone.
double cpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(in, line)) return -1;
  // Fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream rest(line.substr(line.rfind(')') + 2));
  std::string field;
  unsigned long long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stoull(field);
    if (i == 15) stime = std::stoull(field);
  }
  return double(utime + stime) / double(sysconf(_SC_CLK_TCK));
}

// A line of /proc/PID/status in megabytes (VmHWM: peak resident memory).
double statusMegabytes(pid_t pid, const char* key) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key) + 1) / 1024.0;
  return -1;
}

void sleepUntil(Clock::time_point start, double seconds) {
  std::this_thread::sleep_until(
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds)));
}

}  // namespace

int main(int argc, char** argv) {
  double settle = 5, quiet = 10;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc)
      settle = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--quiet") == 0 && i + 1 < argc)
      quiet = std::atof(argv[++i]);
    else
      break;
  }
  if (i >= argc || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc) {
    std::fprintf(stderr, "usage: window_watch [--settle S] [--quiet S] -- PROGRAM ARGS...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_watch: no X display (is DISPLAY set?)\n");
    return 1;
  }
  // Every window mapped straight onto the root is a top-level window.
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);

  const Clock::time_point start = Clock::now();
  const pid_t pid = fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    close(ConnectionNumber(display));
    execvp(argv[i + 1], argv + i + 1);
    std::fprintf(stderr, "window_watch: cannot start %s\n", argv[i + 1]);
    _exit(127);
  }

  double firstWindow = -1;
  const int fd = ConnectionNumber(display);
  while (firstWindow < 0 && secondsSince(start) < settle) {
    while (XPending(display)) {
      XEvent ev;
      XNextEvent(display, &ev);
      if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect && firstWindow < 0)
        firstWindow = secondsSince(start);
    }
    if (firstWindow >= 0) break;
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval tv{0, 2000};
    select(fd + 1, &fds, nullptr, nullptr, &tv);
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      std::fprintf(stderr, "window_watch: %s ended before it showed a window\n", argv[i + 1]);
      return 1;
    }
  }

  // CPU time at the end of the settling, of the quiet stretch and of the
  // first 10 s, read in the order they come.
  struct Sample {
    double at;
    double cpu = -1;
  };
  Sample samples[3] = {{settle}, {settle + quiet}, {10}};
  Sample* order[3] = {&samples[0], &samples[1], &samples[2]};
  std::sort(order, order + 3, [](const Sample* a, const Sample* b) { return a->at < b->at; });
  for (Sample* s : order) {
    sleepUntil(start, s->at);
    s->cpu = cpuSeconds(pid);
  }
  const double before = samples[0].cpu, after = samples[1].cpu, firstTen = samples[2].cpu;
  const double peak = statusMegabytes(pid, "VmHWM:");
  kill(pid, SIGTERM);
  for (int k = 0; k < 200 && waitpid(pid, nullptr, WNOHANG) == 0; ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (waitpid(pid, nullptr, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  XCloseDisplay(display);
  if (before < 0 || after < 0) {
    std::fprintf(stderr, "window_watch: %s ended before the measurement was over\n", argv[i + 1]);
    return 1;
  }
  std::printf("first_window_ms=%.0f peak_rss_mb=%.1f cpu_first10_s=%.2f cpu_quiet_s=%.3f quiet_s=%.0f\n",
              firstWindow * 1000, peak, firstTen, after - before, quiet);
  return 0;
}
