/*
 * Checks the view arithmetic in graph::Navigation apart from any window. It covers Pan by two
 * pointer positions, ZoomByWheel by a number of notches, the horizontal zoom steps, IsUsable, and
 * the texts of the pointer readout. Each case copies a start View, applies one step and compares
 * the edges: within 1e-12 through ExpectView, or exactly where a step must leave the view as it
 * was. The cases cover plain steps, refusals where a result would overflow, and the floor on how
 * many Doubles an axis keeps between its edges, which lets a view zoomed far in come back out.
 */
#include "graph/Navigation.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>

#include "CoreTest.h"

namespace {

using graph::View;

using NavigationTest = CoreTest;

// Uses an absolute tolerance of 1e-12 on each edge, which absorbs the rounding of fractions such
// as 10/11 in the expected views.
void ExpectView(const View& got, const View& want, const char* why) {
  EXPECT_NEAR(got.xmin, want.xmin, 1e-12) << why;
  EXPECT_NEAR(got.xmax, want.xmax, 1e-12) << why;
  EXPECT_NEAR(got.ymin, want.ymin, 1e-12) << why;
  EXPECT_NEAR(got.ymax, want.ymax, 1e-12) << why;
}

TEST_F(NavigationTest, PanByTwoClicks) {
  struct Case {
    const char* why;
    int oldx, oldy, x, y;
    View after;
  };
  // A view 10 wide and 2 high: 42 columns are one tenth of the width, 131 rows half the height.
  const View start{-5, 5, -1, 1};
  // In the second case, column 100 to 142 is 42 columns, one tenth of a width of 10, so both x
  // edges drop by 1, giving -6 to 4. The last case moves 42 columns left and 131 rows up, so the
  // view goes right by 1 and down by 1.
  const Case cases[] = {
      {"same point does not move", 100, 100, 100, 100, start},
      {"picture follows the pointer right, so the view moves left",
       100,
       50,
       142,
       50,
       {-6, 4, -1, 1}},
      {"131 rows down moves the view up by half its height", 10, 0, 10, 131, {-5, 5, 0, 2}},
      {"up and left at once", 200, 200, 158, 69, {-4, 6, -2, 0}},
  };
  for (const auto& c : cases) {
    View v = start;
    graph::Pan(v, c.oldx, c.oldy, c.x, c.y);
    ExpectView(v, c.after, c.why);
  }
}

TEST_F(NavigationTest, PanThatWouldOverflowKeepsTheView) {
  const View start{-5e307, 1.7e308, -1, 1};
  View v = start;
  // Moving the pointer 420 columns left shifts the view right by its whole width, past the largest
  // Double, so Pan keeps the start.
  graph::Pan(v, 0, 0, -420, 0);
  EXPECT_EQ(v, start);
}

TEST_F(NavigationTest, WheelZoom) {
  struct Case {
    const char* why;
    double notches;
    View after;
  };
  // 10 wide and 22 high: one notch in moves each edge by 10/11 and 2; one notch out by 10/12
  // and 22/12.
  const View start{-5, 5, -11, 11};
  // Ten notches are capped at five, so 10 and -10 match five single-notch amounts, 5 × 10/11 in
  // and 5 × 10/12 out. A zero or NaN turn changes nothing.
  const Case cases[] = {
      {"one notch in", 1, {-5 + 10.0 / 11, 5 - 10.0 / 11, -9, 9}},
      {"one notch out", -1, {-5 - 10.0 / 12, 5 + 10.0 / 12, -11 - 22.0 / 12, 11 + 22.0 / 12}},
      {"ten notches in are capped at five", 10, {-5 + 50.0 / 11, 5 - 50.0 / 11, -1, 1}},
      {"ten notches out are capped at five",
       -10,
       {-5 - 50.0 / 12, 5 + 50.0 / 12, -11 - 110.0 / 12, 11 + 110.0 / 12}},
      {"half a notch of a high-resolution wheel", 0.5, {-5 + 5.0 / 11, 5 - 5.0 / 11, -10, 10}},
      {"no turn leaves the view", 0, start},
      {"a turn that is not a number leaves the view", std::nan(""), start},
  };
  for (const auto& c : cases) {
    View v = start;
    graph::ZoomByWheel(v, c.notches);
    ExpectView(v, c.after, c.why);
  }
}

TEST_F(NavigationTest, ZoomIntoAnUnusableViewIsRefused) {
  struct Case {
    const char* why;
    View start;
    double notches;
  };
  // Each start lies near a limit and five notches would carry it past. ZoomByWheel then leaves all
  // four edges as they were instead of storing an unusable view.
  const Case cases[] = {
      {"out until the width overflows", {-5e307, 5e307, -1, 1}, -5},
      {"in until the scale overflows", {0, 1e-305, -1, 1}, 5},
      {"in until the height scale overflows", {-1, 1, 0, 1e-305}, 5},
  };
  for (const auto& c : cases) {
    View v = c.start;
    graph::ZoomByWheel(v, c.notches);
    EXPECT_EQ(v, c.start) << c.why;
  }
}

// Far enough in, the edges of an axis would become neighbouring Doubles or one and the same, and
// no zoom out could widen an extent of 0 again. Every step keeps a positive width and height with
// many Doubles between the edges, and zooming out brings the view back about its centre.
TEST_F(NavigationTest, ZoomingFarInAndBackOutRecoversTheView) {
  struct Case {
    const char* why;
    View start;
  };
  const Case cases[] = {
      {"about the origin", {-5, 5, -4, 4}},
      {"near 0", {-4.999, 5.001, -3.999, 4.001}},
      {"y about -0.6, as for x^2-4 over x+1", {-5, 5, -4.6, 3.4}},
      {"about 0.6", {-4.4, 5.6, -3.4, 4.6}},
      {"about 1000", {995, 1005, -1004, -996}},
      {"about 1e8", {1e8 - 5, 1e8 + 5, -1e8 - 4, -1e8 + 4}},
  };
  struct Zoom {
    const char* how;
    void (*in)(View&);
    void (*out)(View&);
  };
  const Zoom zooms[] = {
      {"wheel", [](View& v) { graph::ZoomByWheel(v, 1); },
       [](View& v) { graph::ZoomByWheel(v, -1); }},
      {"five notches at once", [](View& v) { graph::ZoomByWheel(v, 5); },
       [](View& v) { graph::ZoomByWheel(v, -5); }},
      {"H-Zoom arrows", graph::ZoomInHorizontally, graph::ZoomOutHorizontally},
  };
  // Divides the width by the spacing of Doubles at the larger edge magnitude, a lower bound on the
  // representable values between the edges.
  const auto doublesBetween = [](double lo, double hi) {
    const double m = std::max(std::abs(lo), std::abs(hi));
    return (hi - lo) / (std::nextafter(m, INFINITY) - m);
  };
  for (const auto& z : zooms) {
    for (const auto& c : cases) {
      const std::string why = std::string(z.how) + ", " + c.why;
      const double w0 = c.start.xmax - c.start.xmin;
      const double h0 = c.start.ymax - c.start.ymin;
      View v = c.start;
      // 5000 steps in are far more than the zoom allows, so this checks that each step stops at a
      // usable view instead of collapsing an axis.
      for (int i = 0; i < 5000; ++i) {
        z.in(v);
        ASSERT_TRUE(graph::IsUsable(v)) << why << ", step in " << i;
      }
      // Near 0 the Doubles are dense and the scales' overflow stops the zoom first.
      EXPECT_GE(doublesBetween(v.xmin, v.xmax), 1000) << why;
      EXPECT_GE(doublesBetween(v.ymin, v.ymax), 1000) << why;
      int out = 0;
      // Zoom out, at most 6000 steps, until both extents are back to the start's.
      while (out < 6000 && (v.xmax - v.xmin < w0 || v.ymax - v.ymin < h0)) {
        z.out(v);
        ++out;
        ASSERT_TRUE(graph::IsUsable(v)) << why << ", step out " << out;
      }
      EXPECT_LT(out, 6000) << why << ": the view never came back";
      // The centres must come back within a thousandth of the start's extents.
      EXPECT_NEAR(std::midpoint(v.xmin, v.xmax), std::midpoint(c.start.xmin, c.start.xmax),
                  1e-3 * w0)
          << why;
      EXPECT_NEAR(std::midpoint(v.ymin, v.ymax), std::midpoint(c.start.ymin, c.start.ymax),
                  1e-3 * h0)
          << why;
    }
  }
}

// A step in that would leave an axis narrower than 4096 units in the last place of its edges
// leaves the view as it was; the wheel stops both axes together. A step out still widens it.
TEST_F(NavigationTest, AStepInStopsShortOfTooFewDoubles) {
  // The spacing of Doubles at 1000, the unit the cases count in.
  const double ulp = std::nextafter(1000.0, INFINITY) - 1000;
  struct Case {
    const char* why;
    View start;
    void (*step)(View&);
    bool stops;
  };
  // An axis 5000 units wide would keep 5000 × 9/11, about 4091, after one notch in. That is under
  // the floor of 4096, so the step is refused, while 5500 units keep 4500 and pass. Half a notch
  // leaves about 4545. The wheel refuses when either axis would fall short; ZoomInHorizontally
  // checks only x.
  const Case cases[] = {
      {"wheel, x keeps 5500 units",
       {1000 - 2750 * ulp, 1000 + 2750 * ulp, -5, 5},
       [](View& v) { graph::ZoomByWheel(v, 1); },
       false},
      {"wheel, x would keep 4091 units",
       {1000 - 2500 * ulp, 1000 + 2500 * ulp, -5, 5},
       [](View& v) { graph::ZoomByWheel(v, 1); },
       true},
      {"wheel, y would keep 4091 units",
       {-5, 5, 1000 - 2500 * ulp, 1000 + 2500 * ulp},
       [](View& v) { graph::ZoomByWheel(v, 1); },
       true},
      {"half a notch is the finer step",
       {1000 - 2500 * ulp, 1000 + 2500 * ulp, -5, 5},
       [](View& v) { graph::ZoomByWheel(v, 0.5); },
       false},
      {"H-Zoom, x would keep 4091 units",
       {1000 - 2500 * ulp, 1000 + 2500 * ulp, -5, 5},
       graph::ZoomInHorizontally,
       true},
      {"H-Zoom leaves a narrow y alone",
       {-5, 5, 1000 - 2500 * ulp, 1000 + 2500 * ulp},
       graph::ZoomInHorizontally,
       false},
  };
  for (const auto& c : cases) {
    View v = c.start;
    c.step(v);
    if (c.stops) {
      EXPECT_EQ(v, c.start) << c.why;
    } else {
      EXPECT_NE(v, c.start) << c.why;
    }
    const double w = v.xmax - v.xmin;
    const double h = v.ymax - v.ymin;
    // Whatever the step did, one notch out widens both axes by 14/12 within 4 units.
    graph::ZoomByWheel(v, -1);
    EXPECT_NEAR(v.xmax - v.xmin, w * 14 / 12, 4 * ulp) << c.why;
    EXPECT_NEAR(v.ymax - v.ymin, h * 14 / 12, 4 * ulp) << c.why;
  }
}

TEST_F(NavigationTest, HorizontalZoomArrowsKeepTheCentreAndTheYRange) {
  struct Case {
    const char* why;
    void (*steps)(View&);
    double width;
  };
  // Starting 22 wide: up gives 18, down gives 22 × 14/12, and up then down gives 18 × 14/12 = 21.
  const Case cases[] = {
      {"up leaves 9/11", [](View& v) { graph::ZoomInHorizontally(v); }, 22 * 9.0 / 11},
      {"down gives 14/12", [](View& v) { graph::ZoomOutHorizontally(v); }, 22 * 14.0 / 12},
      {"up then down is not a round trip: 21/22",
       [](View& v) {
         graph::ZoomInHorizontally(v);
         graph::ZoomOutHorizontally(v);
       },
       21},
  };
  for (const auto& c : cases) {
    View v{-10, 12, -3, 7};
    c.steps(v);
    EXPECT_DOUBLE_EQ(v.xmax - v.xmin, c.width) << c.why;
    // The centre stays at (-10 + 12) / 2 = 1.
    EXPECT_DOUBLE_EQ((v.xmin + v.xmax) / 2, 1) << c.why;
    EXPECT_EQ(v.ymin, -3) << c.why;
    EXPECT_EQ(v.ymax, 7) << c.why;
  }
}

TEST_F(NavigationTest, HorizontalZoomIntoAnUnusableViewIsRefused) {
  // 420 columns over less than about 2.3e-306 x units would overflow the columns per unit.
  const View tiny{0, 2.5e-306, -1, 1};
  View v = tiny;
  graph::ZoomInHorizontally(v);
  EXPECT_EQ(v, tiny);

  // This view is 16e307 wide; widening by 14/12 would pass the largest Double, so the step is
  // refused.
  const View huge{-8e307, 8e307, -1, 1};
  v = huge;
  graph::ZoomOutHorizontally(v);
  EXPECT_EQ(v, huge);
}

TEST_F(NavigationTest, PointerReadout) {
  struct Case {
    const char* why;
    int X, Y;
    const char* x;
    const char* y;
  };
  // The view -6.3 .. 7.35 by -2 .. 4.5 as the last drawing scaled it.
  const double xmin = -6.3, deltax = 13.65 / 420, ymin = -2, dy = 6.5;
  // Column 100 reads -6.3 + 100 × 13.65/420 = -3.05. Row 77 reads 4.5 - 77 × 6.5/260 = 2.575,
  // shown as 2.58. Row 262 reads 4.5 - 6.55 = -2.05.
  const Case cases[] = {
      {"top-left corner reads xmin and ymax", 0, 0, "-6.3", "4.5"},
      {"bottom-right of the drawing reads xmax and ymin", 420, 260, "7.35", "-2"},
      {"two decimals", 100, 77, "-3.05", "2.58"},
      {"the two rows below the drawing read below ymin", 0, 262, "-6.3", "-2.05"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(graph::xKoText(xmin, deltax, c.X), c.x) << c.why;
    EXPECT_EQ(graph::yKoText(ymin, dy, c.Y), c.y) << c.why;
  }
}

}  // namespace
