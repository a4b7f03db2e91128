#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

#include "OpenedWindowTest.h"
#include "WindowTest.h"

namespace {

using ScreenshotTest = WindowTest;

QImage Render(HauptF& window) {
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return {};
  return window.grab().toImage();
}

void Save(const QImage& image, const QString& path) {
  ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
  EXPECT_TRUE(image.save(path)) << path.toStdString();
}

// Renders the whole window, menu bar included, as it looks before its open event, for a look at
// what is clipped or misplaced.
TEST_F(ScreenshotTest, WritesTheWindowAsPng) {
  const QImage image = Render(window());
  EXPECT_EQ(image.width(), 1012);
  EXPECT_GT(image.height(), 780) << "the menu bar lies above the content area";
  Save(image, QStringLiteral(VARELTO_SCREENSHOT_PATH));
}

// The same with the controls shown that start hidden (the asymptote caption, the pointer
// readout, "Kürzreport"), which overlap their neighbours once they appear.
TEST_F(ScreenshotTest, WritesTheWindowWithEveryControlShown) {
  for (QWidget* c : window().Controls()) c->show();
  window().xKoF().SetText("-12.34");
  window().yKoF().SetText("56.78");
  const QString path = QFileInfo(QStringLiteral(VARELTO_SCREENSHOT_PATH)).path();
  Save(Render(window()), path + QStringLiteral("/window-all-shown.png"));
}

// The README's picture: one function with a double zero, a removable gap, a pole, a rest without
// real zeros, an oblique asymptote, eight critical points, the extra x column and an integral, at
// two decimals, with the pointer over the graph. VARELTO_PICTURE names the file that
// scripts/screenshot.sh asks for; without it the picture goes beside the other screenshots.
using PictureTest = OpenedWindowTest;

TEST_F(PictureTest, WritesTheWindowWithAFunctionAnalysed) {
  window().StellenWahlB().SetText("    2 Dezimalen");
  window().xXF().SetText("5");
  Analysiere("(x-1)(x+1)^2(x-3)(x-4)", "(x-1)(x+2)(x^2+1)");
  window().vonF().SetText("0");
  window().bisF().SetText("2,5");
  Druecke("IntegralB");
  ASSERT_EQ(window().AusgF2().Text(), "-1  ,  3  ,  4");
  ASSERT_FALSE(window().IntegralF().Text().empty());
  ASSERT_FALSE(window().y1XF().Text().empty());
  ASSERT_FALSE(window().KuerzReportB().isHidden());

  // One wheel step out shows both branches beside the pole; the readout maps pixels with the
  // scales of the last drawing.
  ASSERT_FALSE(Render(window()).isNull());
  window().GraphCanvas_MouseWheel(window().GraphCanvas(), 210, 130, 0, -1);
  ASSERT_FALSE(Render(window()).isNull());
  window().GraphCanvas_MouseEnter(window().GraphCanvas());
  window().GraphCanvas_MouseMove(window().GraphCanvas(), 330, 60);

  const QString path = qEnvironmentVariableIsSet("VARELTO_PICTURE")
                           ? qEnvironmentVariable("VARELTO_PICTURE")
                           : QFileInfo(QStringLiteral(VARELTO_SCREENSHOT_PATH)).path() +
                                 QStringLiteral("/analysed.png");
  Save(Render(window()), path);
}

}  // namespace
