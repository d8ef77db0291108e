/*
 * Tests for TFormResizer. InitializeResizing records the bounds of the form's named child controls
 * and the form's size. ResizeAll then sets each recorded control to its recorded bounds times the
 * ratio of new size to recorded size. Before recording, or with a recorded size of zero, resizing
 * moves nothing. The Form helper builds one 200 by 100 form with a button, a label and a panel
 * holding a button.
 */
#include "designer/form_resizer.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "tests/platform/qt/widget_test_app.h"

namespace tarnholt {
namespace {

using testing::WidgetTestApp;

// A form of 200 by 100 with a button, a label and a panel holding an edit.
struct Form {
  // The application is made first, since widgets need one.
  Form() {
    WidgetTestApp();
    widget = std::make_unique<QWidget>();
    widget->resize(200, 100);
    button = Named(new QPushButton(widget.get()), "Button1", {10, 20, 50, 30});
    label = Named(new QLabel("Caption:", widget.get()), "Label1", {5, 5, 40, 15});
    panel = Named(new QWidget(widget.get()), "Panel1", {100, 10, 80, 60});
    inner = Named(new QPushButton(panel), "InnerBtn", {4, 6, 30, 20});
    resizer = new TFormResizer(widget.get());
  }
  // Names matter: only named controls get recorded, as RecordsOnce shows.
  static QWidget* Named(QWidget* w, const char* name, QRect bounds) {
    w->setObjectName(name);
    w->setGeometry(bounds);
    return w;
  }
  // ResizeAll is called directly, so no resize event needs to run.
  void ResizeTo(int width, int height) {
    widget->resize(width, height);
    resizer->ResizeAll();
  }
  std::unique_ptr<QWidget> widget;
  QWidget* button;
  QWidget* label;
  QWidget* panel;
  QWidget* inner;
  TFormResizer* resizer;
};

// Ratio 2: the button (10,20,50,30) becomes (20,40,100,60). The label keeps width 40 while its
// height goes from 15 to 30. The inner button is scaled by the form's ratios, not the panel's.
TEST(FormResizer, DoublingTheFormDoublesEveryBoundButALabelsWidth) {
  Form form;
  form.resizer->InitializeResizing();
  form.ResizeTo(400, 200);
  EXPECT_EQ(form.button->geometry(), QRect(20, 40, 100, 60));
  EXPECT_EQ(form.label->geometry(), QRect(10, 10, 40, 30));
  EXPECT_EQ(form.panel->geometry(), QRect(200, 20, 160, 120));
  // A control inside a panel scales with the form's ratios too.
  EXPECT_EQ(form.inner->geometry(), QRect(8, 12, 60, 40));
}

// 7.5, 4.5, 10.5 and 1.5 round half to even, giving 8, 4, 10 and 2.
TEST(FormResizer, HalvesRoundToTheEvenNeighbour) {
  Form form;
  form.button->setGeometry(5, 3, 7, 1);
  form.resizer->InitializeResizing();
  form.ResizeTo(300, 150);  // ratios 1.5: 7.5, 4.5, 10.5, 1.5
  EXPECT_EQ(form.button->geometry(), QRect(8, 4, 10, 2));
}

// Each resize works from the recorded bounds, not the current ones, so rounding does not build up
// over the three odd sizes.
TEST(FormResizer, BackAtTheRecordedSizeTheRecordedBoundsReturnExactly) {
  Form form;
  form.resizer->InitializeResizing();
  for (QSize size : {QSize(333, 177), QSize(211, 103), QSize(457, 91)}) form.ResizeTo(size.width(), size.height());
  form.ResizeTo(200, 100);
  EXPECT_EQ(form.button->geometry(), QRect(10, 20, 50, 30));
  EXPECT_EQ(form.inner->geometry(), QRect(4, 6, 30, 20));
  EXPECT_EQ(form.label->geometry().topLeft(), QPoint(5, 5));
}

// With EnforceMinSize, shrinking below 200 by 100 puts the form back to that size and the controls
// back to their recorded bounds.
TEST(FormResizer, EnforcedMinimumSizePutsTheFormBackAndRestoresTheControls) {
  Form form;
  form.resizer->EnforceMinSize = true;
  form.resizer->InitializeResizing();
  form.ResizeTo(260, 130);
  form.ResizeTo(150, 60);
  EXPECT_EQ(form.widget->size(), QSize(200, 100));
  EXPECT_EQ(form.button->geometry(), QRect(10, 20, 50, 30));
  EXPECT_EQ(form.panel->geometry(), QRect(100, 10, 80, 60));

  // Only the dimension that is too small goes back.
  form.ResizeTo(300, 50);
  // Only the height returns to 100. The width ratio of 1.5 moves the button to x 15, width 75.
  EXPECT_EQ(form.widget->size(), QSize(300, 100));
  EXPECT_EQ(form.button->geometry(), QRect(15, 20, 75, 30));
}

// The filler is in a layout, so the resizer leaves its geometry alone.
TEST(FormResizer, AControlPlacedByItsParentsLayoutIsNeverMoved) {
  Form form;
  auto* layout = new QVBoxLayout(form.panel);
  auto* filler = new QLabel("fills", form.panel);
  filler->setObjectName("Filler");
  layout->addWidget(filler);
  filler->setGeometry(1, 2, 3, 4);
  form.resizer->InitializeResizing();
  form.ResizeTo(400, 200);
  EXPECT_TRUE(FillsParent(*filler));
  EXPECT_EQ(filler->geometry(), QRect(1, 2, 3, 4));
}

// The callback runs once per entry, with ratios 150/100 = 1.5 and 400/200 = 2.0. The deleted
// button keeps its entry, which reports nullptr.
TEST(FormResizer, AFreedControlKeepsItsEntryAndIsReportedAsNone) {
  Form form;
  std::vector<QWidget*> reported;
  form.resizer->OnPostResize = [&](TFormResizer* sender, QWidget* comp, double heightRatio,
                                   double widthRatio) {
    EXPECT_EQ(sender, form.resizer);
    EXPECT_DOUBLE_EQ(heightRatio, 1.5);
    EXPECT_DOUBLE_EQ(widthRatio, 2.0);
    reported.push_back(comp);
  };
  form.resizer->InitializeResizing();
  const std::size_t entries = form.resizer->Resizers().size();
  delete form.button;
  form.ResizeTo(400, 150);
  ASSERT_EQ(form.resizer->Resizers().size(), entries);
  ASSERT_EQ(reported.size(), entries);
  EXPECT_EQ(reported.front(), nullptr);  // the button was recorded first
  EXPECT_EQ(reported[1], form.label);
}

// Recorded are Button1, Label1, Panel1, InnerBtn and Combo1. The combo's inner widgets and the
// unnamed button are skipped.
TEST(FormResizer, RecordsOnceAndOnlyNamedControlsOfItsOwn) {
  Form form;
  auto* combo = new QComboBox(form.widget.get());  // has unnamed inner widgets
  combo->setObjectName("Combo1");
  combo->setEditable(true);
  new QPushButton("unnamed", form.widget.get());
  form.resizer->InitializeResizing();
  ASSERT_EQ(form.resizer->Resizers().size(), 5u);
  form.button->setGeometry(0, 0, 1, 1);
  // A second call adds no entries and keeps the first bounds: OrigLeft stays 10 although the
  // button moved to 0.
  form.resizer->InitializeResizing();
  EXPECT_EQ(form.resizer->Resizers().size(), 5u);
  EXPECT_EQ(form.resizer->Resizers()[0]->OrigLeft, 10);
  EXPECT_FALSE(form.resizer->Resizers()[1]->ScaleWidth);  // the label
  EXPECT_TRUE(form.resizer->Resizers()[0]->ScaleWidth);
}

// Without InitializeResizing nothing moves. A recorded size of 0 also leaves the controls put,
// even with EnforceMinSize.
TEST(FormResizer, ResizingBeforeRecordingOrWithARecordedSizeOfZeroDoesNothing) {
  Form form;
  form.ResizeTo(400, 200);
  EXPECT_EQ(form.button->geometry(), QRect(10, 20, 50, 30));

  Form empty;
  empty.widget->resize(0, 0);
  empty.resizer->EnforceMinSize = true;
  empty.resizer->InitializeResizing();
  empty.ResizeTo(400, 200);
  EXPECT_EQ(empty.button->geometry(), QRect(10, 20, 50, 30));
}

// Each bad constructor argument throws EResizerException with the message given in its case.
TEST(FormResizer, WrongSetUpFailsAtCreationWithItsMessage) {
  WidgetTestApp();
  QObject notAControl;
  QWidget widget;
  struct Case {
    std::function<void()> create;
    const char* message;
  };
  const Case cases[] = {
      {[] { TFormResizer resizer(nullptr); }, "TFormResizer created without an owner"},
      {[&] { new TFormResizer(&notAControl); }, "TFormResizer owner must be a panel or form"},
      {[&] { TSingleResizer single(nullptr, &widget); },
       "TSingleResizer created without a component link"},
      {[&] { TSingleResizer single(&widget, nullptr); },
       "TSingleResizer created without a parent form link"},
  };
  for (const Case& c : cases) {
    try {
      c.create();
      ADD_FAILURE() << "no exception for " << c.message;
    } catch (const EResizerException& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

}  // namespace
}  // namespace tarnholt
