// The one hand that plays every program in the desktop benchmarks: it moves
// the X pointer over a window at exactly the rate it is given (60 moves a
// second unless told), pressing and lifting the button along strokes, through
// the XTest calls a tool such as xdotool makes, from one process. Each move
// has its own deadline on the hand's clock (start + k / rate), so a late move
// is followed by the next one on time rather than by a drift, and a busy
// machine changes when a move is made by a little, never how many there are.
// Last it prints what it did: the moves and presses it made, their actual
// rate, how many were over half a period late, and the most any one was.
//
//   hand --window ID [--rate HZ] [--seconds S] [--glide N] [--segment N] [--hold N]
//        [--pixels] STROKE...
//
// A STROKE is "x,y x,y ...": points in fractions of the window's width and
// height (0,0 its top-left corner, 1,1 its bottom-right), so one path fits
// every window size. The hand glides to a stroke's first point unpressed
// over --glide moves (10), presses, moves to each next point over --segment
// moves (10) and lifts at the last; a stroke of one point is a tap held for
// --hold moves (3). The strokes repeat until the time is over; a stroke under
// way then is finished, lifted, so that no button stays down.
// Shorthands for strokes: "circle:CX,CY,R,N" (a circle of radius R, in
// fractions of the window's height, of N points) and "zigzag:X0,Y0,X1,Y1,ROWS"
// (back and forth across the rectangle, ROWS rows from top to bottom).
// With --pixels every number is in pixels from the window's top-left corner
// instead (R too), for the same strokes on windows of different sizes.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Point {
  double x, y;
};

using Stroke = std::vector<Point>;

bool parseNumbers(const char* text, std::vector<double>& out) {
  while (*text) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    if (end == text) return false;
    out.push_back(v);
    text = end;
    if (*text == ',') ++text;
  }
  return true;
}

// One stroke from its text, or an empty one when the text is not one.
Stroke parseStroke(const char* text, double aspect) {
  Stroke stroke;
  std::vector<double> v;
  if (std::strncmp(text, "circle:", 7) == 0) {
    if (!parseNumbers(text + 7, v) || v.size() != 4 || v[3] < 3) return {};
    const int n = int(v[3]);
    const double pi = std::acos(-1.0);
    // R is a fraction of the height, so the circle stays round in a wide window.
    for (int k = 0; k <= n; ++k)
      stroke.push_back(
          {v[0] + v[2] / aspect * std::cos(2 * pi * k / n), v[1] + v[2] * std::sin(2 * pi * k / n)});
    return stroke;
  }
  if (std::strncmp(text, "zigzag:", 7) == 0) {
    if (!parseNumbers(text + 7, v) || v.size() != 5 || v[4] < 1) return {};
    const int rows = int(v[4]);
    for (int r = 0; r <= rows; ++r) {
      const double y = v[1] + (v[3] - v[1]) * r / rows;
      stroke.push_back({r % 2 ? v[2] : v[0], y});
      stroke.push_back({r % 2 ? v[0] : v[2], y});
    }
    return stroke;
  }
  for (const char* p = text; *p;) {
    while (*p == ' ') ++p;
    if (!*p) break;
    char* end = nullptr;
    const double x = std::strtod(p, &end);
    if (end == p || *end != ',') return {};
    p = end + 1;
    const double y = std::strtod(p, &end);
    if (end == p) return {};
    p = end;
    stroke.push_back({x, y});
  }
  return stroke;
}

double now() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void sleepUntil(double when) {
  timespec t{};
  t.tv_sec = time_t(when);
  t.tv_nsec = long((when - double(t.tv_sec)) * 1e9);
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &t, nullptr) != 0) {
  }
}

// A window that goes away mid-run must not end the hand with a trace.
int ignoreErrors(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  Window window = 0;
  double rate = 60, seconds = 10;
  int glide = 10, segment = 10, hold = 3;
  bool pixels = false;
  std::vector<const char*> strokeTexts;
  for (int i = 1; i < argc; ++i) {
    const bool more = i + 1 < argc;
    if (std::strcmp(argv[i], "--window") == 0 && more)
      window = Window(std::strtoul(argv[++i], nullptr, 0));
    else if (std::strcmp(argv[i], "--rate") == 0 && more)
      rate = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--seconds") == 0 && more)
      seconds = std::atof(argv[++i]);
    else if (std::strcmp(argv[i], "--glide") == 0 && more)
      glide = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--segment") == 0 && more)
      segment = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--hold") == 0 && more)
      hold = std::atoi(argv[++i]);
    else if (std::strcmp(argv[i], "--pixels") == 0)
      pixels = true;
    else if (argv[i][0] == '-' && argv[i][1] == '-')
      strokeTexts.clear(), i = argc;  // an unknown flag: the usage below
    else
      strokeTexts.push_back(argv[i]);
  }
  if (!window || rate <= 0 || seconds <= 0 || glide < 1 || segment < 1 || hold < 1 || strokeTexts.empty()) {
    std::fprintf(stderr,
                 "usage: hand --window ID [--rate HZ] [--seconds S] [--glide N] [--segment N] [--hold N] "
                 "[--pixels] STROKE...\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "hand: no X display (is DISPLAY set?)\n");
    return 1;
  }
  int eventBase = 0, errorBase = 0, major = 0, minor = 0;
  if (!XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor)) {
    std::fprintf(stderr, "hand: the X server has no XTest extension\n");
    return 1;
  }
  XSetErrorHandler(ignoreErrors);
  XWindowAttributes attr{};
  if (!XGetWindowAttributes(display, window, &attr) || attr.width <= 0 || attr.height <= 0) {
    std::fprintf(stderr, "hand: no window 0x%lx\n", window);
    return 1;
  }
  // Where the window's corner is on the screen: XTest moves in screen pixels.
  int left = 0, top = 0;
  Window child = 0;
  XTranslateCoordinates(display, window, attr.root, 0, 0, &left, &top, &child);
  const int screen = XScreenNumberOfScreen(attr.screen);

  std::vector<Stroke> strokes;
  for (const char* text : strokeTexts) {
    strokes.push_back(parseStroke(text, pixels ? 1.0 : double(attr.width) / attr.height));
    if (strokes.back().empty()) {
      std::fprintf(stderr, "hand: not a stroke: %s\n", text);
      return 2;
    }
    if (pixels)
      for (Point& p : strokes.back()) p = {p.x / (attr.width - 1), p.y / (attr.height - 1)};
  }

  // The whole run as a list of moves, each a point and whether the button is
  // down after it, so that the timed loop below does nothing but keep time.
  struct Move {
    int x, y;
    bool down;
  };
  const long planned = std::lround(rate * seconds);
  std::vector<Move> moves;
  Point at{0.5, 0.5};
  auto travel = [&](Point to, int steps, bool down) {
    for (int k = 1; k <= steps; ++k) {
      const double f = double(k) / steps;
      moves.push_back({left + int(std::lround((at.x + (to.x - at.x) * f) * (attr.width - 1))),
                       top + int(std::lround((at.y + (to.y - at.y) * f) * (attr.height - 1))), down});
    }
    at = to;
  };
  for (size_t s = 0; long(moves.size()) < planned; s = (s + 1) % strokes.size()) {
    const Stroke& stroke = strokes[s];
    travel(stroke[0], glide, false);
    moves.back().down = true;
    if (stroke.size() == 1) travel(stroke[0], hold, true);
    for (size_t p = 1; p < stroke.size(); ++p) travel(stroke[p], segment, true);
    moves.back().down = false;
  }

  const double start = now();
  double latest = 0, lastMove = start;
  long made = 0, presses = 0, late = 0;
  bool down = false;
  for (const Move& m : moves) {
    const double deadline = start + double(made) / rate;
    // Past the time asked for, only the stroke under way is finished.
    if (made >= planned && !down) break;
    sleepUntil(deadline);
    const double lateness = now() - deadline;
    if (lateness > latest) latest = lateness;
    if (lateness > 0.5 / rate) ++late;
    XTestFakeMotionEvent(display, screen, m.x, m.y, CurrentTime);
    if (m.down != down) {
      XTestFakeButtonEvent(display, 1, m.down ? True : False, CurrentTime);
      presses += m.down ? 1 : 0;
      down = m.down;
    }
    XFlush(display);
    lastMove = now();
    ++made;
  }
  XCloseDisplay(display);
  // The rate between the first move and the last, as a stopwatch would see it.
  const double elapsed = lastMove - start;
  std::printf(
      "hand_moves=%ld hand_presses=%ld hand_seconds=%.2f hand_rate=%.2f hand_late=%ld "
      "hand_max_late_ms=%.1f\n",
      made, presses, elapsed, elapsed > 0 ? double(made - 1) / elapsed : 0.0, late, latest * 1000);
  return 0;
}
