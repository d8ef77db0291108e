// What a user would see as broken in a dialog: a text cut off, or one control
// over another. Checked for every dialog at its designed size, with the
// longest texts its callers give it.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>

#include "designer/dialogs/about_box3.h"
#include "designer/dialogs/add_data_link_dlg.h"
#include "designer/dialogs/ask_name_dlg.h"
#include "designer/dialogs/link_property_dlg.h"
#include "designer/dialogs/other_options_dlg.h"
#include "designer/dialogs/prop_editor_dlg.h"
#include "designer/dialogs/prop_read_wri_dlg.h"
#include "designer/dialogs/register_class_dlg.h"
#include "designer/dialogs/sel_class_dlg3.h"
#include "designer/dialogs/text_kind_dlg.h"
#include "designer/dialogs/two_button_dlg.h"
#include "platform/qt/radio_group.h"
#include "tests/designer/dialogs/dialog_fixture.h"
#include "tests/designer/layout_check.h"
#include "tests/support/golden.h"

namespace tarnholt {
namespace {

using testing::Text;

// The widest name a class or property can have.
const std::string kLongName = "TScrollingGaugeWithNeedleColours";  // 32 characters

// Check shows a dialog modally, lets an optional fill step change it, then checks every visible
// named control level by level before ending the run with Cancel.
class DialogLayoutTest : public testing::DialogTest {
 protected:
  // Shows Dialog as FormActivate leaves it, then checks every level of it.
  void Check(ModalForm& dialog, const std::function<void()>& fill = nullptr) {
    // All dialogs share one test, so each failure is tagged with the dialog's object name.
    SCOPED_TRACE(Text(dialog.objectName()));
    Run(dialog, [&] {
      if (fill) fill();
      // Pending events are handled first so the geometry reflects any change fill made.
      QApplication::processEvents();
      CheckChildren(&dialog);
      // Setting the result ends the modal loop; without it Run's guard would fail the test after
      // its timeout.
      dialog.SetModalResult(mrCancel);
    });
  }

  // Checks a control's size against its own content: a word-wrapped label by its height for its
  // width, another label or a button by its hint width, each item of a non-editable combo by its
  // text width plus 30, each radio button of a group by its hint width plus 16 and the group by
  // its hint height, and all but labels by their minimum height.
  static void Fits(QWidget* control) {
    const QString name = control->objectName();
    if (auto* label = qobject_cast<QLabel*>(control)) {
      if (label->wordWrap()) {
        EXPECT_LE(label->heightForWidth(label->width()), label->height()) << Text(name);
      } else {
        EXPECT_LE(label->sizeHint().width(), label->width()) << Text(name);
      }
      return;
    }
    if (qobject_cast<QAbstractButton*>(control) != nullptr) {
      EXPECT_LE(control->sizeHint().width(), control->width()) << Text(name);
    }
    if (auto* combo = qobject_cast<QComboBox*>(control); combo != nullptr && !combo->isEditable()) {
      for (int i = 0; i < combo->count(); ++i)
        EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)) + 30, combo->width())
            << Text(name);
    }
    if (auto* group = dynamic_cast<RadioGroup*>(control)) {
      for (QRadioButton* button : group->findChildren<QRadioButton*>())
        EXPECT_LE(button->sizeHint().width() + 16, group->width()) << Text(button->text());
      EXPECT_LE(group->sizeHint().height(), group->height()) << Text(name);
    }
    EXPECT_GE(control->height(), control->minimumSizeHint().height()) << Text(name);
  }

  // Takes the visible direct children that have a name and are not Qt's internal qt_ widgets,
  // checks them as one level for staying inside the parent and apart from each other, then
  // descends into frames; labels are left out of that because QLabel derives from QFrame.
  static void CheckChildren(QWidget* parent) {
    std::vector<QWidget*> controls;
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!child->objectName().isEmpty() && !child->objectName().startsWith("qt_") &&
          child->isVisible())
        controls.push_back(child);
    testing::ExpectInsideAndApart(parent, controls, Fits);
    for (QWidget* control : controls)
      if (qobject_cast<QFrame*>(control) != nullptr && !qobject_cast<QLabel*>(control))
        CheckChildren(control);
  }
};

// Each block builds one dialog, gives it the longest texts its callers set and checks it; the
// block's end destroys it before the next is built.
TEST_F(DialogLayoutTest, NoTextIsCutOffAndNoControlCoversAnother) {
  {
    TAskNameDlg dialog(nullptr, ui);
    dialog.SetCaption("Add inherited event");
    dialog.Instructions->setText("Enter the header for the method:");
    dialog.ShowDataType = true;
    dialog.ShowMethodKind = true;  // no caller shows both, but they have room
    Check(dialog);
  }
  {
    TPropReadWriDlg dialog(nullptr, ui);
    // The dialog's caption is built from the property's name, so the longest name makes the
    // longest caption.
    InitPropertyItem(dialog.PropItem, kLongName);
    Check(dialog);
  }
  {
    TTwoButtonDlg dialog(nullptr, ui);
    dialog.TopBtn->setText("Top of interface");
    dialog.BottomBtn->setText("Top of implementation");
    Check(dialog);
  }
  {
    ItemDef item;
    InitVariableItem(item, kLongName);
    item.Var.IsSubComponent = true;
    // Count is raised first and the item stored at the new last index, so the link dialog lists
    // this sub-component.
    CurrentDef->Item(++CurrentDef->Count) = item;
    TLinkPropertyDlg dialog(nullptr, ui);
    dialog.Explanation->setText(QString::fromStdString(kLongName + " links with"));
    Check(dialog);
  }
  {
    TAddDataLinkDlg dialog(nullptr, ui);
    dialog.SecondLink = true;
    Check(dialog);
  }
  {
    TPropEditorDlg dialog(nullptr, ui);
    // A property's list line is at most 67 characters.
    dialog.PropertyDescr->setText(QString::fromStdString(kLongName + " : " + kLongName));
    Check(dialog);
  }
  {
    TOtherOptionsDlg dialog(nullptr, ui);
    Check(dialog);
  }
  {
    TRegisterClassDlg dialog(nullptr, ui, "/tmp/Tarnholt.ini");
    dialog.ClassToRegister = kLongName;
    Check(dialog);
  }
  {
    // A fresh temporary ini file holds the custom class registered below, which the class
    // selection dialog then shows.
    TRegisterClassDlg registration(nullptr, ui, testing::MakeTempFolder() + "Tarnholt.ini");
    registration.Registry().SetCustomClass(kLongName, "TPanel", "Gauges");
    TSelClassDlg3 dialog(nullptr, ui, registration);
    Check(dialog, [&] {
      // Each tab page is made current and checked on its own, because CheckChildren skips hidden
      // controls and only the current page is visible.
      for (int page = 0; page < dialog.TabbedNotebook1->count(); ++page) {
        SCOPED_TRACE(Text(dialog.TabbedNotebook1->tabText(page)));
        dialog.TabbedNotebook1->setCurrentIndex(page);
        QApplication::processEvents();
        CheckChildren(dialog.TabbedNotebook1->currentWidget());
      }
      // Every node of the open outline can be read without scrolling sideways.
      dialog.ExpandBtnClick();
      QTreeWidget* outline = dialog.Outline1;
      for (QTreeWidgetItemIterator it(outline); *it != nullptr; ++it) {
        // Each row is scrolled into view before its rectangle is read, so the rectangle lies in
        // the viewport whose width it is compared with.
        outline->scrollToItem(*it);
        const QRect row = outline->visualItemRect(*it);
        EXPECT_LE(row.left() + outline->fontMetrics().horizontalAdvance((*it)->text(0)),
                  outline->viewport()->width())
            << Text((*it)->text(0));
      }
    });
  }
  {
    TTextKindDlg dialog(nullptr, ui);
    Check(dialog);
  }
  {
    TAboutBox3 dialog(nullptr, ui);
    Check(dialog);
  }
}

}  // namespace
}  // namespace tarnholt
