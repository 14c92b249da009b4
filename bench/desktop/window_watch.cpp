// Starts a program on the current X display and measures it as a user
// meets it: the time until its first window is mapped and until that window
// first shows something (a pixel that is not black: what the user sees, not
// the map event, which comes 3 to 20 times earlier), then, once the program
// has gone quiet (it may still be loading well after its window shows), its
// CPU time over a stretch: a quiet one, or one in which a command plays the
// window as a hand would (bench/desktop/hand). Last, its peak resident memory.
// One line of key=value pairs on stdout.
//
// --settle-max S bounds each wait: for the first content and quiet, and for
// quiet again after --prepare.
//
//   window_watch [--settle-max S] [--quiet S] [--prepare CMD] [--during CMD] -- PROGRAM ARGS...
//
// CMDs run under sh with WATCH_WINDOW set to the window's id, so that
// `hand --window "$WATCH_WINDOW" ...` plays it. --prepare runs once the window
// shows something, before the wait for quiet: the taps that get a program
// past its own dialogs to the screen to be measured. The program is stopped
// (SIGTERM, then SIGKILL) once the stretch is over.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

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

// A window that goes away while it is read must not end the watch.
int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}

// Whether any pixel of a few rows across the window is not black. Rows, not
// the whole window: a poll every few milliseconds must not load the server
// the program draws through.
bool showsSomething(Display* display, Window w) {
  XWindowAttributes attr{};
  if (!XGetWindowAttributes(display, w, &attr) || attr.width <= 0 || attr.height <= 0) return false;
  for (int k = 1; k < 16; ++k) {
    XImage* row = XGetImage(display, w, 0, attr.height * k / 16, unsigned(attr.width), 1, AllPlanes, ZPixmap);
    if (!row) return false;
    bool lit = false;
    for (int x = 0; x < attr.width && !lit; ++x) lit = (XGetPixel(row, x, 0) & 0xffffff) != 0;
    XDestroyImage(row);
    if (lit) return true;
  }
  return false;
}

void stop(pid_t pid) {
  kill(pid, SIGTERM);
  for (int k = 0; k < 200 && waitpid(pid, nullptr, WNOHANG) == 0; ++k)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (waitpid(pid, nullptr, WNOHANG) == 0) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  double settleMax = 20, quiet = 10;
  const char* during = nullptr;
  const char* prepare = nullptr;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
    if (std::strcmp(argv[i], "--settle-max") == 0 && i + 1 < argc)
      settleMax = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--quiet") == 0 && i + 1 < argc)
      quiet = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--during") == 0 && i + 1 < argc)
      during = argv[++i];
    else if (std::strcmp(argv[i], "--prepare") == 0 && i + 1 < argc)
      prepare = argv[++i];
    else
      break;
  }
  if (i >= argc || std::strcmp(argv[i], "--") != 0 || i + 1 >= argc) {
    std::fprintf(stderr,
                 "usage: window_watch [--settle-max S] [--quiet S] [--prepare CMD] [--during CMD] -- PROGRAM "
                 "ARGS...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "window_watch: no X display (is DISPLAY set?)\n");
    return 1;
  }
  XSetErrorHandler(ignoreErrors);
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
  auto fail = [&](const char* what) {
    std::fprintf(stderr, "window_watch: %s %s\n", argv[i + 1], what);
    stop(pid);
    return 1;
  };

  double firstWindow = -1, firstContent = -1;
  Window window = 0;
  const int fd = ConnectionNumber(display);
  while (firstContent < 0 && secondsSince(start) < settleMax) {
    while (XPending(display)) {
      XEvent ev;
      XNextEvent(display, &ev);
      // The latest window mapped is the one watched: some programs (Tux
      // Paint) map a window, drop it and make their real one.
      if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect) {
        if (!window) firstWindow = secondsSince(start);
        window = ev.xmap.window;
      }
    }
    if (window && showsSomething(display, window)) {
      firstContent = secondsSince(start);
      break;
    }
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval tv{0, 1000};
    select(fd + 1, &fds, nullptr, nullptr, &tv);
    if (waitpid(pid, nullptr, WNOHANG) == pid) return fail("ended before it showed a window");
  }
  if (firstContent < 0) return fail(window ? "showed nothing in its window" : "showed no window");
  // Settled once half a second passes with under 2 % of a core ("quiet"), so
  // a program still loading after its first pixels is not measured while it
  // loads. One that moves by itself is never quiet: it has loaded once two
  // half-seconds in a row cost about the same, under half a core ("steady").
  // "busy" when neither came before `until`: measured anyway, and said so.
  auto settle = [&](Clock::time_point until) -> const char* {
    double last = cpuSeconds(pid), lastSpent = -1;
    while (Clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      const double now = cpuSeconds(pid);
      if (now < 0) return "busy";
      const double spent = now - last;
      if (spent < 0.01) return "quiet";
      if (lastSpent >= 0 && spent < 0.25 && std::abs(spent - lastSpent) <= 0.02 + 0.25 * lastSpent)
        return "steady";
      lastSpent = spent;
      last = now;
    }
    return "busy";
  };
  const auto settleFor =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settleMax));
  const char* how = settle(start + settleFor);
  setenv("WATCH_WINDOW", std::to_string(window).c_str(), 1);
  if (prepare) {
    // The dialogs a program shows first are only there to be tapped once it has loaded.
    if (std::system(prepare) != 0) return fail("could not be prepared");
    how = settle(Clock::now() + settleFor);
  }
  if (cpuSeconds(pid) < 0) return fail("ended while settling");
  const double settled = secondsSince(start);

  const double before = cpuSeconds(pid);
  const Clock::time_point stretchStart = Clock::now();
  int commandStatus = 0;
  if (during) {
    commandStatus = std::system(during);
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(quiet));
  }
  const double stretch = secondsSince(stretchStart);
  const double after = cpuSeconds(pid);
  const double peak = statusMegabytes(pid, "VmHWM:");
  stop(pid);
  XCloseDisplay(display);
  if (before < 0 || after < 0) return fail("ended before the measurement was over");
  if (commandStatus != 0) std::fprintf(stderr, "window_watch: the command failed (%d)\n", commandStatus);
  std::printf(
      "first_window_ms=%.0f first_content_ms=%.0f settled_s=%.1f settled=%s peak_rss_mb=%.1f cpu_s=%.3f "
      "stretch_s=%.1f\n",
      firstWindow * 1000, firstContent * 1000, settled, how, peak, after - before, stretch);
  return commandStatus == 0 ? 0 : 1;
}
