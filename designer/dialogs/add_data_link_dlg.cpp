/*
 * Collects the names for a new data link on the definition in CurrentDef: a data source property,
 * a data field property, a link variable and an OnDataChange handler. FormActivate sets the
 * caption from ReadOnlyLink and fills in default names. OKBtnClick first checks the four names for
 * being empty, entered twice, non-standard or already taken. For a read-only link it adds the link
 * at once. For a read-write link it asks for three more handler names one by one, checks each
 * against all names entered so far, and only then adds the link.
 */
#include "designer/dialogs/add_data_link_dlg.h"

#include <QLabel>
#include <QLineEdit>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "definition/component_def.h"
#include "definition/item_rules.h"
#include "definition/message_boxes.h"
#include "definition/standard_items.h"
#include "designer/designed_controls.h"
#include "designer/entries/entry_helpers.h"
#include "platform/qt/control_events.h"
#include "platform/qt/cp1252.h"
#include "platform/text.h"

namespace tarnholt {

namespace {

constexpr int kHelpContext = 343;
// Each edit spans 318 to 480, leaving 12 pixels before the dialog's 492-pixel right edge.
constexpr int kEditLeft = 318;

std::string TextOf(const QLineEdit* edit) { return Cp1252FromQString(edit->text()); }

// What ReportMissingEntry says is missing, box by box.
constexpr std::array<const char*, 4> kMissingNames = {
    "name for the data source property", "name for the data field name property",
    "name for the data link variable", "name for the OnDataChange handler"};

// One question per extra handler: the prompt, the text the input starts with, and the wording
// passed to ReportMissingEntry when the answer is empty.
struct HandlerQuestion {
  const char* prompt;
  const char* start;
  const char* missing;
};
// The order fixes which handler each answer is: names[4], [5] and [6] go to AddReadWriteDataLink
// in this order.
constexpr std::array<HandlerQuestion, 3> kHandlerQuestions = {{
    {"New or existing OnUpdateData handler:", "UpdateData", "name for the OnUpdateData handler"},
    {"New or existing OnEditingChange handler:", "EditingChange",
     "name for the OnEditingChange handler"},
    {"New or existing OnActiveChange handler:", "ActiveChange",
     "name for the OnActiveChange handler"},
}};

// The first name of Names that an earlier one already gives, in its own
// spelling; empty when every name differs.
std::string NameEnteredTwice(const std::vector<std::string>& names) {
  // Each name is checked against every earlier one, so for {"A","B","A"} the pair j=2, i=0 matches
  // and the later "A" is returned.
  for (std::size_t j = 1; j < names.size(); ++j)
    for (std::size_t i = 0; i < j; ++i)
      if (SameText(names[i], names[j])) return names[j];
  return {};
}

}  // namespace

TAddDataLinkDlg::TAddDataLinkDlg(QWidget* parent, Ui& ui)
    : DesignerDialog(parent, ui, "TAddDataLinkDlg", {492, 202}, kHelpContext, LargeDialogFont()) {
  // The label sits 4 pixels lower than its edit so their text lines up; rows start at 14, 48, 82
  // and 116, 34 pixels apart.
  auto row = [this](const char* labelName, const char* caption, const char* editName, int top) {
    PlaceLabel(this, labelName, 12, top + 4, caption);
    auto* edit = Place<QLineEdit>(this, editName, {kEditLeft, top, 162, 24});
    // Each name becomes an item's name: only an identifier will do.
    OnChange(edit, [edit] { FilterIdentifierEdit("", edit); });
    return edit;
  };
  DataSourceName =
      row("DataSourceLabel", "New data source property (TDataSource):", "DataSourceName", 14);
  DataFieldName =
      row("DataFieldLabel", "New data field name property (String):", "DataFieldName", 48);
  FieldDataLinkName = row("FieldDataLinkLabel", "New data link variable (TFieldDataLink):",
                          "FieldDataLinkName", 82);
  DataChangeName =
      row("DataChangeLabel", "New or existing OnDataChange handler:", "DataChangeName", 116);
  PlaceOkButton({212, 162, 84, 28}, [this] { OKBtnClick(); });
  PlaceCancelButton({304, 162, 84, 28});
  PlaceHelpButton({396, 162, 84, 28});
}

void TAddDataLinkDlg::FormActivate() {
  SetCaption(ReadOnlyLink ? "Add read-only data link" : "Add read-write data link");
  // With SecondLink the defaults become "DataSource2", "DataField2", "FDataLink2" and
  // "DataChange2".
  const QString suffix = SecondLink ? "2" : "";
  DataSourceName->setText("DataSource" + suffix);
  DataFieldName->setText("DataField" + suffix);
  FieldDataLinkName->setText("FDataLink" + suffix);
  DataChangeName->setText("DataChange" + suffix);
}

std::vector<std::string> TAddDataLinkDlg::EnteredNames() const {
  return {TextOf(DataSourceName), TextOf(DataFieldName), TextOf(FieldDataLinkName),
          TextOf(DataChangeName)};
}

bool TAddDataLinkDlg::AllNamesDiffer(const std::vector<std::string>& names) {
  const std::string twice = NameEnteredTwice(names);
  if (twice.empty()) return true;
  // The user is told which name is repeated, and the false result stops the caller.
  InformBox(ui(), twice + " is entered for two of the new items.  Each needs a name of its own.",
            Caption());
  return false;
}

bool TAddDataLinkDlg::NamesAreUsable() {
  const std::vector<std::string> names = EnteredNames();
  // Items without a name, or two items of one name, cannot be saved.
  for (std::size_t i = 0; i < names.size(); ++i) {
    // EnteredNames always gives four names in box order, matching the four entries of
    // kMissingNames.
    if (names[i].empty()) {
      ReportMissingEntry(ui(), kMissingNames[i]);
      return false;
    }
  }
  if (!AllNamesDiffer(names)) return false;
  const std::string& dataField = names[1];
  // Case does not matter here: "datasource" passes, but "Source" brings up the question.
  if (UpperCase(names[0]) != "DATASOURCE" || UpperCase(dataField) != "DATAFIELD") {
    const int answer = ConfirmYesNoCancelLong(
        ui(),
        "Because you are not using both \"DataSource\" and \"DataField\" as the property names, "
        "a drop-down list of fields will not appear for " +
            dataField +
            " unless you generate a \"field names\" property editor for it.  \n\n"
            "Are you sure you want to use these names?",
        Caption());
    // Cancel gives up the whole dialog with mrCancel; No, or any answer other than Yes, just stops
    // the check.
    if (answer == mrCancel) {
      SetModalResult(mrCancel);
      return false;
    }
    if (answer != mrYes) return false;
  }
  return NamesFit(names);
}

bool TAddDataLinkDlg::NamesFit(const std::vector<std::string>& names) {
  // The three items must be new and so must the names they derive; an
  // existing handler may be used again.
  const NameCheck check = CheckDataLinkNames(*CurrentDef, names);
  // An Index of -1 means no name clashed; otherwise Msg says what is wrong.
  if (check.Index == -1) return true;
  InformBox(ui(), check.Msg, Caption());
  return false;
}

bool TAddDataLinkDlg::HandlerIsUsable(const std::vector<std::string>& names, const char* missing) {
  // The link's code calls the handler by its name: it must be one.
  const std::string& name = names.back();
  // The last name is the handler just appended by OKBtnClick.
  if (name.empty()) {
    ReportMissingEntry(ui(), missing);
    return false;
  }
  if (!IsIdentifier(name)) {
    InformBox(ui(),
              "\"" + name + "\" is not a valid handler name: a handler name begins with a letter "
              "or an underscore, followed by letters, digits and underscores only.",
              Caption());
    return false;
  }
  // An existing handler may be called again; no other item's name will do.
  return AllNamesDiffer(names) && NamesFit(names);
}

void TAddDataLinkDlg::OKBtnClick() {
  // The result is reset first, so a check that fails and returns early leaves no OK result behind.
  SetModalResult(mrNone);
  if (!NamesAreUsable()) return;
  const std::string dataSource = TextOf(DataSourceName), dataField = TextOf(DataFieldName),
                    link = TextOf(FieldDataLinkName), dataChange = TextOf(DataChangeName);
  if (ReadOnlyLink) {
    AddReadOnlyDataLink(*CurrentDef, dataSource, dataField, link, dataChange);
    InformBox(ui(),
              "Data link added.  You can add code in the " + dataChange +
                  " method to respond to data changes.",
              Caption());
    SetModalResult(mrOk);
    return;
  }
  // The four names, then the handlers as they are entered.
  std::vector<std::string> names = EnteredNames();
  for (const HandlerQuestion& question : kHandlerQuestions) {
    const std::optional<std::string> name = ui().Input(Caption(), question.prompt, question.start);
    // Dismissing a prompt ends the dialog with mrOk without adding a link.
    if (!name) {
      SetModalResult(mrOk);
      return;
    }
    names.push_back(*name);
    // A rejected handler ends this click; the list is rebuilt from the boxes on the next OK, so
    // every question is asked again.
    if (!HandlerIsUsable(names, question.missing)) return;
  }
  AddReadWriteDataLink(*CurrentDef, dataSource, dataField, link, dataChange, names[4], names[5],
                       names[6]);
  InformBox(ui(),
            "Data link added.  See the code comments in the new methods to make the component "
            "respond to changes in the data, and vice-versa.",
            Caption());
  SetModalResult(mrOk);
}

}  // namespace tarnholt
