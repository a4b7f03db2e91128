/*
 * Drives the main window through its fixture. Drawing() paints and returns the recorded shapes,
 * while Click, Wheel, Enter, Move and Leave feed pointer events; each test then checks the view
 * edges, the scale fields, the corner labels, the coloured lines and the marker ovals. The canvas
 * spans columns 0 to 420 and rows 0 to 260. Three flags carry state between calls: NeueFunktion
 * makes the next paint adopt the function's plot range, BildBewegen marks the first click of a
 * pan, and GrafikHalten keeps a panned view for one paint. Most tests paint once first, so the
 * plot range is adopted before they navigate.
 */
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <functional>

#include "GraphWindowFixture.h"
#include "graph/Navigation.h"

namespace {

using graph::FilledOval;
using graph::Line;

// Picks out lines that are vertical and run from row 0 to row 260, the full canvas height, which
// is how the y axis and the gap lines are drawn.
bool IsFullHeightVertical(const Line& l) {
  return l.x1 == l.x2 && l.y1 == 0 && l.y2 == 260;
}

TEST_F(GraphWindowTest, StartFunctionInItsPlotRange) {
  // Before any paint the corner label keeps its initial text, and the fixture's function still
  // counts as new.
  EXPECT_EQ(window().KooLoT().Text(), "KooLo") << "nothing drawn yet";
  ASSERT_TRUE(window().NeueFunktion);

  // The first paint adopts the function's plot range as the view and clears NeueFunktion.
  const auto list = Drawing();

  const HauptF& w = window();
  EXPECT_EQ(View(), graph::PlotRangeOf(w.RRR));
  EXPECT_FALSE(w.NeueFunktion);
  EXPECT_EQ(w.KooLoT().Text(), "(-4.6;7.1)");
  EXPECT_EQ(w.KooRuT().Text(), "(2.6;0)");
  const double width = w.xmax - w.xmin;
  const double height = w.ymax - w.ymin;
  // deltax is x units per column and mx its inverse, columns per unit; dy keeps the whole height
  // rather than a height per row.
  EXPECT_DOUBLE_EQ(w.deltax, width / 420);
  EXPECT_DOUBLE_EQ(w.mx, 420 / width);
  EXPECT_DOUBLE_EQ(w.dy, height);

  // These invert the drawing's mapping, with column 0 at xmin and 420 at xmax, and row 0 at ymax
  // and 260 at ymin, each rounded to the nearest pixel.
  const auto column = [&](double x) { return std::lround(420 * (x - w.xmin) / width); };
  const auto row = [&](double y) { return std::lround(260 * (w.ymax - y) / height); };

  // ymin lies just below 0, so the x axis runs along the bottom row; x = 0 is inside the range.
  const auto black = LinesOf(list, graph::kLines);
  // The first black line is the x axis along row 260, across all 420 columns.
  EXPECT_EQ(black[0], (Line{0, 260, 420, 260, graph::kLines}));
  std::vector<Line> verticals;
  std::copy_if(black.begin(), black.end(), std::back_inserter(verticals), IsFullHeightVertical);
  ASSERT_EQ(verticals.size(), 2u) << "the y axis and one gap line";
  EXPECT_EQ(verticals[0].x1, column(0));
  EXPECT_EQ(verticals[1].x1, column(-4));
  EXPECT_EQ(black.back(), verticals[1]) << "gap lines follow the asymptote";

  // Nothing red touches or bridges the gap at x = -4.
  const auto curve = LinesOf(list, graph::kCurve);
  EXPECT_GE(curve.size(), 419u);
  for (const auto& l : curve) {
    // Both ends of each segment are taken in x units and shifted by 4, so the pole at x = -4
    // becomes 0. A positive product puts both ends on one side; a zero or negative one would touch
    // or bridge the gap.
    const double a = w.xmin + l.x1 * w.deltax + 4;
    const double b = w.xmin + l.x2 * w.deltax + 4;
    EXPECT_GT(a * b, 0) << ::testing::PrintToString(l);
  }

  const auto ovals = Only<FilledOval>(list);
  // There is one oval per point in KPMenge, which is indexed from 1, and the ovals come in that
  // order; KPAnzahl must agree with the count.
  ASSERT_EQ(ovals.size(), static_cast<std::size_t>(w.KPMenge.count()));
  ASSERT_EQ(w.KPAnzahl, w.KPMenge.count());
  for (int s = 1; s <= w.KPMenge.count(); ++s) {
    const double x = w.KPMenge[s];
    const FilledOval& o = ovals[s - 1];
    EXPECT_EQ(o.color, graph::kMarker);
    // Each oval's corner lies 4 pixels left of and above the point it marks; one pixel of slack
    // covers rounding.
    EXPECT_NEAR(o.x + 4, column(x), 1) << x;
    EXPECT_NEAR(o.y + 4, row(w.RRR.FWert(x)), 1) << x;
  }
}

TEST_F(GraphWindowTest, ViewWithoutTheXAxis) {
  Drawing();
  // A y range of 0.5 to 3 leaves y = 0 outside the view, so no x axis may be drawn.
  SetView({-4, 3, 0.5, 3});

  const auto black = LinesOf(Drawing(), graph::kLines);

  // A line spanning column 0 to column 420 is how the x axis is drawn.
  for (const auto& l : black) EXPECT_FALSE(l.x1 == 0 && l.x2 == 420) << "an x axis";
  EXPECT_EQ(View(), (graph::View{-4, 3, 0.5, 3})) << "a drawn view stays";
}

TEST_F(GraphWindowTest, ConstantDenominatorDrawsNoAsymptote) {
  Drawing();
  // With the constant denominator 1 there is no pole, hence no gap line to draw.
  Analysiere("x^2-1", "1");

  const auto black = LinesOf(Drawing(), graph::kLines);

  EXPECT_EQ(black.size(), 6u) << "both axes, nothing else";
}

TEST_F(GraphWindowTest, PanByTwoClicks) {
  Drawing();
  const graph::View before = View();
  // The width and height of the start view give the expected shift.
  const double w = before.xmax - before.xmin;
  const double h = before.ymax - before.ymin;

  Click(100, 100);
  EXPECT_TRUE(window().BildBewegen);
  EXPECT_EQ(View(), before) << "the first click only marks the start";

  // This click is 42 columns right of and 131 rows below the first. 42 of 420 columns are a tenth
  // of the width, and 131 rows move the view by half its height. The picture follows the pointer,
  // so the view moves left and up.
  Click(142, 231);
  EXPECT_FALSE(window().BildBewegen);
  // The pan holds its view, so the next paint does not fall back to the plot range.
  EXPECT_TRUE(window().GrafikHalten);
  const graph::View moved{before.xmin - w / 10, before.xmax - w / 10, before.ymin + h / 2,
                          before.ymax + h / 2};
  EXPECT_DOUBLE_EQ(window().xmin, moved.xmin);
  EXPECT_DOUBLE_EQ(window().xmax, moved.xmax);
  EXPECT_DOUBLE_EQ(window().ymin, moved.ymin);
  EXPECT_DOUBLE_EQ(window().ymax, moved.ymax);

  // This paint consumes the hold and keeps the panned view.
  Drawing();
  EXPECT_EQ(View(), (graph::View{window().xmin, window().xmax, window().ymin, window().ymax}));
  EXPECT_DOUBLE_EQ(window().xmin, moved.xmin) << "the drawing of the pan's run keeps the view";
  EXPECT_FALSE(window().GrafikHalten) << "held for that drawing only";
}

TEST_F(GraphWindowTest, PannedNewFunctionKeepsItsViewAfterLaterPaints) {
  Drawing();
  // Typing into the input field marks the function as new, so without the pan the next paint would
  // adopt its plot range.
  window().EingF().SetText("x^2-9");
  ASSERT_TRUE(window().NeueFunktion);
  // A pan of 42 columns to the right, made while the function is still new.
  Click(0, 0);
  Click(42, 0);
  const graph::View panned = View();

  Drawing();
  Drawing();  // the toolkit's own paints, for example when the window is uncovered
  // The panned view outlives the paint that released the hold, and the new-function flag is gone
  // as well.
  EXPECT_EQ(View(), panned);
  EXPECT_FALSE(window().NeueFunktion);
  EXPECT_FALSE(window().GrafikHalten);

  // One notch in is 120 units of wheel angle; the expected view is computed by Navigation from the
  // panned view.
  Wheel(120);
  Drawing();
  graph::View zoomed = panned;
  graph::ZoomByWheel(zoomed, 1);
  EXPECT_EQ(View(), zoomed) << "the zoom starts from the panned view";

  // The next edited function is followed again.
  Analysiere("x^2-16", "1");
  Drawing();
  EXPECT_EQ(View(), graph::PlotRangeOf(window().RRR));
}

TEST_F(GraphWindowTest, PanWhoseRunFailsStillRepaints) {
  // ShowAndPaint paints through the toolkit rather than through Drawing, and that paint adopts the
  // plot range, as asserted below.
  ShowAndPaint();
  ASSERT_FALSE(window().NeueFunktion) << "the first paint adopted the plot range";
  const graph::View before = View();
  // This is a text the pan's run refuses, as the input field's colour checked below shows.
  window().EingF().SetText("x**2");

  Click(0, 0);
  Click(42, 0);

  ASSERT_EQ(window().EingF().TextColor(), QColor(224, 80, 0)) << "the pan's run was refused";
  // The view moves even though the run failed, and the hold stays set until a paint.
  EXPECT_NE(View(), before);
  EXPECT_TRUE(window().GrafikHalten);
  // Only a paint releases the held view; the one the pan asked for is delivered now.
  QApplication::processEvents();
  EXPECT_FALSE(window().GrafikHalten);
}

TEST_F(GraphWindowTest, ZoomWithAnEditNotYetAnalysedShowsTheStoredPlotRange) {
  Drawing();
  struct Case {
    const char* why;
    const char* getippt;
    std::function<void()> zoom;
  };
  const Case cases[] = {
      {"wheel", "x^2-9", [&] { Wheel(120); }},
      {"arrow", "x^2-16", [&] { emit control<UpDownArrows>("HZoomArrows").Up(); }},
  };
  for (const auto& c : cases) {
    // A small view is set first, so that adopting the plot range shows as a change.
    SetView({-1, 1, -1, 1});
    window().EingF().SetText(c.getippt);
    ASSERT_TRUE(window().NeueFunktion) << c.why;
    c.zoom();
    Drawing();
    // Because NeueFunktion was set, the paint adopts the stored plot range and the zoom is lost.
    EXPECT_EQ(View(), graph::PlotRangeOf(window().RRR)) << c.why << ": the zoom does not show";
    EXPECT_FALSE(window().NeueFunktion) << c.why;
  }
}

TEST_F(GraphWindowTest, LeavingTheCanvasForgetsThePanStart) {
  Drawing();
  const graph::View before = View();

  Click(10, 10);
  // Leaving forgets the pan start, so the next click starts a pan instead of finishing one.
  Leave();
  Click(200, 200);

  EXPECT_EQ(View(), before);
  EXPECT_TRUE(window().BildBewegen) << "the second click started a new pan";
}

TEST_F(GraphWindowTest, WheelZoom) {
  struct Case {
    const char* why;
    int angleDelta;
    graph::View after;
  };
  // The start view is 10 wide and 22 high. One notch in moves each x edge by 10/11 and each y edge
  // by 2; 1200 units, ten notches, act as five.
  const graph::View start{-5, 5, -11, 11};
  const Case cases[] = {
      {"one notch in", 120, {-5 + 10.0 / 11, 5 - 10.0 / 11, -9, 9}},
      {"one notch out", -120, {-5 - 10.0 / 12, 5 + 10.0 / 12, -11 - 22.0 / 12, 11 + 22.0 / 12}},
      {"ten notches in are five", 1200, {-5 + 50.0 / 11, 5 - 50.0 / 11, -1, 1}},
      {"half a notch of a high-resolution wheel", 60, {-5 + 5.0 / 11, 5 - 5.0 / 11, -10, 10}},
      {"ten notches out are five",
       -1200,
       {-5 - 50.0 / 12, 5 + 50.0 / 12, -11 - 110.0 / 12, 11 + 110.0 / 12}},
  };
  Drawing();
  for (const auto& c : cases) {
    SetView(start);
    Wheel(c.angleDelta);
    // Wheel goes through the window, whose edges must match the notch arithmetic within 1e-12.
    EXPECT_NEAR(window().xmin, c.after.xmin, 1e-12) << c.why;
    EXPECT_NEAR(window().xmax, c.after.xmax, 1e-12) << c.why;
    EXPECT_NEAR(window().ymin, c.after.ymin, 1e-12) << c.why;
    EXPECT_NEAR(window().ymax, c.after.ymax, 1e-12) << c.why;
  }
}

// 180 notches in leave about 2e-16 of the height, less than the Doubles around y = -0.6 can
// hold; the view stops short of that, so zooming out brings the graph back.
TEST_F(GraphWindowTest, TheViewComesBackFromAZoomFarIn) {
  // A rational function whose first paint must draw some curve segments.
  Analysiere("x^2-4", "x+1");
  Drawing();
  const graph::View start = View();
  ASSERT_FALSE(LinesOf(Drawing(), graph::kCurve).empty());
  // Zoom 180 notches in, painting after each one; every paint must keep both extents positive.
  for (int i = 0; i < 180; ++i) {
    Wheel(120);
    Drawing();
    ASSERT_GT(window().xmax, window().xmin) << "notch " << i;
    ASSERT_GT(window().ymax, window().ymin) << "notch " << i;
  }
  int out = 0;
  // Zoom out one notch at a time, at most 400 times, until width and height both reach the
  // start's.
  while (out < 400 && (window().xmax - window().xmin < start.xmax - start.xmin ||
                       window().ymax - window().ymin < start.ymax - start.ymin)) {
    Wheel(-120);
    Drawing();
    ++out;
  }
  EXPECT_LT(out, 400) << "the view never came back";
  // The y centre returns to the start's within 1e-6, so the graph is back in view.
  EXPECT_NEAR(window().ymin + window().ymax, start.ymin + start.ymax, 1e-6);
  EXPECT_FALSE(LinesOf(Drawing(), graph::kCurve).empty()) << "the graph is drawn again";
}

TEST_F(GraphWindowTest, HorizontalZoomArrows) {
  Drawing();
  // The view is 22 wide and centred at x = 1. Up leaves 9/11 of the width, 22 to 18; Down widens
  // by 14/12, 18 to 21, about the same centre, and leaves the y range untouched.
  SetView({-10, 12, -3, 7});
  auto& arrows = control<UpDownArrows>("HZoomArrows");

  emit arrows.Up();
  EXPECT_DOUBLE_EQ(window().xmax - window().xmin, 18);
  emit arrows.Down();
  EXPECT_DOUBLE_EQ(window().xmax - window().xmin, 21);
  EXPECT_DOUBLE_EQ(window().xmin + window().xmax, 2) << "centred as before";
  EXPECT_EQ(window().ymin, -3);
  EXPECT_EQ(window().ymax, 7);
}

TEST_F(GraphWindowTest, PointerReadout) {
  Drawing();
  HauptF& w = window();
  // The readout fields and the pointer stay hidden until the pointer enters the canvas.
  const std::vector<QWidget*> readout{&w.xKoF(), &w.yKoF(), &w.xKoL(), &w.yKoL(), &w.Mauszeiger()};
  for (QWidget* c : readout) ASSERT_TRUE(c->isHidden());

  Enter();
  for (QWidget* c : readout) EXPECT_FALSE(c->isHidden()) << c->objectName().toStdString();

  struct Case {
    const char* why;
    int X, Y;
    const char* x;
    const char* y;
  };
  // After the first paint the view is the plot range, about -4.6 to 2.6 by 0 to 7.1 according to
  // the corner labels. Row 262 lies two rows under the drawing and reads below ymin.
  const Case cases[] = {
      {"top-left corner", 0, 0, "-4.6", "7.14"},
      {"bottom-right of the drawing", 420, 260, "2.6", "0"},
      {"below the drawing height", 210, 262, "-1", "-0.06"},
  };
  for (const auto& c : cases) {
    Move(c.X, c.Y);
    EXPECT_EQ(w.xKoF().Text(), c.x) << c.why;
    EXPECT_EQ(w.yKoF().Text(), c.y) << c.why;
  }

  Leave();
  // Leaving hides the readout again and empties both value fields.
  for (QWidget* c : readout) EXPECT_TRUE(c->isHidden()) << c->objectName().toStdString();
  EXPECT_EQ(w.xKoF().Text(), "");
  EXPECT_EQ(w.yKoF().Text(), "");
}

}  // namespace
