#pragma once
// Reads form files (".DFM") through their text form: the converter writes the
// text into a temporary file, and these functions read it line by line. Who
// converts a form deletes the temporary file once done with it.

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "definition/component_def.h"
#include "platform/ui.h"

namespace tarnholt {

// The text of a converted form, read line by line like a Pascal text file.
// A closed file reads as at its end.
class FormTextFile {
 public:
  // Opens Path from its first line; false (and closed) when it cannot be read.
  bool Open(const std::string& path);
  // Back to the first line.
  void Reset() { next_ = 0; }
  // The index of the next line to read, for a later Seek back to it.
  std::size_t Position() const { return next_; }
  void Seek(std::size_t position) { next_ = std::min(position, lines_.size()); }
  void Close();
  bool IsOpen() const { return open_; }
  bool Eof() const { return next_ >= lines_.size(); }
  // The next line without its line end; empty at the end of the file.
  std::string ReadLine();
  const std::string& Path() const { return path_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
  bool open_ = false;
  std::string path_;
};

// The dialogs' texts: the container choice and the form file choice.
inline constexpr const char* kSelectPanelCaption = "Generate container component";
inline constexpr const char* kSelectPanelLabel = "Select the panel to import";
inline constexpr int kSelectPanelHelpContext = 511;
inline constexpr const char* kSelectFormTitle = "Select form";
inline constexpr const char* kFormFileFilter = "Delphi forms (*.dfm)|*.dfm";

// Creates a new, empty file in the system's temporary folder, named "Tn"
// and a unique part, and returns its name; throws WriteError when it cannot.
std::string NewTempFileName();
// Converts FormFile into a new temporary file and returns its name. Throws
// FormConvertError when FormFile cannot be read or is no form; no temporary
// file is left behind then.
std::string ConvertFormToTextFile(const std::string& formFile);
// Whether a usable form file name is now in FormFile: the file opens, or the
// user picked another one whose name holds ".DFM".
bool CheckFormFileReadable(std::string& formFile, Ui& ui);
// The first line of the form's text, empty when there is no usable file.
std::string ReadFormFirstLine(std::string& formFile, Ui& ui);
// The file name without folder and extension.
std::string UnitNameOfFile(std::string_view path);
// Fills the names of Form from FormFile's root object, or substitute names
// made from the file name when there is no usable file.
void ReadFormNames(const std::string& formFile, FormDef& form, Ui& ui);
// Tells the user that there is no form file and fills Form with the names
// made from FormFile's name that stand in for it.
void UseSubstituteFormNames(FormDef& form, const std::string& formFile, Ui& ui);
// The form-file open dialog of the parent class dialog, which the property
// editor chooser shows as well: it starts with the file last chosen in it.
struct FormFileDialog {
  std::string FileName;
};
// Asks in Dialog, titled Title, for a form file and reads its names into
// Form; false when cancelled, or, after a warning, when the name chosen holds
// no ".DFM". Any choice becomes the dialog's FileName.
bool ChooseFormFile(Ui& ui, FormFileDialog& dialog, const std::string& title, FormDef& form);
// Converts FormFile and opens its text in F; returns the temporary file's name.
std::string OpenFormFileAsText(FormTextFile& file, const std::string& formFile);

// The line tests take trimmed lines.
bool IsObjectLine(std::string_view line);
bool IsEndLine(std::string_view line);
std::string PropertyLineName(std::string_view line);
std::string PropertyLineValue(std::string_view line);
std::string ObjectLineName(std::string_view line);
// The class of an object line, also when a child position follows it.
std::string ObjectLineClass(std::string_view line);

// The names of the form's container objects, sorted without regard to case,
// each once.
std::vector<std::string> ListContainerObjects(FormTextFile& file);

struct ContainerChoice {
  bool Found = false;  // the form has a container
  std::string Name;    // empty when the user cancelled the choice
};
// The container to import; the user chooses when there are several.
ContainerChoice ChooseContainer(FormTextFile& file, Ui& ui);

struct ContainerSize {
  int Height = 0;
  // Object lines up to and including the container's.
  int ObjectCount = 0;
  int Width = 0;
};
ContainerSize ReadContainerSize(const std::string& textFile, std::string_view name, Ui& ui);

struct ObjectLine {
  bool Found = false;
  std::string ClassName;
  std::string Name;
};
// Opens TextFile in F and reads up to its N-th object line; F stays open
// after that line.
ObjectLine FindObjectLine(const std::string& textFile, FormTextFile& file, int n);
// Reads F on from where it stands up to the N-th object line from there.
ObjectLine ReadToObjectLine(FormTextFile& file, int n);

// The names of the objects that the container Name holds, at any depth, in
// form order. Unlike the import's readers this counts the nesting: every
// object (also an inherited or inline one) and every collection item ends
// at its own "end".
std::vector<std::string> ObjectsInside(FormTextFile& file, std::string_view name);

struct ChildProperties {
  // The child's initialization code; no list when the file had ended.
  OptionalList Lines;
  bool ContainerEnd = false;
  bool FileEnd = false;
};
// Reads the property lines of one child from F and turns them into
// assignments for the child's initialization code.
ChildProperties ConvertChildProperties(FormTextFile& file, std::string_view childName,
                                       std::string_view childClass);

}  // namespace tarnholt
